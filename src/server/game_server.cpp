/*
 * Takes a connection from its greeting to its end. A link must be opened before it is received
 * from; its first Connect packet brings the challenge, and events after that go to Serve, whose
 * answers return on the same link while deliveries reach accounts through Tell. Advance has to be
 * called regularly, as it moves the clock and lets Watch ping or drop. A connection's deadlines
 * count in real seconds, its message costs in server seconds.
 */
#include "server/game_server.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/log.h"
#include "server/router.h"
#include "server/topics/topics.h"
#include "services/settings/secrets.h"

namespace Korvan::Server {
namespace {

using SocketIo::Link;
using SocketIo::Packet;
using Type = Packet::Type;

constexpr int kPingSeconds = 25;
constexpr int kPongSeconds = 20;
// From the upgrade. A game answers at once; until then the connection holds a seat, if one that gives way.
constexpr double kSecondsToVerify = 10;

// A connection is read at these rates once it has used up what it may send in a burst.
constexpr double kMessagesASecond = 50;
constexpr double kBytesASecond = 250'000;
constexpr double kBurstSeconds = 5;

}  // namespace

void GameServer::Opened(Link& link) {
  const double now = realm.clock.RealSeconds();
  connections[&link] = {
      .session = {.address = link.PeerAddress()}, .heardAt = now, .dismissAt = now + kSecondsToVerify};
  const Json::Map terms = {
      {"sid", RandomHex(10)},
      {"upgrades", Json::List{}},
      {"pingInterval", kPingSeconds * 1000},
      {"pingTimeout", kPongSeconds * 1000},
      {"maxPayload", SocketIo::kMaxMessageBytes},
  };
  link.Send(Packet{.type = Type::Open, .details = terms}.Encode());
}

void GameServer::Received(Link& link, std::string_view message) {
  Connection& connection = connections.at(&link);
  Charge(link, connection, message.size());
  const Packet packet = Packet::Decode(message);

  if (packet.type == Type::Pong) {
    // Just a pong counts as a sign of life; events don't put off the next ping.
    connection.heardAt = realm.clock.RealSeconds();
    connection.pinged = false;
  } else if (packet.type == Type::Close || packet.type == Type::Disconnect) {
    link.Abort("");
  } else if (packet.type == Type::Connect && !connection.joined) {
    // A launcher that only looks whether the server is there is no visitor.
    connection.joined = true;
    visited = true;
    link.Send(Packet{.type = Type::Connect, .details = Json::Map{{"sid", RandomHex(10)}}}.Encode());
    link.Send(Packet::Event("TEST", {Challenge(realm.config, connection.session)}).Encode());
  } else if (packet.type == Type::Event && connection.joined) {
    const Served served = Serve(realm, connection.session, packet);
    for (const Packet& answer : served.answers) link.Send(answer.Encode());
    for (const Delivery& delivery : served.deliveries) Tell(delivery.idnumber, delivery.packet);
    // True once for a connection: the infinite deadline then keeps it from being dismissed, also
    // if MakeTokensStale later takes the verification back.
    if (connection.session.verified && std::isfinite(connection.dismissAt)) {
      connection.dismissAt = std::numeric_limits<double>::infinity();
      link.Trust();
    }
  } else {
    throw DataError("a packet out of place");
  }
}

void GameServer::Closed(Link& link, std::string_view fault) {
  if (!fault.empty()) Log::Warning("Dropped a connection: {}", fault);
  connections.erase(&link);
}

void GameServer::Advance(double realSeconds) {
  realm.clock.Advance(realSeconds);
  // Closed erases from the map that this loop walks, so a link mustn't call it from within Watch.
  for (auto& [link, connection] : connections) Watch(*link, connection);
  std::erase_if(realm.presence,
                [&](const auto& entry) { return entry.second.until <= realm.clock.Seconds(); });
  realm.newAccounts.Forget(realm.clock.Seconds());
}

void GameServer::Tell(std::string_view idnumber, const Packet& packet) {
  // Sessions without an account have an empty id number too and would match.
  if (idnumber.empty()) return;
  std::string encoded;
  for (auto& [link, connection] : connections) {
    if (!connection.session.verified || connection.session.idnumber != idnumber) continue;
    if (encoded.empty()) encoded = packet.Encode();
    link->Send(encoded);
  }
}

void GameServer::MakeTokensStale(std::string_view idnumber) {
  for (auto& [link, connection] : connections) {
    if (idnumber.empty() || connection.session.idnumber == idnumber) connection.session.verified = false;
  }
}

void GameServer::Charge(Link& link, Connection& connection, std::size_t bytes) const {
  const double now = realm.clock.Seconds();
  // Prices are in seconds. An empty message costs 0.02, so 300 at once reach 6 seconds ahead, 1
  // beyond the burst, and at a speed of 2 the link pauses for half a real second. Starting from
  // now at the earliest keeps a quiet spell from being saved up.
  const double price = 1 / kMessagesASecond + static_cast<double>(bytes) / kBytesASecond;
  connection.paidUntil = std::max(connection.paidUntil, now) + price;
  const double debt = connection.paidUntil - now - kBurstSeconds;
  if (debt > 0) link.Pause(debt / realm.config.speed);
}

void GameServer::Watch(Link& link, Connection& connection) const {
  const double now = realm.clock.RealSeconds();
  // Last heard at 100, a verified connection is pinged after 125 and aborted after 145. The
  // exchange allows one ping per silence, and as it stands last it runs only once the 25 seconds
  // are over.
  if (now > connection.dismissAt) {
    link.Dismiss("it wasn't verified in time");
  } else if (now > connection.heardAt + kPingSeconds + kPongSeconds) {
    link.Abort("it didn't answer a ping");
  } else if (now > connection.heardAt + kPingSeconds && !std::exchange(connection.pinged, true)) {
    link.Send(Packet{.type = Type::Ping}.Encode());
  }
}

}  // namespace Korvan::Server
