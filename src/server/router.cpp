/*
 * Takes one client event through its route and gathers what to send. Serve builds the Request,
 * Reply checks rights and opens the transaction, and Handle binds the player where the route needs
 * one, then calls the handler. Exceptions from the handler become failure replies here.
 */
#include "server/router.h"

#include "engine/core/log.h"
#include "server/accounts.h"
#include "server/topics/topics.h"

namespace Korvan::Server {
namespace {

const Route* FindRoute(std::string_view event) {
  // Built on the first call and then kept. If two topics name the same event, merge keeps the
  // earlier one.
  static const Routes kRoutes = [] {
    Routes all;
    for (const auto topic : kTopics) all.merge(topic());
    return all;
  }();
  const auto found = kRoutes.find(event);
  return found == kRoutes.end() ? nullptr : &found->second;
}

Json Handle(const Route& route, Request& request) {
  if (route.access == Access::Player) {
    // After a reconnection in the middle of a level, the client has no reason to load its data again.
    if (request.session.idnumber.empty()) BindByPlatformId(request);
    // Read anew for each event, so a ban takes hold even in a session that is already bound.
    request.player = BoundPlayer(request);
    if (request.player.IsNull()) return Failure("not_signed_in");
    if (request.player["banned"].AsInt()) return BannedReply();
  }
  return route.handle(request);
}

Json Reply(const SocketIo::Packet& event, Request& request) {
  const Route* route = FindRoute(event.name);
  const bool open = route && route->access == Access::Anyone;
  // Comes before the test for a missing route, so an unverified sender gets the same answer for
  // unknown events as for closed ones.
  if (!open && !request.session.verified) return Json::Map{{"status", 3}, {"description", "not_verified"}};
  if (!route) return Failure("not_served");

  try {
    if (!event.arguments.empty() && !event.arguments[0].IsNull())
      request.record = SocketIo::FirstRecord(event.arguments);
    return request.store.Atomically([&] {
      // Runs before the handler and in its transaction, so the handler sees the current week, and
      // a throw undoes both.
      RollWeekOver(request.store, request.realm.clock.Date());
      return Handle(*route, request);
    });
  } catch (const DataError& error) {
    Log::Warning("Refused {}: {:.200}", event.name, error.what());
    // The handler may have queued packets before it threw, and Serve would still send them.
    request.pushes.clear();
    request.deliveries.clear();
    // This word tells the client's outbox that sending it again is of no use.
    return Failure("missing_information");
  } catch (const std::exception& error) {
    Log::Error("Failed to serve {}: {}", event.name, error.what());
    request.pushes.clear();
    request.deliveries.clear();
    return Failure("server_error", 2);
  }
}

}  // namespace

Served Serve(Realm& realm, Session& session, const SocketIo::Packet& event) {
  Request request{
      .realm = realm, .store = realm.store, .session = session, .wantsReply = event.id.has_value()};
  Json reply = Reply(event, request);
  // The reply goes ahead of the pushes. Without an id it is discarded, but the pushes still go
  // out.
  if (event.id)
    request.pushes.insert(request.pushes.begin(), SocketIo::Packet::Ack(*event.id, {std::move(reply)}));
  return {std::move(request.pushes), std::move(request.deliveries)};
}

}  // namespace Korvan::Server
