#pragma once

namespace Korvan {

// Registers the colliders and bodies, and hooks the simulation into the fixed step.
void InstallPhysics();

}  // namespace Korvan
