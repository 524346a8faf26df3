/*
 * Keeps a status for each player that the client hands in with a lifetime in seconds, and gathers
 * the statuses of a player's friends. Statuses sit in the realm's presence map under the id
 * number, while friendships come from the store.
 */
#include "server/topics/topics.h"

namespace Korvan::Server {
namespace {

constexpr int kMaxPresenceSeconds = 600;
constexpr std::size_t kMaxStatusBytes = 1024;

Json RedisExpire(Request& request) {
  const Clock& clock = request.realm.clock;
  // Without `time` the presence entry stays untouched and the call only reads the server's clock.
  if (request.record.Find("time")) {
    const Json& status = request.record["player_status"];
    if (status.Dump().size() > kMaxStatusBytes) throw DataError("player_status is too long");
    // Anything but a map is replaced by an empty one, so that the name can still be set.
    Json shown = status.IsMap() ? status : Json::Map{};
    // Friends read the name from it, so it is the sender's own.
    shown.Set("username", request.player["username"]);
    request.realm.presence[request.session.idnumber] = {
        .status = std::move(shown),
        .until = clock.Seconds() + request.Int("time", 0, kMaxPresenceSeconds),
    };
  }
  return Success({{"time", clock.Date().ToIso()}});
}

Json OnlineFriends(Request& request) {
  Json::Map online;
  const auto& presence = request.realm.presence;
  for (const Json& id :
       request.store.Column("SELECT friend FROM friends WHERE idnumber = ?", {request.session.idnumber})) {
    if (const auto found = presence.find(id.AsString()); found != presence.end()) {
      online.Append(found->first, found->second.status);
    }
  }
  Json reply = Success({{"onlineFriends", std::move(online)}});
  // A client that awaits no reply gets the same result as a pushed event.
  if (!request.wantsReply) request.Push("ONLINE_FRIENDS", reply);
  return reply;
}

}  // namespace

Routes PresenceRoutes() {
  return {
      {"REDIS_EXPIRE", {Access::Player, RedisExpire}},
      {"ONLINE_FRIENDS", {Access::Player, OnlineFriends}},
  };
}

}  // namespace Korvan::Server
