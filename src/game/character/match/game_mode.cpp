/*
 * Stores the mode as a number in the preferences and reads it anew at each call, so a change
 * counts from the next call on.
 */
#include "game/character/match/game_mode.h"

#include "services/device/preferences.h"

namespace Korvan {

GameMode CurrentGameMode() { return static_cast<GameMode>(Preferences::GetInt("GameMode")); }

void SetGameMode(GameMode mode) { Preferences::SetInt("GameMode", static_cast<int>(mode)); }

bool StartsWithoutAmmunition() {
  return CurrentGameMode() == GameMode::Tutorial && Preferences::GetInt("CurrentLevel") == 4;
}

}  // namespace Korvan
