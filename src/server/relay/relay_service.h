#pragma once

#include <atomic>
#include <thread>

#include "server/relay/relay.h"
#include "services/room_protocol/udp.h"

namespace Korvan::Rooms {

// The relay on a UDP port. It has a thread of its own, so that no match waits for the game server's store.
class RelayService final : private LinkHandler {
 public:
  // Throws if the address can't be had.
  RelayService(const Address& address, std::string key, double speed);

  std::uint16_t Port() const { return port; }
  bool IsOccupied() const { return occupied; }
  bool WasVisited() const { return visited; }
  // Moves every room's clock on.
  void Skip(double realSeconds) { skipped += realSeconds; }

 private:
  void Run(const std::stop_token& stop);
  void Opened(Link& link) override { Timely().Opened(link); }
  void Received(Link& link, std::string_view message) override { Timely().Received(link, message); }
  void Closed(Link& link, DisconnectCause cause) override { Timely().Closed(link, cause); }
  // The relay, with its time set.
  Relay& Timely();

  Relay relay;
  UdpHost host;
  std::uint16_t port = host.Port();
  std::atomic<bool> occupied = false, visited = false;
  std::atomic<double> skipped = 0;
  std::jthread thread;
};

}  // namespace Korvan::Rooms
