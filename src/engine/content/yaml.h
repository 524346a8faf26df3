#pragma once

#include <string>
#include <string_view>

#include "engine/core/json.h"

namespace Korvan {

// Every value knows its file and line. A plain scalar becomes a number or a bool only where that keeps its
// text, so "05" and "1.10" still read as written. Throws DataError.
Json ParseYaml(std::string_view text, const std::string& fileName);

// Throws DataError when the file cannot be read.
std::string ReadFile(const std::string& file);

}  // namespace Korvan
