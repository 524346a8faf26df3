/*
 * Moves a body's solid colliders to the corpse layer and later restores each one's own layer.
 */
#include "services/controller/health/corpse.h"

#include "engine/physics/physics.h"

namespace Korvan {

void Corpse::Fall(const Object& body) {
  for (const Ref<Collider>& collider : body.GetAllInChildren<Collider>()) {
    Object& object = collider->Self();
    // An object already moved is skipped, or its corpse layer would be recorded as its living one.
    if (collider->isTrigger || object.layer == Layers::kCorpse) continue;
    livingLayers.emplace_back(object, std::exchange(object.layer, Layers::kCorpse));
  }
}

void Corpse::Rise() {
  for (const auto& [object, layer] : livingLayers) {
    if (object) object->layer = layer;
  }
  livingLayers.clear();
}

}  // namespace Korvan
