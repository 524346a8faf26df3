#pragma once

#include <memory>
#include <string>

#include "services/socketio/link.h"

namespace Korvan::SocketIo {

// The time by which peers are waited for, from an arbitrary start.
double SteadySeconds();

// Links over WebSocket, for both ends. Each is bounded in the size of a message, in what may wait to be sent
// and in the time it may take to open; a listener is bounded in their number.
class WebSockets {
 public:
  explicit WebSockets(LinkHandler& handler);
  ~WebSockets();

  // Returns the port, which is a free one when given 0. Throws if the address can't be had.
  int Listen(const std::string& host, int port);
  void Connect(std::string host, int port, std::string path, double timeoutSeconds);

  // Moves messages and calls the handler.
  void RunFor(double seconds);
  // Makes the current or the next RunFor return early. The only call that other threads may make.
  void Interrupt();

 private:
  struct Loop;
  std::unique_ptr<Loop> loop;
};

}  // namespace Korvan::SocketIo
