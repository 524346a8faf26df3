#pragma once

#include <map>

#include "server/realm.h"
#include "services/socketio/link.h"
#include "services/socketio/packet.h"

namespace Korvan::Server {

// The server's side of socket.io, over any links: greets, pings, hands events to their handlers, and slows
// down or drops a connection that costs too much.
class GameServer final : public SocketIo::LinkHandler {
 public:
  explicit GameServer(const Config& config) : realm(config) {}

  void Opened(SocketIo::Link& link) override;
  void Received(SocketIo::Link& link, std::string_view message) override;
  void Closed(SocketIo::Link& link, std::string_view fault) override;

  void Advance(double realSeconds);
  std::size_t ConnectionCount() const { return connections.size(); }
  bool WasVisited() const { return visited; }
  // Sends to every verified connection bound to that account.
  void Tell(std::string_view idnumber, const SocketIo::Packet& packet);
  // Their next request gets status 3. With an empty id number, that goes for all.
  void MakeTokensStale(std::string_view idnumber);

  Realm realm;

 private:
  struct Connection {
    Session session;
    bool joined = false;
    bool pinged = false;
    double heardAt = 0;    // when it last answered a ping, by Clock::RealSeconds
    double dismissAt = 0;  // unless it is verified by then; likewise
    double paidUntil = 0;  // when its messages so far are paid for, by Clock::Seconds
  };

  void Charge(SocketIo::Link& link, Connection& connection, std::size_t bytes) const;
  void Watch(SocketIo::Link& link, Connection& connection) const;

  std::map<SocketIo::Link*, Connection> connections;
  bool visited = false;
};

}  // namespace Korvan::Server
