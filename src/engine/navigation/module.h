#pragma once

namespace Korvan {

// Registers the surface and the agent, and moves the agents after each update.
void InstallNavigation();

}  // namespace Korvan
