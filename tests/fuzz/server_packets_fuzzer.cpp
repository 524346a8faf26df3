// What a client can send to the server, one message a line: first as a stranger, then as a player.
//
// Links: server
// Covers: engine/core/json.cpp services/socketio/packet.cpp services/socketio/token.cpp
// Covers: server/accounts.cpp server/names.cpp server/game_server.cpp server/request.cpp server/router.cpp
// server/topics/*.cpp

#include <limits>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "fuzzer.h"
#include "server/topics/topics.h"
#include "support/server_peer.h"

namespace Korvan::Fuzz {

// Every route, with a record that suits them all.
std::vector<std::string> Seeds() {
  const Json record =
      Json::Parse(R"({"google_play_id": "p", "username": "Al", "idnumber": "1", "save_number": 2,
      "game_data": "{\"Xp\":5,\"CurrentIcon\":\"1\",\"SocialRewards\":[\"a\"]}", "encrypted": "e30.e30.AA", "xp": 9,
      "new_username": "Bo", "time": 10, "player_status": {"state": 0}, "redeemed_versions": ["1.4"],
      "completed_daily_reward_days": [1], "today_number": 3})");
  std::vector<std::string> seeds = {"3\n40\n41"};
  for (const auto topic : Server::kTopics) {
    for (const auto& [event, route] : topic()) {
      seeds.push_back(SocketIo::Packet::Event(event, {record}, 1).Encode() + "\n422[\"GET_USER\"]");
    }
  }
  return seeds;
}

namespace {

// One server serves every input, emptied in between: building its tables would take most of a run.
Server::GameServer& EmptiedServer() {
  static Server::GameServer server(TestServerConfig());
  server.realm.store.Empty();
  server.realm.presence.clear();
  // Every input makes accounts from the same address; at the end of time, all allowances are whole again.
  server.realm.newAccounts.Forget(std::numeric_limits<double>::infinity());
  return server;
}

}  // namespace

void Run(std::string_view input) {
  const Log::Tap tap(
      [](Log::Level level, std::string_view) { Require(level != Log::Level::Error, "no handler breaks"); });
  Server::GameServer& server = EmptiedServer();
  const auto players = [&] {
    return server.realm.store.Rows("SELECT * FROM players LEFT JOIN saves USING (idnumber)");
  };
  const auto play = [&](ServerPeer& peer) {
    for (const std::string& message : Split(input, '\n')) peer.link.Deliver(server, message);
    for (const std::string& message : peer.link.sent) SocketIo::Packet::Decode(message);
    server.Advance(1);
  };

  ServerPeer player(server);
  player.Verify();
  player.Ask("SET_USER", {{"google_play_id", "p"}, {"save_number", 1}, {"game_data", "{}"}});
  const Json::List before = players();
  Require(before.size() == 1, "the player has an account");

  ServerPeer stranger(server);
  play(stranger);
  Require(players() == before, "a stranger changes nothing");
  play(player);
}

}  // namespace Korvan::Fuzz
