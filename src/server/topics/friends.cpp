#include <fmt/core.h>

#include "server/names.h"
#include "server/topics/topics.h"

// Friends, their requests and their invitations into rooms. Who speaks is the connection's account: the names
// and id numbers of a record only say whom it is about, and what is passed on carries the sender's own.
namespace Korvan::Server {
namespace {

constexpr std::size_t kMaxIdBytes = 64;
// A name is at most 15 characters; a search may be typed longer, and finds nothing then.
constexpr std::size_t kMaxNameBytes = 256;
constexpr std::size_t kMaxRoomBytes = 256;
constexpr std::size_t kMaxRegionBytes = 32;
constexpr int kMaxFound = 20;
// Requests of one sender that wait for an answer: beyond them a flood reaches nobody.
constexpr int kMaxOpenRequests = 100;

const Json& Field(const Json& record, std::string_view key, std::size_t maxBytes) {
  const Json& value = record[key];
  if (!value.IsString()) throw DataError(fmt::format("{} is not a text", key));
  if (value.AsString().size() > maxBytes)
    throw DataError(fmt::format("{} is longer than {} bytes", key, maxBytes));
  return value;
}

bool Flag(const Json& record, std::string_view key) {
  const Json& value = record[key];
  if (!value.IsBool()) throw DataError(fmt::format("{} is not true or false", key));
  return value.AsBool();
}

// The player that a record names by id number, or by name where the sender knows only that (an id of "-1").
// Null when there is none.
Json Named(Store& store, const Json& record, std::string_view idKey, std::string_view nameKey) {
  const std::string id = Field(record, idKey, kMaxIdBytes).AsString();
  if (id != "-1") return store.Row("SELECT idnumber, username FROM players WHERE idnumber = ?", {id});
  return store.Row("SELECT idnumber, username FROM players WHERE name_key = ?",
                   {NameKey(Field(record, nameKey, kMaxNameBytes).AsString())});
}

bool AreFriends(Store& store, const std::string& one, const std::string& other) {
  return !store.Row("SELECT 1 FROM friends WHERE idnumber = ? AND friend = ?", {one, other}).IsNull();
}

// How another player is shown in lists. Subscriptions aren't known to the server.
Json::List Shown(const Json::List& rows) {
  Json::List shown;
  for (const Json& row : rows) {
    shown.push_back(Json::Map{{"username", row["username"]},
                              {"idnumber", row["idnumber"]},
                              {"icon", row["icon"]},
                              {"Xp", row["xp"]},
                              {"issub", false}});
  }
  return shown;
}

// The sender as a record that goes to another player.
Json::Map Sender(const Request& request) {
  return {{"username", request.player["username"]},
          {"idnumber", request.session.idnumber},
          {"icon", request.player["icon"]},
          {"Xp", request.player["xp"]},
          {"issub", false}};
}

Json SearchPlayer(Request& request) {
  const std::string key = NameKey(request.Text("name", kMaxNameBytes));
  if (key.empty()) return Success({{"searchDt", Json::List{}}});
  // instr, unlike LIKE, gives "%" and "_" no meaning. The name itself comes first, then the shortest.
  return Success(
      {{"searchDt", Shown(request.store.Rows("SELECT username, idnumber, icon, xp FROM players "
                                             "WHERE instr(name_key, ?1) AND idnumber != ?2 AND banned = 0 "
                                             "ORDER BY name_key != ?1, length(name_key), name_key LIMIT ?3",
                                             {key, request.session.idnumber, kMaxFound}))}});
}

Json::List FriendsOf(const Request& request) {
  return Shown(request.store.Rows(
      "SELECT username, players.idnumber, icon, xp FROM friends JOIN players ON players.idnumber = friend "
      "WHERE friends.idnumber = ? ORDER BY friends.rowid",
      {request.session.idnumber}));
}

// The record's `idnumber` is the client's own, or whomever it likes: the list is always the sender's.
Json GetFriends(Request& request) { return Success({{"friendInfos", FriendsOf(request)}}); }
Json GetFriendRequests(Request& request) { return Success({{"senderInfos", PendingSenders(request)}}); }

Json AskFriendship(Request& request) {
  const std::string& me = request.session.idnumber;
  const Json asked = Named(request.store, request.record, "idnumber", "username");
  if (asked.IsNull()) return Failure("unknown_player");
  const std::string them = asked["idnumber"].AsString();
  if (them == me) return Failure("is_you");
  if (AreFriends(request.store, me, them)) return Failure("already_friends");
  const Json open = request.store.Row("SELECT count(*) AS n FROM friend_requests WHERE sender = ?", {me});
  if (open["n"].AsInt() >= kMaxOpenRequests) return Failure("too_many_requests");
  if (!request.store.Change("INSERT OR IGNORE INTO friend_requests (sender, receiver) VALUES (?, ?)",
                            {me, them}))
    return Failure("already_asked");
  request.PushTo(them, "FRE", Success({{"data", Sender(request)}}));
  return Success();
}

// Only a request that waits is answered, so a second answer, or one to a request never made, changes nothing.
Json AnswerFriendship(Request& request) {
  const std::string& me = request.session.idnumber;
  const bool accepted = Flag(request.record, "reply");
  const Json asker = Named(request.store, request.record, "senderer", "username");
  if (asker.IsNull()) return Failure("unknown_player");
  const std::string them = asker["idnumber"].AsString();
  if (!request.store.Change("DELETE FROM friend_requests WHERE sender = ? AND receiver = ?", {them, me}))
    return Failure("no_such_request");
  if (accepted) {
    request.store.Change("DELETE FROM friend_requests WHERE sender = ? AND receiver = ?", {me, them});
    request.store.Change("INSERT OR IGNORE INTO friends VALUES (?1, ?2), (?2, ?1)", {me, them});
  }
  request.PushTo(them, "REPLY_FRE", Success({{"username", request.player["username"]}, {"reply", accepted}}));
  return Success();
}

// Both are told, each with the other's name.
Json RemoveFriend(Request& request) {
  const std::string& me = request.session.idnumber;
  const Json other = Named(request.store, request.record, "idnumber", "username");
  if (other.IsNull()) return Failure("unknown_player");
  const std::string them = other["idnumber"].AsString();
  if (!request.store.Change(
          "DELETE FROM friends WHERE (idnumber = ?1 AND friend = ?2) OR (idnumber = ?2 AND friend = ?1)",
          {me, them})) {
    return Failure("not_friends");
  }
  request.PushTo(me, "REMOVE_FRE", Success({{"username", other["username"]}}));
  request.PushTo(them, "REMOVE_FRE", Success({{"username", request.player["username"]}}));
  return Success();
}

// Invitations go to friends only.
Json InviteToRoom(Request& request) {
  const Json& invitation = request.record["data"];
  if (!invitation.IsMap()) throw DataError("data is not an object");
  const Json invited = Named(request.store, invitation, "idnumber", "username");
  if (invited.IsNull()) return Failure("unknown_player");
  const std::string them = invited["idnumber"].AsString();
  if (!AreFriends(request.store, request.session.idnumber, them)) return Failure("not_friends");
  Json::Map forwarded = Sender(request);
  forwarded.Append("room", Field(invitation, "room", kMaxRoomBytes));
  forwarded.Append("region",
                   invitation["region"].IsNull() ? Json("") : Field(invitation, "region", kMaxRegionBytes));
  request.PushTo(them, "FREEROAM", Success({{"data", std::move(forwarded)}}));
  return Success();
}

Json AnswerRoomInvitation(Request& request) {
  const bool accepted = Flag(request.record, "reply");
  const Json inviter = Named(request.store, request.record, "idnumber", "sender");
  if (inviter.IsNull()) return Failure("unknown_player");
  const std::string them = inviter["idnumber"].AsString();
  if (!AreFriends(request.store, request.session.idnumber, them)) return Failure("not_friends");
  const Json::Map answer = {{"username", request.player["username"]}, {"reply", accepted}};
  request.PushTo(them, "FREEROAM_REPLY", Success({{"data", answer}}));
  return Success();
}

// A client sends it after each answer and removal; what it would refresh is pushed already.
Json Ignore(Request&) { return Success(); }

}  // namespace

Json::List PendingSenders(const Request& request) {
  return Shown(request.store.Rows(
      "SELECT username, idnumber, icon, xp FROM friend_requests "
      "JOIN players ON players.idnumber = friend_requests.sender WHERE receiver = ? ORDER BY id",
      {request.session.idnumber}));
}

Routes FriendRoutes() {
  return {
      {"SEARCH_PLAYER", {Access::Player, SearchPlayer}},
      {"GET_FRIENDS", {Access::Player, GetFriends}},
      {"GET_FRIEND_REQUESTS", {Access::Player, GetFriendRequests}},
      {"FRE", {Access::Player, AskFriendship}},
      {"REPLY_FRE", {Access::Player, AnswerFriendship}},
      {"REMOVE_FRE", {Access::Player, RemoveFriend}},
      {"FREEROAM", {Access::Player, InviteToRoom}},
      {"FREEROAM_REPLY", {Access::Player, AnswerRoomInvitation}},
      {"REFRESH_FRE", {Access::Player, Ignore}},
  };
}

}  // namespace Korvan::Server
