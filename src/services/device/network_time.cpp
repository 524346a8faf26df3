/*
 * Sends one 48-byte NTP request over UDP and turns the server's transmit time into milliseconds.
 * QueryNetworkTime gets the raw packet from Exchange and decodes it; failures leave as exceptions,
 * while destructors release the socket and the address list. The calling thread blocks, first for
 * the name lookup, which the timeout doesn't cover, then for the answer.
 */
#include "services/device/network_time.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <boost/endian/conversion.hpp>
#include <memory>
#include <system_error>

namespace Korvan {
namespace {

using Packet = std::array<unsigned char, 48>;
constexpr unsigned char kVersion3Client = 0x1B;
constexpr int kTransmitTime = 40;

auto Checked(auto result, const Address& server) {
  if (result < 0) throw std::system_error(errno, std::generic_category(), server.Text());
  return result;
}

struct Socket {
  ~Socket() { close(descriptor); }
  const int descriptor;
};

Packet Exchange(const Address& server, int timeoutMilliseconds) {
  const addrinfo wanted{.ai_socktype = SOCK_DGRAM};
  addrinfo* first = nullptr;
  if (const int error =
          getaddrinfo(server.host.c_str(), std::to_string(server.port).c_str(), &wanted, &first)) {
    throw std::runtime_error(server.host + ": " + gai_strerror(error));
  }
  const std::unique_ptr<addrinfo, void (*)(addrinfo*)> owned(first, freeaddrinfo);

  const Socket udp{Checked(socket(first->ai_family, SOCK_DGRAM | SOCK_CLOEXEC, 0), server)};
  Packet packet{kVersion3Client};
  // On a UDP socket this sends nothing: it fixes the peer, so that recv takes datagrams from this
  // address alone.
  Checked(connect(udp.descriptor, first->ai_addr, first->ai_addrlen), server);
  Checked(send(udp.descriptor, packet.data(), packet.size(), 0), server);

  pollfd answer{udp.descriptor, POLLIN};
  if (Checked(poll(&answer, 1, timeoutMilliseconds), server) == 0) {
    throw std::runtime_error(server.Text() + " did not answer");
  }
  // Poll can announce a datagram that the kernel then drops for a bad checksum. Without
  // MSG_DONTWAIT, recv could then block past the timeout.
  if (Checked(recv(udp.descriptor, packet.data(), packet.size(), MSG_DONTWAIT), server) <
      std::ssize(packet)) {
    throw std::runtime_error("the answer of " + server.Text() + " is too short");
  }
  return packet;
}

}  // namespace

std::int64_t QueryNetworkTime(const Address& server, int timeoutMilliseconds) {
  const Packet packet = Exchange(server, timeoutMilliseconds);
  const std::int64_t seconds = boost::endian::load_big_u32(&packet[kTransmitTime]);
  const std::int64_t fraction = boost::endian::load_big_u32(&packet[kTransmitTime + 4]);
  // The fraction counts 1/2^32 seconds: 0x80000000 * 1000 >> 32 gives 500. The product needs the
  // 64-bit type.
  return seconds * 1000 + (fraction * 1000 >> 32);
}

}  // namespace Korvan
