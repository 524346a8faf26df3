#pragma once

#include "services/controller/items/item.h"

namespace Korvan {

// A grenade: lobbed so that it comes down under the crosshair. It is its own ammunition. Its `damage` is that
// of being struck by it; the blast is the projectile's.
class ThrowableItem : public UsableItem {
 public:
  static void Describe(Type<ThrowableItem>& type);

  void RemoveLoadedRounds() override;
  bool HasAmmunition() const override;

  float range = 24;

 private:
  float Reach() const override { return range; }
  void Perform(Vec3 target, bool forReal) override;
  Routine Throw(Vec3 target, bool forReal);

  // An inactive child, which each throw copies.
  Ref<Object> projectile;
};

}  // namespace Korvan
