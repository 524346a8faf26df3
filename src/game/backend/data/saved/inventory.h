#pragma once

#include <string>

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "game/backend/data/saved_records.h"
#include "game/backend/data/stored.h"

// The characters the player owns, their energy, and the things they use up.
namespace Korvan::Database {

// Raised as the metal parts change.
inline Event<CharacterUsableItemType> ChangedUsableItemEvent;

extern const Saved<std::string> CurrentCharacter;
extern const Saved<Korvan::CharacterInfos> CharacterInfos;
extern const Saved<CharacterEnergyInfoDictionary> CharacterEnergyInfo;
extern const Saved<DateTime> LastDay;
// None of these goes below 0.
extern const Saved<int> LockPick, CharacterMedicine, CharacterAdrenaline, CharacterFood, CharacterMetalPart;

}  // namespace Korvan::Database
