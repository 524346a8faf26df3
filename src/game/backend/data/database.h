#pragma once

#include <string>
#include <string_view>

#include "engine/core/date_time.h"
#include "game/backend/data/stored.h"

// The player's saved state as a whole. Its fields are declared by topic in saved/ and defined in
// saved/fields.cpp. Change them, then save:
//
//   Database::Gold -= price;
//   Database::Save(true);
namespace Korvan::Database {

// The server has answered a load in this run. Uploads are refused before that.
inline bool ServerDataParsed = false;
// The server's copy has replaced the local one in this run.
inline bool Conflict = false;

// The time of the last save, and the save number: of two copies, the one with the higher number wins.
extern const Saved<DateTime> LocalKayitTarihi;
extern const Saved<int> LocalKayitVersiyon;

// Flushes the store, once the app has started.
void Save(bool raiseSaveNumber);
// Sends the server what is about to be lost, then clears all preferences, the device's settings too.
void Reset(std::string_view askedBy);
// Raises the events of the balances and the experience, as when the store was cleared under the screens.
void AnnounceBalances();

// The JSON form of every saved field.
std::string GameData();
// Writes the fields that the text names, through their rules, and doesn't save. A text that is no
// object, or holds a value that doesn't fit, changes nothing and gives false.
bool ApplyGameData(std::string_view gameData);

}  // namespace Korvan::Database
