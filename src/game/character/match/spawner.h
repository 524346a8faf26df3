#pragma once

#include "engine/core/component.h"

namespace Korvan {

// Puts the current character here as the scene starts, for a map that is played alone.
class CharacterSpawner : public Component {
 public:
  static void Spawn(const std::string& key, const Object& place);

  void Start() override;
};

}  // namespace Korvan
