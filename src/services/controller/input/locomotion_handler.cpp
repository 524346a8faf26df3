/*
 * Once a frame, in the Interact phase, reads the player's commands and passes them first to the
 * body and then to the hands. A remote character is left before anything is read, so its
 * PlayerInput never takes the cursor.
 */
#include "services/controller/input/locomotion_handler.h"

#include "engine/core/world.h"
#include "services/controller/items/item_abilities.h"
#include "services/controller/movement/abilities.h"

namespace Korvan {
namespace {

constexpr float kEarlySeconds = 0.15f;

}  // namespace

void LocomotionHandler::OnEnable() {
  locomotion = Get<Locomotion>();
  input = Get<PlayerInput>();
  // After the UI, whose listener came first, so that a touch acts in its own frame.
  World::At(World::Phase::Interact).Add(this, &LocomotionHandler::Drive);
}

void LocomotionHandler::OnDisable() { World::At(World::Phase::Interact).Remove(this); }

void LocomotionHandler::Drive() {
  if (locomotion->IsRemote()) return;
  const bool inControl = Time::Scale() > 0 && !locomotion->AnyActive(&Ability::blocksInput);
  // Read also runs without control, because it is what updates the cursor.
  const Commands commands = input->Read(inControl);
  // Even while paused, or the aim would stick.
  if (commands.aimReleased) Get<AimAbility>()->TryStop();
  if (!inControl) return;
  DriveBody(commands);
  DriveHands(commands);
}

void LocomotionHandler::DriveBody(const Commands& commands) {
  locomotion->Turn(commands.look * (locomotion->IsAiming() ? kAimingTurn : 1));
  locomotion->Move(commands.move);
  if (commands.crouch) Get<HeightChangeAbility>()->Toggle();
  if (commands.jump) jumpUntil = Time::Now() + kEarlySeconds;
  // A press at 10.00 is tried each frame until 10.15. A jump that starts ends the wait, so one
  // press does not give two jumps.
  if (Time::Now() <= jumpUntil && Get<JumpAbility>()->TryStart()) jumpUntil = -1;
}

void LocomotionHandler::DriveHands(const Commands& commands) {
  if (commands.aimToggled) Get<AimAbility>()->Toggle();
  if (commands.aimPressed) Get<AimAbility>()->TryStart();
  if (commands.reload) Get<ReloadAbility>()->TryStart();
  if (commands.firePressed) fireUntil = Time::Now() + kEarlySeconds;
  // Held fire pulls every frame. A short tap goes on pulling for its 0.15 seconds, until a pull
  // succeeds.
  if ((commands.fire || Time::Now() <= fireUntil) && Get<UseAbility>()->Pull()) fireUntil = -1;
}

}  // namespace Korvan
