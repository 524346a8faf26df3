#pragma once

#include <gmock/gmock.h>

#include "support/server_peer.h"

namespace Korvan::Server {

// Whether a reply has these keys with these values. A null stands for a missing key too.
MATCHER_P(Has, expected, expected) {
  *result_listener << arg.Dump();
  const Json wanted = Json::Parse(expected);
  for (const auto& [key, value] : wanted.AsMap()) {
    if (arg[key] != value) return false;
  }
  return true;
}

const auto kSuccess = Has(R"({"status": 1, "code": 0})");
const auto kFailure = Has(R"({"status": 0})");
const auto kUnverified = Has(R"({"status": 3})");

// A verified client of the platform account `account`.
struct Player : ServerPeer {
  Player(GameServer& server, std::string account) : ServerPeer(server), account(std::move(account)) {
    Verify();
  }

  Json Load() { return Ask("GET_USER", {{"google_play_id", account}}); }
  Json Upload(int saveNumber, std::string_view data = "{}", std::string_view name = "") {
    return Ask("SET_USER", {{"google_play_id", account},
                            {"save_number", saveNumber},
                            {"game_data", data},
                            {"username", name.empty() ? account : name}});
  }
  Json Rename(std::string_view name) { return Ask("CHANGE_USERNAME", {{"new_username", name}}); }

  std::string account;
};

}  // namespace Korvan::Server
