#pragma once

namespace Korvan {

// From now on an interrupt, a termination or a closed terminal ends the game in its own way, with its saves.
void CatchQuitSignals();
// The game or a signal has asked to quit.
bool ShouldQuit();

}  // namespace Korvan
