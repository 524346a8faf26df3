#pragma once

namespace Korvan {

// Flushes the preferences when the game quits.
void InstallDevice();

}  // namespace Korvan
