#include "server/relay/relay_service.h"

#include "services/socketio/websockets.h"

namespace Korvan::Rooms {

RelayService::RelayService(const Address& address, std::string key, double speed)
    : relay(std::move(key), speed),
      host(*this, address),
      thread([this](const std::stop_token& stop) { Run(stop); }) {}

Relay& RelayService::Timely() {
  relay.SetTime(SocketIo::SteadySeconds() + skipped);
  return relay;
}

void RelayService::Run(const std::stop_token& stop) {
  // An arrival ends the wait at once; this only bounds how late a lost message is sent again.
  constexpr double kBusySeconds = 0.005, kIdleSeconds = 0.05;
  while (!stop.stop_requested()) {
    host.Service(occupied ? kBusySeconds : kIdleSeconds);
    Timely().Tidy();
    occupied = relay.PlayersOnline() > 0;
    if (occupied) visited = true;
  }
}

}  // namespace Korvan::Rooms
