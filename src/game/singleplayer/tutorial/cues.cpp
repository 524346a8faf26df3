#include "game/singleplayer/tutorial/cues.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/shell/events/game_event.h"

namespace Korvan {
namespace {

// In canvas units.
constexpr float kNudge = 14;
constexpr float kNudgesASecond = 1.5f;
// Shares of the half screen: an objective beyond the first is out of sight, and the arrow stays on the second.
constexpr Vec2 kInSight{0.9f, 0.8f}, kRim{0.55f, 0.45f};

std::vector<Ref<Objective>> objectives;

bool IsPlayer(const Collider& collider) { return collider.Self().Root()->tag == "Player"; }

}  // namespace

void LevelTrigger::Describe(Type<LevelTrigger>& type) { type.Field("NextPhase", &LevelTrigger::NextPhase); }

void LevelTrigger::OnTriggerEnter(Collider& other) {
  if (IsPlayer(other) && !std::exchange(_invoked, true)) NextPhase();
}

void TutorialDownedTrigger::Describe(Type<TutorialDownedTrigger>& type) {
  type.Field("Event", &TutorialDownedTrigger::event);
}

void TutorialDownedTrigger::OnTriggerEnter(Collider& other) {
  if (IsPlayer(other)) event->Raise();
}

void TutorialDownedTrigger::OnTriggerExit(Collider& other) {
  if (const Ref<Object> button = IsPlayer(other) ? FindObject("ReviveButton") : nullptr) button->SetActive(false);
}

Ref<Objective> Objective::Nearest(Vec3 point) {
  const auto distance = [&](const Ref<Objective>& each) { return glm::distance(each->Self().Position(), point); };
  return objectives.empty() ? nullptr : std::ranges::min(objectives, {}, distance);
}

void Objective::OnEnable() { objectives.emplace_back(this); }

void Objective::OnDisable() { std::erase(objectives, Ref<Objective>(this)); }

void TutorialArrow::Describe(Type<TutorialArrow>& type) {
  using Self = TutorialArrow;
  KORVAN_FIELD_LIST(type, arrow, control, pointing)
}

void TutorialArrow::LateUpdate() { control.empty() ? PointAtObjective() : PointAtControl(); }

void TutorialArrow::PointAtControl() {
  if (const Ref<Object> found = target ? nullptr : FindObject(control)) target = found->Get<Rect>();
  arrow->SetActive(target && target->Self().IsActive());
  if (!target) return;
  const auto corners = target->WorldCorners();
  const Vec2 middle = Vec2(corners[0] + corners[2]) / 2.f, half = Vec2(corners[2]) - middle;
  const Vec2 direction = glm::normalize(pointing);
  Point(middle - direction * half, direction);
}

void TutorialArrow::PointAtObjective() {
  const Ref<Camera> camera = Camera::Main();
  const Ref<Objective> objective = camera ? Objective::Nearest(camera->Self().Position()) : nullptr;
  arrow->SetActive(static_cast<bool>(objective));
  if (!objective) return;

  const Vec3 place = objective->Self().Position(), seen = camera->WorldToScreen(place);
  const Vec2 half = camera->PixelSize() / 2.f;
  if (seen.z > 0 && glm::all(glm::lessThan(glm::abs(Vec2(seen) - half), half * kInSight)))
    return Point(seen, {0, -1});
  // As on a compass, but never straight down, which would say "here".
  const Vec3 way = camera->Self().ToLocal(place);
  const float bearing = std::clamp(std::atan2(way.x, way.z), -kPi / 2, kPi / 2);
  const Vec2 direction{std::sin(bearing), std::cos(bearing)};
  Point(half + direction * half * kRim, direction);
}

void TutorialArrow::Point(Vec2 tip, Vec2 direction) {
  const auto swing = static_cast<float>(std::abs(std::sin(Time::Now() * kNudgesASecond * glm::pi<double>())));
  arrow->SetPosition(Vec3(tip - direction * swing * kNudge * Canvas::ScaleFactor(), 0));
  arrow->SetLocalRotation(Euler({0, 0, glm::degrees(std::atan2(direction.x, -direction.y))}));
}

void Instructions::Describe(Type<Instructions>& type) { type.Operation("End", &Instructions::End); }

}  // namespace Korvan
