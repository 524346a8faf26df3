#pragma once

#include <string>
#include <string_view>

#include "engine/core/describe.h"
#include "game/character/match/game_mode.h"

namespace Korvan {

// The career's two series: secure the area, and capture it.
enum class LevelType { secure, attack };
KORVAN_ENUM(LevelType, secure, attack)

// Which level is played, which are open, and the way into one.
namespace Career {

// The preference "CurrentLevel". A map reads it, with the mode, to know what it is to be.
int CurrentLevel(int fallback = 0);
void Select(GameMode mode, int level);
// The series of the current scene.
LevelType CurrentSeries();

int LastLevel(LevelType series);
// The highest level that may be played. It is one past the last once that is won.
int PassedLevel(LevelType series);
// Never closes a level.
void OpenLevel(LevelType series, int level);

// The energy gate, which opens its popup when it is shut.
bool HasEnergy();
// Selects the level and leaves for its scene. It does not ask the gate.
void Play(LevelType series, int level);
// By way of the loading screen.
void GoTo(const std::string& scene);

}  // namespace Career
}  // namespace Korvan
