#pragma once

#include "services/controller/health/corpse.h"
#include "services/controller/movement/ability.h"

namespace Korvan {

// Sprinting. Crouching and aiming slow it to a walk without stopping it.
class SpeedChangeAbility : public Ability {
 public:
  static constexpr float kMetresASecond = 5.5f;
  static void Describe(Type<SpeedChangeAbility>& type);

  void Wake() override;

  // The run stat.
  float multiplier = 1;

 private:
  // For a scene in which nothing else answers the joystick's sprint event.
  bool followsSprintEvent = false;
};

// Crouching. It won't stop under a low ceiling.
class HeightChangeAbility : public Ability {
  bool CanStop() const override;
};

// Active from the take-off to the landing.
class JumpAbility : public Ability {
 public:
  static constexpr float kMetresASecond = 22;
  static void Describe(Type<JumpAbility>& type);

  void Update() override;

  // The jump stat.
  float force = 0.21f;

 private:
  bool CanStart() const override;
  void OnStarted() override;
};

// Ends only by force, as a respawn does. Meanwhile the body stops neither shots nor people.
class DieAbility : public Ability {
  bool CanStop() const override { return false; }
  void OnStarted() override { corpse.Fall(Self()); }
  void OnStopped() override { corpse.Rise(); }

  Corpse corpse;
};

}  // namespace Korvan
