/*
 * Feeds the animator from the character's pose each frame, so the figure of a remote copy is
 * driven in the same way as a local one. Footstep sounds only on the ground.
 */
#include "services/controller/movement/animator_monitor.h"

#include <algorithm>

#include "engine/animation/animator.h"

namespace Korvan {

void AnimatorMonitor::Describe(Type<AnimatorMonitor>& type) {
  type.Field("footstep", &AnimatorMonitor::footstep).Operation("Footstep", &AnimatorMonitor::Footstep);
}

void AnimatorMonitor::Update() {
  Animator* animator = locomotion->animator.Get();
  if (!animator) return;
  const CharacterPose pose = locomotion->Pose();
  // Turns the velocity from world to body axes: facing yaw 90 and running along x at 5 gives moveZ
  // 5.
  const Vec3 velocity = Euler({0, -pose.yaw, 0}) * pose.velocity;
  animator->SetFloat("moveX", velocity.x);
  animator->SetFloat("moveZ", velocity.z);
  animator->SetBool("grounded", pose.grounded);
  animator->SetBool("aim", locomotion->IsWeaponRaised());
  animator->SetFloat("aimPitch", pose.look.y);
  // Someone who runs towards the camera stops looking where it points, rather than wring their neck.
  const float aside = DeltaAngle(pose.yaw, pose.look.x);
  // The turn is cut off at 60 degrees, and fades from full at 70 aside to none at 130: at 100 it
  // is 60 * 0.5 = 30.
  animator->SetFloat("aimYaw", std::clamp(aside, -60.f, 60.f) * InverseLerp(130, 70, std::abs(aside)));
}

void AnimatorMonitor::Footstep() {
  if (locomotion && locomotion->IsGrounded()) footstep.Play(Self().Position());
}

}  // namespace Korvan
