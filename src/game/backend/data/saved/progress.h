#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/ordered_map.h"
#include "game/backend/data/stored.h"
#include "services/device/protected.h"

// How far the player has come: experience, rank, levels and the tutorial.
namespace Korvan::Database {

inline Event<> XpChanged, RankPointChanged;

extern const Saved<int> Xp, RankPoint, PrevLevel;
extern const Saved<int> PlayerRankedMatches, PlayerPlacementDone;
extern const Saved<int> TutorialCompleted, TutorialLevelIndex;
extern const Saved<int> LevelsUnlocked, SecureAreaPassedLevel, AttackAreaPassedLevel;
// Games started, by level.
extern const Saved<OrderedMap<std::string, Protected<int>>> SinglePlayerLevelGameCount;

}  // namespace Korvan::Database
