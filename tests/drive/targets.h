#pragma once

#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace Korvan::Drive {

// The objects whose path is this one or, without a leading slash, ends in it: "Options/Close".
std::vector<Ref<Object>> ObjectsAt(std::string_view path);
// The first of those, an active one if there is any. Refuses the command when there is none.
Ref<Object> RequireObject(std::string_view path);

}  // namespace Korvan::Drive
