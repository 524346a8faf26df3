#include <algorithm>
#include <climits>

#include "server/accounts.h"
#include "server/topics/topics.h"

namespace Korvan::Server {
namespace {

// The numbers of a save that other players may see.
constexpr std::string_view kPublicStats[] = {"RankPoint", "SecureAreaPassedLevel", "AttackAreaPassedLevel",
                                             "TotalEarnedCash", "TotalEarnedGold"};

int Count(const Json& value) {
  return value.IsNumber() ? static_cast<int>(std::clamp<double>(value.AsDouble(), 0, INT_MAX)) : 0;
}

// Takes from a save what the server needs without it.
void Derive(Request& request, const Json& save) {
  Json::Map stats;
  for (const std::string_view key : kPublicStats) stats[std::string(key)] = Count(save[key]);
  const Json& icon = save["CurrentIcon"];
  const bool hasIcon = icon.IsString() && icon.AsString().size() <= 64;
  request.store.Change("UPDATE players SET xp = ?, icon = ?, stats = ? WHERE idnumber = ?",
                       {Count(save["Xp"]), hasIcon ? icon : "0", stats, request.session.idnumber});
  if (save["SocialRewards"].IsList()) Redeem(request, kSocialRewards, save["SocialRewards"]);
  RedeemInviteGifts(request, save["RedeemedGifts"]);
}

Json StoredSave(const Request& request) {
  return request.store.Row("SELECT save_number, game_data FROM saves WHERE idnumber = ?",
                           {request.session.idnumber});
}

// A load that sends 0 makes the game take the server's copy as a conflict, which hides its daily gifts for
// the run: an upload of 0 keeps the number of the last one that had a number.
int KeptSaveNumber(const Request& request, int uploaded) {
  if (uploaded != 0) return uploaded;
  return Count(StoredSave(request)["save_number"]);
}

Json CarryOutReset(Request& request) {
  const std::string& idnumber = request.session.idnumber;
  if (const Json save = StoredSave(request); !save.IsNull())
    KeepBackup(request, "reset order", save["game_data"]);
  request.store.Change("DELETE FROM saves WHERE idnumber = ?", {idnumber});
  request.store.Change("DELETE FROM redeemed WHERE idnumber = ?", {idnumber});
  request.store.Change("UPDATE players SET reset_ordered = 0 WHERE idnumber = ?", {idnumber});
  Derive(request, Json::Map{});
  return Failure("RESET USER", 9);
}

Json DescribePlayer(const Request& request, const Json& player) {
  const DateTime now = request.realm.clock.Date();
  const Json save = StoredSave(request);
  const int banType = BanType(player, now);
  Json reply = Success({
      {"user_id", player["user_id"]},
      {"idnumber", player["idnumber"]},
      {"username", player["username"]},
      {"save_number", Count(save["save_number"])},
      {"game_data", save["game_data"]},
      {"time", now.ToIso()},
      {"infos", Infos(request.realm.infos)},
      {"ban_type", banType},
      {"social_rewards", Redeemed(request, kSocialRewards)},
      {"update_reward_redeemed_versions", Redeemed(request, kVersionRewards)},
      {"invite_redeemed", WasInvited(request)},
      {"success_count", InvitedCount(request)},
      {"redeemed_invite_gifts", RedeemedInviteGifts(request)},
      // Ranked matches aren't served, so nobody has any.
      {"clan_id", ClanOf(request)},
      {"friend_infos", PendingSenders(request)},
      {"win_count", 0},
      {"lose_count", 0},
  });
  if (banType != -1) reply.Set("ban_end_date", player["ban_end_date"]);
  for (const char* kind : {"gift", "clan_gift"}) {
    if (Json gift = NextGift(request, kind); !gift.IsNull()) reply.Set(kind, std::move(gift));
  }
  return reply;
}

// Null when the request's platform id has no account yet.
Json Identify(Request& request) {
  BindByPlatformId(request);
  Json player = BoundPlayer(request);
  if (player.IsNull() && PlatformId(request).empty()) throw DataError("there is no platform id");
  return player;
}

Json GetUser(Request& request) {
  const Json player = Identify(request);
  if (player.IsNull()) return Failure("no_user");
  if (player["banned"].AsInt()) return BannedReply();
  if (player["reset_ordered"].AsInt()) return CarryOutReset(request);
  return DescribePlayer(request, player);
}

// The reply is never "found": the client would take that as an order to load the reply's data.
Json SetUser(Request& request) {
  const int saveNumber = request.Int("save_number", 0, INT_MAX);
  const std::string gameData = request.Text("game_data", kMaxGameDataBytes);
  const Json save = SocketIo::ParseUntrusted(gameData);
  if (!save.IsMap()) throw DataError("game_data is not an object");

  const bool isNew = Identify(request).IsNull();
  if (isNew) CreateAccount(request);
  const Json player = BoundPlayer(request);
  if (player["banned"].AsInt()) return BannedReply();

  request.store.Change("INSERT OR REPLACE INTO saves VALUES (?, ?, ?)",
                       {player["idnumber"], KeptSaveNumber(request, saveNumber), gameData});
  Derive(request, save);
  return Success({
      {"description", isNew ? "new_user" : "saved"},
      {"user_id", player["user_id"]},
      {"idnumber", player["idnumber"]},
      {"save_number", saveNumber},
  });
}

}  // namespace

Routes UserDataRoutes() {
  return {
      {"GET_USER", {Access::Verified, GetUser}},
      {"SET_USER", {Access::Verified, SetUser}},
  };
}

}  // namespace Korvan::Server
