/*
 * Works on all user-data fields at once by walking the registry that a stored key joins when it is
 * constructed. GameData turns the registry into one JSON object, and ApplyGameData goes the other
 * way in two passes, so that a bad value stops it before the first write. Save doesn't write the
 * fields, which are in the store already: it numbers, stamps and flushes them.
 */
#include "game/backend/data/database.h"

#include "engine/core/log.h"
#include "game/backend/data/game_manager.h"
#include "game/backend/data/invariant_date.h"
#include "game/backend/hooks.h"
#include "game/backend/json_text.h"
#include "game/backend/player_manager.h"
#include "game/backend/requests/user_data.h"
#include "services/device/preferences.h"

namespace Korvan::Database {
namespace {

const StoredKey* FindProperty(std::string_view name) {
  for (const StoredKey* property : StoredKey::All()) {
    if (property->shelf == Shelf::UserData && property->name == name) return property;
  }
  return nullptr;
}

void ForEachProperty(const Json& data, void (StoredKey::*use)(const Json&) const) {
  for (const auto& [name, value] : data.AsMap()) {
    // A null counts as absent, so that field keeps its value. So does a name on another shelf,
    // such as a device setting.
    if (const StoredKey* property = FindProperty(name); property && !value.IsNull()) (property->*use)(value);
  }
}

}  // namespace

void Save(bool raiseSaveNumber) {
  if (raiseSaveNumber) LocalKayitVersiyon += 1;
  // The number has gone up by now, so a save before the start still counts, but without a new time
  // or a flush.
  if (!Managers::DVGameManager::AppStarted) return;
  LocalKayitTarihi =
      DateTime::UtcNow() + TimeSpan::FromSeconds(Managers::PlayerManager::LocalSaveSecondsEarly);
  if (raiseSaveNumber) {
    Log::Info("[DATABASE] LocalKayitTarihi {} -  KayitNo: {}", ToInvariantText(LocalKayitTarihi),
              LocalKayitVersiyon);
  }
  Preferences::Flush();
}

void Reset(std::string_view askedBy) {
  Log::Info("Resetting database...");
  try {
    API::EmitDatabaseReset({.StackTrace = std::string(askedBy)});
  } catch (const SocketNotObtained&) {
    // The store is cleared whether or not the server hears of it.
  }
  Preferences::Clear();
  BackendHooks::StoreCleared();
  // Or the screens would go on showing what is gone.
  AnnounceBalances();
}

std::string GameData() {
  Json::Map data;
  for (const StoredKey* property : StoredKey::All()) {
    if (property->shelf == Shelf::UserData) data.Append(property->name, property->ToJson());
  }
  return Json(std::move(data)).Dump();
}

bool ApplyGameData(std::string_view gameData) {
  Json data;
  Utils::TryRead(gameData, [&](const Json& parsed) {
    ForEachProperty(parsed, &StoredKey::Check);
    // Comes last: if a Check throws, data stays null and the test below gives false.
    data = parsed;
  });
  if (!data.IsMap()) return false;
  // True doesn't mean that every field changed, since an accept rule can still refuse its value.
  ForEachProperty(data, &StoredKey::Assign);
  return true;
}

}  // namespace Korvan::Database
