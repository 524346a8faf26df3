/*
 * Holds what sprinting, crouching and jumping add to the common start and stop of an Ability. A
 * jump sets the take-off speed once and leaves the flight to the motor; Update ends it on landing.
 */
#include "services/controller/movement/abilities.h"

#include "services/controller/input/virtual_controls.h"
#include "services/controller/movement/locomotion.h"

namespace Korvan {

void SpeedChangeAbility::Describe(Type<SpeedChangeAbility>& type) {
  type.Base<Ability>()
      .Field("multiplier", &SpeedChangeAbility::multiplier)
      .Field("followsSprintEvent", &SpeedChangeAbility::followsSprintEvent);
}

void SpeedChangeAbility::Wake() {
  if (!followsSprintEvent) return;
  VirtualJoystick::characterSprintEvent.Add(this, [this](bool on) { on ? TryStart() : TryStop(); });
}

bool HeightChangeAbility::CanStop() const { return Character().CanStandUp(); }

void JumpAbility::Describe(Type<JumpAbility>& type) {
  type.Base<Ability>().Field("force", &JumpAbility::force);
}

// A jump ends a crouch, so it needs room to stand as well.
bool JumpAbility::CanStart() const { return Character().CanJump() && Character().CanStandUp(); }

void JumpAbility::OnStarted() {
  if (!IsRunningHere()) return;
  if (const auto crouch = Get<HeightChangeAbility>()) crouch->TryStop();
  // Taking off the present vertical speed makes each jump equal: with the default force it leaves
  // at 0.21 * 22 = 4.62, even when a late jump begins while falling at 2.
  Character().AddVelocity(kUp * (force * kMetresASecond - Character().Velocity().y));
}

void JumpAbility::Update() {
  if (IsRunningHere() && Character().IsGrounded()) TryStop();
}

}  // namespace Korvan
