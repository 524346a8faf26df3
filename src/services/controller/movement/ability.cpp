/*
 * Decides when an ability may start or stop, and carries out the change. TryStart and TryStop do
 * the checks, and SetActive does the work: cue, then Locomotion, then the subclass's hook.
 * Locomotion calls SetActive directly on a remote copy, so the checks don't apply there.
 */
#include "services/controller/movement/ability.h"

#include "services/controller/movement/locomotion.h"

namespace Korvan {

void Ability::Describe(Type<Ability>& type) {
  type.Field("stateName", &Ability::stateName)
      .Field("priority", &Ability::priority)
      .Field("startCue", &Ability::startCue)
      .Field("stopCue", &Ability::stopCue)
      .Field("pose", &Ability::pose)
      .Field("speed", &Ability::speed)
      .Field("height", &Ability::height)
      .Field("blocksInput", &Ability::blocksInput)
      .Field("putsWeaponAway", &Ability::putsWeaponAway);
}

Locomotion& Ability::Character() const {
  if (!locomotion) locomotion = Get<Locomotion>();
  return *locomotion;
}

bool Ability::IsRunningHere() const { return active && !Character().IsRemote(); }

bool Ability::IsOutranked() const {
  // Only a strictly higher priority blocks, so abilities of equal priority can run together.
  for (const Ref<Ability>& other : Character().Abilities()) {
    if (other->active && other->priority > priority) return true;
  }
  return false;
}

bool Ability::TryStart(bool ignorePriority, bool ignoreStartCheck) {
  if (active || !Enabled() || (!ignorePriority && IsOutranked()) || (!ignoreStartCheck && !CanStart()))
    return false;
  for (const Ref<Ability>& other : Character().Abilities()) {
    // Forced, so CanStop isn't asked: starting at priority 2 ends even a crouch of priority 1
    // under a low ceiling.
    if (other->priority < priority) other->TryStop(true);
  }
  SetActive(true);
  return true;
}

bool Ability::TryStop(bool forced) {
  if (!active || (!forced && !CanStop())) return false;
  SetActive(false);
  return true;
}

void Ability::Toggle() {
  // If an active ability refuses to stop, TryStart refuses too, and it stays active.
  if (!TryStop()) TryStart();
}

void Ability::SetActive(bool value) {
  if (active == value) return;
  active = value;
  if (IsActiveAndEnabled()) (active ? startCue : stopCue).Play(Self().Position());
  // Pose and height are up to date before the hook below runs.
  Character().OnAbilityChanged(*this);
  // A listener may already have changed it back.
  if (active != value) return;
  active ? OnStarted() : OnStopped();
}

}  // namespace Korvan
