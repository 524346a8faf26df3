#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "services/settings/settings.h"
#include "services/socketio/link.h"

namespace Korvan::SocketIo {

// The game server names itself so in every answer to a WebSocket request, refusals too, by which a client
// tells it from another program on its port.
inline constexpr std::string_view kServerName = "korvan-server";

// The time by which peers are waited for, from an arbitrary start.
double SteadySeconds();

// The PEM files that a listener speaks TLS with. Without a certificate it speaks plain WebSocket.
struct Tls {
  std::string certificateFile;
  std::string keyFile;
};

// Links over WebSocket, for both ends. Each is bounded in the size of a message, in what may wait to be sent
// and in the time it may take to open; a listener is bounded in their number.
inline constexpr std::size_t kDefaultSeats = 512;

class WebSockets {
 public:
  // Throws if the files of `tls` can't be used. A listener holds at most `seats` connections.
  explicit WebSockets(LinkHandler& handler, const Tls& tls = {}, std::size_t seats = kDefaultSeats);
  ~WebSockets();

  // Returns the address, with a free port in place of 0. Throws if it can't be had.
  Address Listen(const Address& address);
  // With a pin, over TLS to the server whose certificate has that digest (CertificateDigest). From the local
  // address `from`, if it isn't empty, as from one of a machine's several.
  void Connect(Address address, std::string path, double timeoutSeconds, const std::string& pin = "",
               const std::string& from = "");

  // Moves messages and calls the handler.
  void RunFor(double seconds);
  // Makes the current or the next RunFor return early. The only call that other threads may make.
  void Interrupt();

 private:
  struct Loop;
  std::unique_ptr<Loop> loop;
};

}  // namespace Korvan::SocketIo
