#include "engine/core/strings.h"
#include "server/accounts.h"
#include "server/names.h"
#include "server/topics/topics.h"

namespace Korvan::Server {
namespace {

Json ChangeUsername(Request& request) {
  const std::string name = request.Text("new_username", SocketIo::kMaxMessageBytes);
  if (CharacterCount(name) > kMaxNameCharacters) return Failure("name_too_long", 1);
  if (IsBlank(name) || !IsPlainName(name)) return Failure("name_not_allowed", 2);
  if (BanType(request.player, request.realm.clock.Date()) != -1) return Failure("name_change_banned", 2);

  // The player's own name is taken too, or keeping it would cost gold.
  const int changed = request.store.Change(
      "UPDATE OR IGNORE players SET username = ?1, name_key = ?2 WHERE idnumber = ?3 AND username != ?1",
      {name, NameKey(name), request.session.idnumber});
  return changed ? Success({{"new_username", name}}) : Success({{"code", 2}, {"description", "name_taken"}});
}

// Here `idnumber` names the player who is asked about. It isn't sent back: a client adopts that key's value.
Json WhoIsThis(Request& request) {
  const Json person = request.store.Row("SELECT username, icon, xp, stats FROM players WHERE idnumber = ?",
                                        {request.Text("idnumber", 64)});
  if (person.IsNull()) return Failure("unknown_player");
  Json stats = Json::Parse(person["stats"].AsString());
  stats.Set("Xp", person["xp"]);
  return Success(
      {{"person_username", person["username"]}, {"current_icon", person["icon"]}, {"stats", stats}});
}

}  // namespace

Routes ProfileRoutes() {
  return {
      {"CHANGE_USERNAME", {Access::Player, ChangeUsername}},
      {"WHO_IS_THIS", {Access::Player, WhoIsThis}},
  };
}

}  // namespace Korvan::Server
