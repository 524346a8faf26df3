/*
 * Plays the part of a person at the controls by injecting mouse and key input. Each call starts
 * from the character under the camera, and aiming turns the angle still to go into a mouse
 * movement. ShootAt does this once a frame and keeps the trigger's state in the caller's optional.
 */
#include "drive/hands.h"

#include "drive/command.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "services/controller/camera/camera_controller.h"
#include "services/controller/input/locomotion_handler.h"

namespace Korvan::Drive {

Ref<Locomotion> Player() {
  const Ref<CameraController> camera = CameraController::Current();
  if (!camera || !camera->Character()) Refuse("the camera follows no character");
  return camera->Character()->Get<Locomotion>();
}

Vec3 MiddleOf(const Ref<Object>& target) {
  if (!target) Refuse("the target is gone");
  const Ref<Collider> collider = target->GetInChildren<Collider>();
  return collider ? collider->WorldCenter() : target->Position();
}

float TurnTowards(Vec3 direction) {
  if (!Input::CursorCaptured()) Refuse("the cursor is free, so the mouse does not look");
  const Ref<Locomotion> player = Player();
  const Ref<PlayerInput> input = player->Get<PlayerInput>();
  // Yaw runs from +z towards +x, and pitch is positive downwards: (1, 0, 0) gives (90, 0), and (0,
  // 1, 0) gives a pitch of -90.
  const Vec2 wanted = glm::degrees(Vec2(std::atan2(direction.x, direction.z),
                                        std::atan2(-direction.y, std::hypot(direction.x, direction.z))));
  const Vec2 off{DeltaAngle(player->Look().x, wanted.x), wanted.y - player->Look().y};
  const Vec2 degreesAPixel = input->lookSensitivity * input->lookSensitivityMultiplier *
                             PlayerInput::kMouseDegrees *
                             (player->IsAiming() ? LocomotionHandler::kAimingTurn : 1);
  Input::Inject(Input::Look{off / degreesAPixel});
  return glm::length(off);
}

void ShootAt(const Ref<Object>& target, std::optional<HeldKey>& trigger, float degrees) {
  const bool onTarget = target && TurnTowards(MiddleOf(target) - Player()->AimOrigin()) < degrees;
  // A trigger that is already held makes this false, so staying on target alternates between press
  // and release.
  Hold(trigger, Key::MouseLeft, onTarget && !trigger);
}

}  // namespace Korvan::Drive
