#pragma once

#include <string>
#include <vector>

namespace Korvan {

// Adds the loaders of text files, and releases every asset at quit.
void InstallContent();

// Loads every mounted file and builds every scene and template without waking anything. Gives one line
// for each file that is broken.
std::vector<std::string> CheckContent();

}  // namespace Korvan
