#pragma once

#include "engine/core/life.h"

namespace Korvan {

// Makes the objects of an expanded node, or list of nodes, as roots of the draft, and fills their fields.
// Throws DataError.
void BuildObjects(const Json& nodes, Draft& draft);

// Whether an expanded document describes an object, rather than being a table or some other fragment.
bool IsObject(const Json& document);

// The roots of an expanded scene file.
const Json& SceneObjects(const Json& document);

}  // namespace Korvan
