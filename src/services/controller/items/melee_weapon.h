#pragma once

#include "services/controller/items/item.h"

namespace Korvan {

// Fists too. A swing hits what stands in an arc ahead.
class MeleeWeapon : public UsableItem {
 public:
  static void Describe(Type<MeleeWeapon>& type);

  // The damage and the hit collider's object, once for each target of a swing. A listener may remove the
  // item.
  Event<float, Ref<Object>> impact;
  // From the character's middle.
  float range = 1.7f;

 private:
  float Reach() const override { return range; }
  void Perform(Vec3 target, bool forReal) override;
  Routine Swing(bool forReal);

  int mostTargets = 2;
  Cue hit;
};

}  // namespace Korvan
