#pragma once

#include "engine/core/component.h"

namespace Korvan {

// Brings a taken item back: once its body has been switched off for `delay` seconds, it tells `onRespawn`,
// whose listeners may choose it another place, and shows the body again at its start position.
class ItemRespawner : public Component {
 public:
  static void Describe(Type<ItemRespawner>& type);

  // Now, at the start position.
  void Respawn();

  void Start() override;
  void Update() override;

  Vec3 startPosition{0};
  float delay = 10;
  Ref<Object> body;
  Event<Ref<Object>> onRespawn;

 private:
  // Since the body went; negative while it is there.
  double takenAt = -1;
  bool hasStart = false;
};

}  // namespace Korvan
