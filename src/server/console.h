#pragma once

#include <string>

#include "server/game_server.h"

namespace Korvan::Rooms {
class RelayService;
}

// Orders from whoever started the server, one a line. No connection leads here.
namespace Korvan::Server {

// Answers {"ok": true, "value": ...} or {"ok": false, "error": "..."}.
Json Obey(GameServer& server, std::string_view line, Rooms::RelayService* relay = nullptr);

// Takes the orders from standard input and writes the answers to standard output.
class Console {
 public:
  // Doesn't wait. False once the input has ended.
  bool Poll(GameServer& server, Rooms::RelayService& relay);

 private:
  std::string unread;
};

}  // namespace Korvan::Server
