#include "server/accounts.h"

#include <fmt/core.h>

#include <random>
#include <set>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "server/names.h"
#include "services/settings/secrets.h"

namespace Korvan::Server {
namespace {

constexpr int kMaxAccountsOfASession = 3;
// The most digits of a name's number while there are fewer than ten million players. Beyond that, a longer
// number costs a query of its own.
constexpr int kMaxNumberDigits = 7;

std::string FreeIdNumber(Store& store) {
  std::random_device source;
  for (;;) {
    std::string id = std::to_string(std::uniform_int_distribution(100'000'000, 999'999'999)(source));
    if (store.Row("SELECT 1 FROM players WHERE idnumber = ?", {id}).IsNull()) return id;
  }
}

// The least text that is greater than every text that begins with `prefix`.
std::string PastPrefix(std::string prefix) {
  // UTF-8 has no byte 0xFF, so the last one can always grow.
  if (prefix.empty()) return "\xff";
  ++prefix.back();
  return prefix;
}

// Friends find each other by name, so a name that is taken gets the lowest number that makes it free. One
// query fetches the keys that the numbered names can have, however many players wished for the same.
std::string FreeName(Store& store, std::string_view wish) {
  wish = Trim(wish);
  if (!IsPlainName(wish) || NameKey(wish).empty()) wish = "Player";
  const std::string stem = NameKey(FirstCharacters(wish, kMaxNameCharacters - kMaxNumberDigits));
  std::set<std::string> taken;
  for (const Json& key : store.Column("SELECT name_key FROM players WHERE name_key >= ? AND name_key < ?",
                                      {stem, PastPrefix(stem)}))
    taken.insert(key.AsString());

  const auto isFree = [&](const std::string& key) {
    // Normalising may join a character across the cut, and such a key can lie outside the stem's range.
    if (key.starts_with(stem)) return !taken.contains(key);
    return store.Row("SELECT 1 FROM players WHERE name_key = ?", {key}).IsNull();
  };
  for (int number = 1;; ++number) {
    const std::string suffix = number == 1 ? "" : std::to_string(number);
    std::string name =
        std::string(FirstCharacters(wish, kMaxNameCharacters - CharacterCount(suffix))) + suffix;
    if (isFree(NameKey(name))) return name;
  }
}

}  // namespace

std::string PlatformId(const Request& request) {
  for (const char* key : {"google_play_id", "apple_game_center_id", "huawei_id"}) {
    if (request.record[key].IsNull()) continue;
    if (const std::string id = request.Text(key, 256); !id.empty()) return fmt::format("{}:{}", key, id);
  }
  return "";
}

void BindByPlatformId(Request& request) {
  const std::string platformId = PlatformId(request);
  if (platformId.empty()) return;
  const Json::List found =
      request.store.Column("SELECT idnumber FROM players WHERE platform_digest = ?", {Sha256Hex(platformId)});
  request.session.idnumber = found.empty() ? "" : found[0].AsString();
}

Json BoundPlayer(const Request& request) {
  return request.store.Row("SELECT * FROM players WHERE idnumber = ?", {request.session.idnumber});
}

void CreateAccount(Request& request) {
  if (request.session.accountsCreated++ >= kMaxAccountsOfASession) throw DataError("too many new accounts");
  if (!request.realm.newAccounts.Take(request.session.address, request.realm.clock.Seconds()))
    throw DataError(fmt::format("too many new accounts from {}", request.session.address));
  const Json& wish = request.record["username"];
  const std::string name = FreeName(request.store, wish.IsString() ? wish.AsString() : "");
  const std::string idnumber = FreeIdNumber(request.store);
  request.store.Change(
      "INSERT INTO players (idnumber, user_id, platform_digest, username, name_key) VALUES (?, ?, ?, ?, ?)",
      {idnumber, RandomHex(12), Sha256Hex(PlatformId(request)), name, NameKey(name)});
  request.session.idnumber = idnumber;
  Log::Info("New player {} #{}", name, idnumber);
}

int BanType(const Json& player, DateTime now) {
  const Json& end = player["ban_end_date"];
  const bool inForce = end.IsString() && DateTime::Parse(end.AsString()) > now;
  return inForce ? static_cast<int>(player["ban_type"].AsInt()) : -1;
}

Json BannedReply() { return Failure("banned", 2); }

}  // namespace Korvan::Server
