#pragma once

namespace Korvan {

// The preference "GameMode", which the menu sets before it leaves for a map.
enum class GameMode { Offline, Online, Tutorial };

GameMode CurrentGameMode();
void SetGameMode(GameMode mode);
// The fourth tutorial teaches finding ammunition, so it starts without any.
bool StartsWithoutAmmunition();

}  // namespace Korvan
