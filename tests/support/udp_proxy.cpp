/*
 * Forwards datagrams on one thread, which delays and drops them at random. What reaches the front
 * goes to the target from a socket kept for that client, and what the target answers there goes
 * back through the front. In between, datagrams wait in a map sorted by the time they are due. The
 * loss and the byte counts are atomic because the test uses them while the thread runs.
 */
#include "support/udp_proxy.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <random>
#include <stdexcept>
#include <vector>

namespace Korvan {
namespace {

using Clock = std::chrono::steady_clock;

// 20 bytes for an IPv4 header without options and 8 for UDP.
constexpr int kHeaderBytes = 28;

sockaddr_in Loopback(int port) { return {AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}}; }

int OpenSocket(int port) {
  // Non-blocking, so that emptying a socket ends when nothing is left instead of stalling the
  // thread.
  const int opened = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  const sockaddr_in address = Loopback(port);
  if (bind(opened, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
    throw std::runtime_error("the proxy gets no socket");
  return opened;
}

struct Datagram {
  int socket, port;
  std::string bytes;
};

// The port is the one it came from. No bytes means that nothing is waiting.
Datagram ReceiveFrom(int socket) {
  char bytes[2048];
  sockaddr_in from{};
  socklen_t size = sizeof from;
  const ssize_t count = recvfrom(socket, bytes, sizeof bytes, 0, reinterpret_cast<sockaddr*>(&from), &size);
  return {socket, ntohs(from.sin_port), std::string(bytes, std::max<ssize_t>(count, 0))};
}

void Send(const Datagram& datagram) {
  const sockaddr_in to = Loopback(datagram.port);
  sendto(datagram.socket, datagram.bytes.data(), datagram.bytes.size(), 0,
         reinterpret_cast<const sockaddr*>(&to), sizeof to);
}

}  // namespace

// The front is bound in the constructor, not on the thread: a failure reaches the caller, and
// datagrams sent right afterwards find an open port.
UdpProxy::UdpProxy(int targetPort, BadLink link)
    : loss(link.loss),
      thread([this, front = OpenSocket(port.Number()), targetPort, link](const std::stop_token& stop) {
        Run(front, targetPort, link, stop);
      }) {}

void UdpProxy::Run(int front, int targetPort, BadLink link, const std::stop_token& stop) {
  // After the front, a socket for each client, so that the target can tell them apart.
  std::vector<pollfd> sockets{{front, POLLIN}};
  // Runs parallel to `sockets`: the same place holds a client's socket and its port. The 0 fills
  // the place of the front.
  std::vector<int> clientPorts{0};
  const auto socketFor = [&](int clientPort) {
    const std::size_t place = std::ranges::find(clientPorts, clientPort) - clientPorts.begin();
    // A port that is not found gives the place past the end, where its new socket then goes.
    if (place == sockets.size()) {
      sockets.push_back({OpenSocket(0), POLLIN});
      clientPorts.push_back(clientPort);
    }
    return sockets[place].fd;
  };

  std::multimap<Clock::time_point, Datagram> underWay;
  // The fixed seed gives the same row of draws in every run, though which datagram gets which draw
  // depends on their arrival.
  std::minstd_rand random(1);
  std::uniform_real_distribution<double> chance;
  const auto pass = [&](Datagram datagram, std::atomic<std::int64_t>& counter) {
    counter += std::ssize(datagram.bytes) + kHeaderBytes;
    if (chance(random) < loss) return;
    // With a delay of 0.05, a jitter of 0.02 and a draw of 0.5 this is 0.06 seconds.
    const std::chrono::duration<double> delay(link.delay + link.jitter * chance(random));
    underWay.emplace(Clock::now() + std::chrono::duration_cast<Clock::duration>(delay), std::move(datagram));
  };

  while (!stop.stop_requested()) {
    // While something is under way it wakes within about a millisecond to send what is due,
    // otherwise every 20 to notice a stop.
    poll(sockets.data(), sockets.size(), underWay.empty() ? 20 : 1);
    for (std::size_t i = 0; i < sockets.size(); ++i) {
      for (Datagram came; !(came = ReceiveFrom(sockets[i].fd)).bytes.empty();) {
        // socketFor may grow `sockets` and move its elements, so the loops go by index and hold no
        // reference.
        if (i == 0) pass({socketFor(came.port), targetPort, came.bytes}, bytesFromClients);
        if (i > 0) pass({front, clientPorts[i], came.bytes}, bytesToClients);
      }
    }
    for (; !underWay.empty() && underWay.begin()->first <= Clock::now(); underWay.erase(underWay.begin()))
      Send(underWay.begin()->second);
  }
  for (const pollfd& each : sockets) close(each.fd);
}

}  // namespace Korvan
