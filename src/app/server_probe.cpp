/*
 * Makes one connection attempt and runs the sockets on the calling thread until the link has
 * closed; which callbacks came on the way decides the answer.
 */
#include "app/server_probe.h"

#include "services/socketio/websockets.h"

namespace Korvan {
namespace {

constexpr double kPatienceSeconds = 5;

// Hangs up as soon as the link opens: a server counts no visit before a client joins.
struct Knock final : SocketIo::LinkHandler {
  void Opened(SocketIo::Link& link) override {
    found = AtServerAddress::GameServer;
    link.Abort("");
  }
  void Received(SocketIo::Link&, std::string_view) override {}
  void Closed(SocketIo::Link& link, std::string_view) override {
    // A link that closes without having opened or met a stranger leaves the answer at Nothing.
    if (link.ReachedAStranger()) found = AtServerAddress::AnotherProgram;
    over = true;
  }

  AtServerAddress found = AtServerAddress::Nothing;
  bool over = false;
};

}  // namespace

AtServerAddress ProbeServer(const Address& address) {
  Knock knock;
  SocketIo::WebSockets sockets(knock);
  sockets.Connect(address, "/socket.io/?EIO=4&transport=websocket", kPatienceSeconds);
  while (!knock.over) sockets.RunFor(0.01);
  return knock.found;
}

std::string_view ToText(AtServerAddress found) {
  // In the order of the enumerators, whose values are the indices.
  static constexpr std::string_view kTexts[] = {"nothing", "korvan-server", "another program"};
  return kTexts[static_cast<int>(found)];
}

}  // namespace Korvan
