#pragma once

namespace Korvan {

// Installs every folder of the game. Further calls do nothing.
void InstallModules();

}  // namespace Korvan
