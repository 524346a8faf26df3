/*
 * Lets a test talk to a GameServer in its own process through a FakeLink. A ServerPeer opens the
 * link, joins, and keeps the record it is greeted with, whose token Verify answers. Replies are
 * read from what the link has sent, so they must be there when Deliver returns.
 */
#pragma once

#include "server/game_server.h"
#include "services/socketio/packet.h"
#include "services/socketio/token.h"
#include "support/fake_link.h"

namespace Korvan {

// The default key of AnswerTo repeats this handshake key, so the two must change together.
inline Server::Config TestServerConfig() {
  return {
      .storePath = ":memory:",
      .handshakeKey = "0123456789abcdef",
      .answerName = "answer",
      .answerValue = "42",
      .infos = Json::Map{{"CurrentEmail", "help@korvan.example"}, {"online_missions_list", Json::List{2, 3}}},
  };
}

// The "VERIFICATION" request that answers a "TEST" or "VERIFYNEWTOKEN" record.
inline Json::Map AnswerTo(const Json& challenge, int answer = 42, std::string_view key = "0123456789abcdef") {
  // The token is checked with the server's key but the answer is signed with `key`, so a test can
  // send a wrong signature as well as a wrong answer.
  Json payload = Json::Parse(Token::Verify(challenge["jwt"].AsString(), TestServerConfig().handshakeKey));
  return {{"encrypted", Token::Sign(payload.Set("answer", answer), key)}};
}

// A client that has joined a server in the same process.
class ServerPeer {
 public:
  using Packet = SocketIo::Packet;

  explicit ServerPeer(Server::GameServer& server, std::string_view address = "127.0.0.1") : server(server) {
    link.peerAddress = address;
    server.Opened(link);
    // In Socket.IO's wire format, 4 is a message and 0 a connect.
    link.Deliver(server, "40");
    greeting = LastPacket().arguments.at(0);
  }
  ServerPeer(const ServerPeer&) = delete;
  ~ServerPeer() { server.Closed(link, ""); }

  void Tell(std::string_view event, const Json& argument = {}) {
    link.Deliver(server, Packet::Event(event, {argument}).Encode());
  }

  Json Ask(std::string_view event, const Json::Map& record = {}) {
    // Makes at(0) below the first packet sent after this request, not an older one.
    link.sent.clear();
    link.Deliver(server, Packet::Event(event, {record}, 7).Encode());
    return Packet::Decode(link.sent.at(0)).arguments.at(0);
  }

  Json Verify() { return Ask("VERIFICATION", AnswerTo(greeting)); }
  Packet LastPacket() const { return Packet::Decode(link.sent.at(link.sent.size() - 1)); }

  FakeLink link;
  Json greeting;

 private:
  Server::GameServer& server;
};

}  // namespace Korvan
