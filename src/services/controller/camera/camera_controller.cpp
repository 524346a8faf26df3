/*
 * Places a third-person camera after the character has moved. Each LateUpdate eases the view's
 * numbers, finds the head, then sweeps spheres from waist to head, head to shoulder and head to
 * camera, shortening each way where scenery blocks it. The settled flag links the steps: while it
 * is false every eased value jumps straight to its goal, as after a teleport or a new character.
 * The same frame hands the aim origin to Locomotion and tells PerspectiveMonitor whether to hide
 * the figure.
 */
#include "services/controller/camera/camera_controller.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "services/controller/easing.h"
#include "services/controller/scene_events.h"

namespace Korvan {
namespace {

// More than the way from the camera to a corner of its near plane, on the widest screen.
constexpr float kClearance = 0.22f;
// A height at which the character's own capsule keeps all walls away.
constexpr float kWaist = Motor::kStepHeight + Motor::kRadius;
constexpr float kTooClose = 0.55f;
// A longer way in one frame is a teleport.
constexpr float kLongestMove = 3;

}  // namespace

void CameraController::Describe(Type<CameraController>& type) {
  type.Field("character", &CameraController::character)
      .Field("anchor", &CameraController::anchor)
      .Field("usual", &CameraController::usual)
      .Field("aiming", &CameraController::aiming);
}

void CameraController::Start() {
  camera = Get<Camera>();
  // A character set by content has no locomotion yet; one that SetCharacter has already taken is
  // not announced twice.
  if (character && !locomotion) SetCharacter(character);
}

void CameraController::SetCharacter(Ref<Object> value) {
  anchor = character = value;
  // Without a locomotion, LateUpdate does nothing.
  locomotion = value ? value->Get<Locomotion>() : nullptr;
  settled = false;
  current = this;
  Events::OnCameraAttachCharacter(character);
}

const CameraView& CameraController::View() const {
  return locomotion && locomotion->IsAiming() ? aiming : usual;
}

void CameraController::Shake(Vec3 source, float radius) {
  // Full within the radius, gone at six times it: for a radius of 5, a blast 17.5 away gives 0.5.
  // The max keeps a weaker blast from calming a stronger one.
  shake = std::max(shake, InverseLerp(radius * 6, radius, glm::distance(source, Self().Position())));
}

float CameraController::Ease(float from, float to, float rate) const {
  return settled ? Approach(from, to, rate, Time::Delta()) : to;
}

float CameraController::FreeShare(Vec3 from, Vec3 arm, float before) const {
  const float length = glm::length(arm);
  const auto wall = Physics::SphereCast(from, kClearance, arm, length, {Layers::kScenery, character});
  const float free = wall ? wall->distance / length : 1;
  // On an arm of 3 with a wall at 1.5, free is 0.5 and wins at once over the eased value. When the
  // wall is gone, free is 1 and the eased value, still climbing, is the smaller.
  return std::min(free, Ease(before, free, 5));
}

void CameraController::EaseView() {
  const CameraView& view = View();
  const Vec3 velocity = locomotion->Velocity();
  const float rush = InverseLerp(3, 6, std::hypot(velocity.x, velocity.z));
  eased.distance = Ease(eased.distance, view.distance, 14);
  eased.shoulder = Ease(eased.shoulder, view.shoulder, 14);
  eased.fieldOfView = Ease(eased.fieldOfView, view.fieldOfView + rush * 6, 12);
  shake = Ease(shake, 0, 5);
}

// Level movement is followed exactly, so that aiming never lags. Steps, jumps and crouches are softened.
Vec3 CameraController::Head() {
  const Vec3 feet = anchor->Position();
  const float wanted = feet.y + std::max(locomotion->Height() + 0.05f, 1.2f);
  // However far the easing lags, the head stays above the waist, where the sweep starts, and at
  // most 1 above its goal.
  headHeight = std::clamp(Ease(headHeight, wanted, 12), feet.y + kWaist, wanted + 1);
  const Vec3 waist = feet + kUp * kWaist, rise = kUp * (headHeight - waist.y);
  freeRise = FreeShare(waist, rise, freeRise);
  return waist + rise * freeRise;
}

void CameraController::LateUpdate() {
  if (!locomotion || !anchor) return;
  // Compares with last frame's position and stores the new one in the same step. It must precede
  // EaseView, which already depends on settled.
  if (glm::distance(std::exchange(lastAnchor, anchor->Position()), anchor->Position()) > kLongestMove)
    settled = false;
  EaseView();

  const Quat look = locomotion->LookRotation();
  const Vec3 head = Head();
  Vec3 side = look * kRight * eased.shoulder;
  freeShoulder = FreeShare(head, side, freeShoulder);
  // The arm is built from the shortened side, so a wall at the shoulder also pulls the camera's
  // end point in.
  side *= freeShoulder;
  const Vec3 arm = side - look * kForward * eased.distance;
  freeDistance = FreeShare(head, arm, freeDistance);
  // Only now, since everything above had to jump together in an unsettled frame.
  settled = true;

  const float wobble = shake * static_cast<float>(std::sin(Time::Now() * 45));
  Self().SetPosition(head + arm * freeDistance);
  // A roll about the view axis, like the change of field of view, leaves the centre of the picture
  // where it was.
  Self().SetRotation(look * Euler({0, 0, wobble * 2}));
  if (camera) camera->fieldOfView = eased.fieldOfView + wobble;
  // The camera's position without the part behind the head: still on its line of sight, but level
  // with the character, so nothing between camera and character is aimed at.
  locomotion->SetAimOrigin(head + side * freeDistance);
  if (const auto monitor = character->Get<PerspectiveMonitor>()) {
    // With the usual view's arm of about 3.08, this begins at a free share of about 0.18.
    monitor->SetTooClose(monitor->Enabled() && glm::length(arm) * freeDistance < kTooClose);
  }
}

void CameraController::OnDisable() {
  // LateUpdate no longer runs to show the figure again.
  if (const auto monitor = character ? character->Get<PerspectiveMonitor>() : nullptr)
    monitor->SetTooClose(false);
}

void PerspectiveMonitor::Describe(Type<PerspectiveMonitor>& type) {
  type.Field("figure", &PerspectiveMonitor::figure);
}

void PerspectiveMonitor::SetTooClose(bool value) {
  // A non-empty list means that the figure is hidden, so repeated calls with the same value cost
  // nothing.
  if (value == !hidden.empty() || !figure) return;
  if (value) {
    for (const Ref<MeshRenderer>& renderer : figure->GetAllInChildren<MeshRenderer>())
      hidden.emplace_back(renderer);
  }
  // Works from the list, not the figure's present children, so what was switched off is what comes
  // back; a renderer destroyed meanwhile is skipped.
  for (const Ref<Component>& renderer : hidden) {
    if (renderer) renderer->SetEnabled(!value);
  }
  if (!value) hidden.clear();
}

}  // namespace Korvan
