#include "server/accounts.h"

#include <fmt/core.h>

#include <random>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "services/settings/secrets.h"

namespace Korvan::Server {
namespace {

constexpr int kMaxAccountsOfASession = 3;

std::string FreeIdNumber(Store& store) {
  std::random_device source;
  for (;;) {
    std::string id = std::to_string(std::uniform_int_distribution(100'000'000, 999'999'999)(source));
    if (store.Row("SELECT 1 FROM players WHERE idnumber = ?", {id}).IsNull()) return id;
  }
}

// Friends find each other by name, so a name that is taken gets a number.
std::string FreeName(Store& store, std::string_view wish) {
  wish = Trim(wish);
  if (wish.empty() || !IsPrintable(wish)) wish = "Player";
  for (int number = 1;; ++number) {
    const std::string suffix = number == 1 ? "" : std::to_string(number);
    std::string name =
        std::string(FirstCharacters(wish, kMaxNameCharacters - CharacterCount(suffix))) + suffix;
    if (store.Row("SELECT 1 FROM players WHERE name_key = ?", {NameKey(name)}).IsNull()) return name;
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
  const Json& wish = request.record["username"];
  const std::string name = FreeName(request.store, wish.IsString() ? wish.AsString() : "");
  const std::string idnumber = FreeIdNumber(request.store);
  request.store.Change(
      "INSERT INTO players (idnumber, user_id, platform_digest, username, name_key) VALUES (?, ?, ?, ?, ?)",
      {idnumber, RandomHex(12), Sha256Hex(PlatformId(request)), name, NameKey(name)});
  request.session.idnumber = idnumber;
  Log::Info("New player {} #{}", name, idnumber);
}

std::string NameKey(std::string_view name) { return ToLower(Trim(name)); }

bool IsPrintable(std::string_view name) {
  while (!name.empty()) {
    const char32_t character = PopCharacter(name);
    if (character < 0x20 || (character >= 0x7F && character < 0xA0)) return false;
  }
  return true;
}

int BanType(const Json& player, DateTime now) {
  const Json& end = player["ban_end_date"];
  const bool inForce = end.IsString() && DateTime::Parse(end.AsString()) > now;
  return inForce ? static_cast<int>(player["ban_type"].AsInt()) : -1;
}

Json BannedReply() { return Failure("banned", 2); }

}  // namespace Korvan::Server
