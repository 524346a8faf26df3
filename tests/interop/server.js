// node server.js PORT KEY: a server for our client to talk to. It prints "ready", and then what it is told to.
import {createServer} from 'node:http';
import {jwtVerify, SignJWT} from 'jose';
import {Server} from 'socket.io';

const key = new TextEncoder().encode(process.argv[3]);
const http = createServer();

new Server(http, {pingInterval: 50, pingTimeout: 200_000}).on('connection', async socket => {
  let pongs = 0;
  socket.conn.on('heartbeat', () => ++pongs === 3 && socket.emit('PONGED'));

  socket.on('VERIFICATION', ({encrypted}, reply) => jwtVerify(encrypted, key, {algorithms: ['HS512']}).then(
    ({payload}) => reply({status: Number(payload.nonce === socket.id && payload.answer === 42)}),
    () => reply({status: 0})));
  socket.on('ECHO', (record, reply) => reply(record));
  socket.on('ECHO_AS_TEXT', (record, reply) => reply(JSON.stringify(record)));
  socket.on('HOLD', reply => socket.once('RELEASE', () => reply('held')));
  socket.on('PUSH', count => Array.from({length: count}, (_, i) => socket.emit('PUSHED', i)));
  socket.on('KICK', () => socket.disconnect());
  socket.on('PRINT', text => console.log(text));

  socket.emit('TEST', {jwt: await new SignJWT({nonce: socket.id}).setProtectedHeader({alg: 'HS512'}).sign(key)});
});

http.listen(Number(process.argv[2]), '127.0.0.1', () => console.log('ready'));
