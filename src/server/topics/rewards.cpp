/*
 * Books won experience, hands out stored gifts and remembers which named rewards a player has
 * redeemed. A gift is a row that NextGift reads and a claim deletes; a redeemed name is only ever
 * added here. Redeem and Redeemed also serve the invite gifts, which keep apart by their kind.
 */
#include <algorithm>
#include <climits>

#include "server/topics/topics.h"

namespace Korvan::Server {
namespace {

constexpr int kMaxXpOfAWin = 100'000;
constexpr std::size_t kMaxRedeemedOfAKind = 256;
constexpr std::size_t kMaxRewardNameBytes = 64;

// The client adds `amount` to its own count; `xp` is the server's new total.
Json WinLevelExp(Request& request) {
  const int amount = request.Int("xp", 0, kMaxXpOfAWin);
  // The total stops at INT_MAX: 2147483600 and a win of 100 give 2147483647, while the clan, the
  // weekly score and the reply still get the full 100.
  const std::int64_t total = std::min<std::int64_t>(request.player["xp"].AsInt() + amount, INT_MAX);
  request.store.Change("UPDATE players SET xp = ? WHERE idnumber = ?", {total, request.session.idnumber});
  AddClanExperience(request, amount);
  AddWeeklyScore(request, amount);
  return Success({{"xp", total}, {"amount", amount}});
}

// Deletes the gift with the lowest id, the same one that NextGift shows. With no gift of the kind,
// min(id) is NULL and matches no row, so nothing changes and the claim fails.
Json Claim(Request& request, std::string_view kind) {
  const int claimed = request.store.Change(
      "DELETE FROM gifts WHERE id = (SELECT min(id) FROM gifts WHERE idnumber = ? AND kind = ?)",
      {request.session.idnumber, kind});
  return claimed ? Success() : Failure("no_gift");
}

Json ClaimGift(Request& request) { return Claim(request, "gift"); }
Json ClaimClanGift(Request& request) { return Claim(request, "clan_gift"); }

Json GetSocialRewards(Request& request) {
  return Success({{"social_rewards", Redeemed(request, kSocialRewards)}});
}

Json UpdateRedeemedVersions(Request& request) {
  const Json& versions = request.record["redeemed_versions"];
  if (!versions.IsList()) throw DataError("redeemed_versions is not a list");
  Redeem(request, kVersionRewards, versions);
  return Success();
}

}  // namespace

// Names must be a list, which both callers check first. Sending a name again is harmless, so a
// client may repeat its whole list.
void Redeem(Request& request, std::string_view kind, const Json& names) {
  Json::List known = Redeemed(request, kind);
  for (const Json& name : names.AsList()) {
    if (!name.IsString() || name.AsString().size() > kMaxRewardNameBytes)
      throw DataError("a reward's name is not a short text");
    // Stands before the limit, so a player who already has 256 names can still resend them.
    if (std::ranges::count(known, name) > 0) continue;
    if (known.size() == kMaxRedeemedOfAKind) throw DataError("too many rewards were redeemed");
    request.store.Change("INSERT INTO redeemed VALUES (?, ?, ?)", {request.session.idnumber, kind, name});
    // Keeps a name that occurs twice in one list from being inserted twice, and counts it towards
    // the limit.
    known.push_back(name);
  }
}

Json::List Redeemed(const Request& request, std::string_view kind) {
  return request.store.Column("SELECT name FROM redeemed WHERE idnumber = ? AND kind = ? ORDER BY rowid",
                              {request.session.idnumber, kind});
}

Json NextGift(const Request& request, std::string_view kind) {
  return request.store.Row(
      "SELECT type, value, ranking FROM gifts WHERE idnumber = ? AND kind = ? ORDER BY id LIMIT 1",
      {request.session.idnumber, kind});
}

Routes RewardRoutes() {
  return {
      {"WIN_LEVEL_EXP", {Access::Player, WinLevelExp}},
      {"CLAIM_REWARD", {Access::Player, ClaimGift}},
      {"CLAN_CLAIM_REWARD", {Access::Player, ClaimClanGift}},
      {"EMIT_GET_SOCIAL_REWARDS", {Access::Player, GetSocialRewards}},
      {"UPDATE_REDEEMED_REWARDS", {Access::Player, UpdateRedeemedVersions}},
  };
}

}  // namespace Korvan::Server
