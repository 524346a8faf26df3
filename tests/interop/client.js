// node client.js HOST:PORT KEY: a first launch against our server. It prints the replies, one a line.
import {jwtVerify, SignJWT} from 'jose';
import {io} from 'socket.io-client';

const key = new TextEncoder().encode(process.argv[3]);
const socket = io(`ws://${process.argv[2]}`, {transports: ['websocket'], timeout: 200_000});
const ask = async (event, record) =>
  console.log(JSON.stringify(await socket.emitWithAck(event, {google_play_id: 'node', ...record})));

socket.once('TEST', async ({jwt}) => {
  const {payload} = await jwtVerify(jwt, key, {algorithms: ['HS512']});
  const encrypted = await new SignJWT({...payload, answer: 42}).setProtectedHeader({alg: 'HS512'}).sign(key);
  await ask('VERIFICATION', {encrypted});
  await ask('SET_USER', {username: 'Çağrı', save_number: 3, game_data: '{}'});
  await ask('GET_USER');
  socket.close();
});
