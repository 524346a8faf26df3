#pragma once

#include "engine/core/component.h"

namespace Korvan {

class Animator;
class Health;
class NavMeshAgent;

// What the parts of a zombie's brain share: whether it thinks, and whom it is after. The others are
// ZombieDetection, ZombieInitializer and ZombieBehaviors; see docs/zombies.md.
class ZombieSystem : public Component {
 public:
  static void Describe(Type<ZombieSystem>& type);

  void Activate() { activated = true; }
  // Drops the target and stands still.
  void Deactivate();
  // Activated, enabled, alive and on its feet on the navigation mesh.
  bool IsThinking() const;
  bool IsDead() const;

  // Empty while it wanders.
  Ref<Object> CurrentTarget() const { return target; }
  void SetTarget(Ref<Object> value) { target = value; }

  // Makes it a fresh zombie where it stands, but for its health.
  void ResetAI();
  Event<> wasReset;

  void OnCreate() override;

  Ref<Health> health;
  Ref<NavMeshAgent> agent;
  Ref<Animator> animator;

 private:
  bool activated = true;
  Ref<Object> target;
};

// Sees to the body: resets the brain whenever it is shown or healed from death, and takes a corpse out of the
// crowd's way and, in time, out of sight.
class ZombieInitializer : public Component {
 public:
  static void Describe(Type<ZombieInitializer>& type);

  void OnCreate() override;
  void OnEnable() override;
  void Update() override;

 private:
  void Rise();
  void Decay();

  // After this long a corpse sinks into the ground and its object is hidden. 0 leaves it lying.
  float corpseSeconds = 5;
  Ref<ZombieSystem> system;
  bool fallen = false;
  float deadSeconds = 0;
};

}  // namespace Korvan
