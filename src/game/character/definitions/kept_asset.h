#pragma once

#include "engine/content/resources.h"
#include "engine/core/world.h"

namespace Korvan {

// Holds the one asset of a type from its first use until the game ends, whatever scene loads release.
template <class T>
class KeptAsset {
 public:
  static const Shared<T>& Load(std::string_view name) {
    if (!asset) {
      asset = Resources::Require<T>(name);
      World::At(World::QuitStage::ReleaseResources).Add(*asset, [] { asset.reset(); });
    }
    return asset;
  }
  // Null before the first use.
  static const Shared<T>& Held() { return asset; }

 private:
  static inline Shared<T> asset;
};

}  // namespace Korvan
