#pragma once

#include <string>

namespace Korvan {

// The checkout that this program was built from.
std::string ProjectFolder();
// Mounts content/ and what the build generated from it (build/<preset>/content/).
void MountGameContent();

}  // namespace Korvan
