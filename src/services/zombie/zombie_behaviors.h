#pragma once

#include <optional>

#include "services/controller/effects.h"
#include "services/zombie/zombie_system.h"

namespace Korvan {

class Collider;

// Wanders, chases the system's target and strikes it. What a blow does is left to a subclass.
class ZombieBehaviors : public Component {
 public:
  enum class State { Resting, Wandering, Chasing, Attacking };
  KORVAN_NESTED_ENUM(State, Resting, Wandering, Chasing, Attacking)

  static void Describe(Type<ZombieBehaviors>& type);

  State CurrentState() const { return state; }

  void OnCreate() override;
  void Update() override;
  void OnDisable() override;

  float walkSpeed = 0.9f;
  float chaseSpeed = 2.8f;
  // 0 stands and waits.
  float wanderRadius = 8;
  // From its middle to the target's collider, or to the target itself if it has none.
  float reach = 1.1f;
  // From the start of one attack to that of the next.
  float attackSeconds = 1.4f;

 protected:
  virtual void OnAttackStart() {}
  // The blow has landed.
  virtual void OnMeleeHit(Object& /*target*/) {}

  Ref<ZombieSystem> system;

 private:
  void Enter(State next, float seconds);
  void Roam();
  void Chase(const Ref<Object>& target);
  void StartAttack();
  void Reset();
  void Attack(const Ref<Object>& target);
  Vec3 NearestPointOf(const Ref<Object>& target);
  bool CanStrike(const Ref<Object>& target, float range);

  State state = State::Resting;
  // Until the state ends or, in a chase, the way is planned again.
  float secondsLeft = 0;
  // The middle of its wandering: where it first thought after a reset.
  std::optional<Vec3> home;
  bool blowPending = false;
  // Its own share of the speeds, so that a horde strings out.
  float pace = 1;
  Ref<Object> measured;
  Ref<Collider> targetBody;
};

// A zombie's groans and its snarl as it strikes. It goes by the animation, so it also suits a remote copy.
class ZombieVoice : public Component {
 public:
  static void Describe(Type<ZombieVoice>& type);

  void Wake() override;
  void Update() override;

 private:
  Cue groan, snarl;
  Ref<ZombieSystem> system;
  float untilGroan = 0;
  bool attacking = false;
};

}  // namespace Korvan
