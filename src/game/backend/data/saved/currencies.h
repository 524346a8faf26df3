#pragma once

#include "engine/core/event.h"
#include "game/backend/data/stored.h"

// What the player spends. Every write raises its event, and a gain adds to the lifetime count.
namespace Korvan::Database {

inline Event<> CashChanged, GoldChanged;

extern const Saved<int> Gold, Cash;
// From the amount held at the first gain on.
extern const Saved<int> TotalEarnedCash, TotalEarnedGold;

}  // namespace Korvan::Database
