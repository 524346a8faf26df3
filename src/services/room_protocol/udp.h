#pragma once

#include <memory>

#include "services/room_protocol/link.h"
#include "services/settings/settings.h"

// Links over UDP, by ENet. A peer that has been silent for five seconds is lost.
namespace Korvan::Rooms {

class UdpHost {
 public:
  // Listens there; port 0 takes a free one. Throws if the address can't be had.
  UdpHost(LinkHandler& handler, const Address& address);
  // Dials with Dial.
  explicit UdpHost(LinkHandler& handler);
  // Tells the peers, without calling the handler.
  ~UdpHost();

  std::uint16_t Port() const;
  // Null for an unknown host. May wait for a name server.
  Link* Dial(const Address& address);
  // Waits that long for something to arrive, calls the handler for all that has, and sends what is due.
  void Service(double seconds);
  void Flush();

 private:
  class Sockets;
  std::unique_ptr<Sockets> sockets;
};

// A thread of its own keeps the link alive through a long frame.
std::unique_ptr<Uplink> DialRelay(const Address& address);

}  // namespace Korvan::Rooms
