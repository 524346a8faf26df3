#include "support/free_port.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <stdexcept>

namespace Korvan {
namespace {

// Below the range from which the system hands out ports of its own accord.
constexpr int kFirstPort = 20000;
constexpr int kPortCount = 12000;

// Whether `call`, which is bind or connect, succeeds on a fresh socket.
bool Succeeds(int (*call)(int, const sockaddr*, socklen_t), int type, int port) {
  const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
  const int probe = socket(AF_INET, type | SOCK_CLOEXEC, 0);
  const bool succeeded = call(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  close(probe);
  return succeeded;
}

// An abstract socket's name is a lock that leaves nothing behind.
bool Reserve(int reservation, int port) {
  sockaddr_un name{AF_UNIX};
  ("korvan-test-port-" + std::to_string(port)).copy(name.sun_path + 1, sizeof name.sun_path - 1);
  return bind(reservation, reinterpret_cast<const sockaddr*>(&name), sizeof name) == 0;
}

}  // namespace

FreePort::FreePort() : reservation(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  const int start = getpid() % kPortCount * 16;
  for (int i = 0; i < kPortCount; ++i) {
    number = kFirstPort + (start + i) % kPortCount;
    if (Succeeds(bind, SOCK_STREAM, number) && Succeeds(bind, SOCK_DGRAM, number) &&
        Reserve(reservation, number)) {
      return;
    }
  }
  throw std::runtime_error("there is no free port");
}

FreePort::~FreePort() { close(reservation); }

bool FreePort::Answers() const { return Succeeds(connect, SOCK_STREAM, number); }

}  // namespace Korvan
