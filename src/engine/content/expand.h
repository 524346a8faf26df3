#pragma once

#include <string_view>
#include <vector>

#include "engine/content/index.h"

// Resolves `use`, `repeat`, `when` and $names, which docs/content.md describes. Everything throws DataError.
namespace Korvan {

Json Expand(const Json& written);
// With its parameters at their defaults.
Json Expand(const Index::File& file);
bool HasRequiredParameter(const Json& written);

// The variables of each round of a map's `repeat`.
std::vector<Json::Map> RowsOf(const Json& repeating);

// Merges a theme file into the constants; each of its entries sees those before it.
void AddConstants(Json& constants, const Json& written);
// By a dotted name.
const Json* FindConstant(std::string_view name);

}  // namespace Korvan
