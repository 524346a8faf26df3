/*
 * Listens on a loopback port and deals with its guests one after another on a thread of its own.
 * The thread looks for a stop request between short waits, and the destructor joins it before
 * closing the sockets it uses.
 */
#include "support/stranger.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace Korvan {
namespace {

constexpr std::string_view kNotFound =
    "HTTP/1.1 404 Not Found\r\nServer: elsewhere\r\nContent-Length: 0\r\n\r\n";

// Also true when the other side has closed, which is why Meet checks what read returns.
bool Readable(int socket, int milliseconds) {
  pollfd waiting{socket, POLLIN, 0};
  return poll(&waiting, 1, milliseconds) > 0;
}

}  // namespace

Stranger::Stranger(int port, Manner manner)
    : manner(manner), listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  const int yes = 1;
  // Lets bind succeed while old connections of the port linger in TIME_WAIT.
  setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
  if (bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      listen(listener, 16) != 0) {
    throw std::runtime_error("a stranger can't hold port " + std::to_string(port));
  }
  // Comes last, since Serve needs a socket that listens.
  thread = std::jthread([this](const std::stop_token& stop) { Serve(stop); });
}

Stranger::~Stranger() {
  thread.request_stop();
  thread.join();
  // The thread fills `kept` without a lock, so it may be touched here only after the join.
  for (const int guest : kept) close(guest);
  close(listener);
}

void Stranger::Serve(const std::stop_token& stop) {
  constexpr int kPollMs = 20;
  while (!stop.stop_requested()) {
    if (!Readable(listener, kPollMs)) continue;
    const int guest = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (guest < 0) continue;
    // Counted before the guest is dealt with, so whoever sees the answer or the hang-up is already
    // in Connections.
    ++connections;
    Meet(guest);
  }
}

void Stranger::Meet(int guest) {
  switch (manner) {
    case Manner::WebServer: {
      char request[4096];
      if (Readable(guest, 1000) && read(guest, request, sizeof request) > 0)
        (void)write(guest, kNotFound.data(), kNotFound.size());
      close(guest);
      break;
    }
    case Manner::HangsUp: close(guest); break;
    case Manner::SaysNothing: kept.push_back(guest); break;
  }
}

}  // namespace Korvan
