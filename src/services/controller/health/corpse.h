#pragma once

#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace Korvan {

// Keeps a body's solid colliders on the corpse layer, where they stop nothing.
class Corpse {
 public:
  void Fall(const Object& body);
  void Rise();

 private:
  std::vector<std::pair<Ref<Object>, int>> livingLayers;
};

}  // namespace Korvan
