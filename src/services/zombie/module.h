#pragma once

namespace Korvan {

// Registers the parts of a zombie's brain.
void InstallZombie();

}  // namespace Korvan
