#pragma once

#include <string>
#include <vector>

namespace Korvan {

// Hooks scene and resource loading into the frame.
void InstallContent();

// Loads every mounted file and builds every scene and template without waking anything. Gives one line
// for each file that is broken.
std::vector<std::string> CheckContent();

}  // namespace Korvan
