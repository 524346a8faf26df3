#pragma once

#include <functional>
#include <string>

#include "services/zombie/zombie_system.h"

namespace Korvan {

// Picks a zombie's target: the nearest living object with the tag inside the current radius, walls or not.
class ZombieDetection : public Component {
 public:
  static void Describe(Type<ZombieDetection>& type);

  // Sets the tag, and all three radii to one value.
  void Hunt(std::string tag, float radius);

  void OnCreate() override;
  void Update() override;

  std::string targetTag = "Player";
  // The current radius is the starting one until the zombie has a target or is hurt, and then the expanded
  // one until it has been left in peace for a while.
  float startingRadius = 14;
  float currentRadius = 14;
  float expandedRadius = 40;
  // When set, only what passes is hunted.
  std::function<bool(const Object&)> accepts;

 private:
  void Alert();
  void Look();
  bool IsPrey(const Ref<Object>& candidate) const;

  Ref<ZombieSystem> system;
  double nextLook = 0;
  double calmAt = 0;
};

}  // namespace Korvan
