/*
 * Guides the player to quest goals and animates eye-catching objects. Each frame the pointer picks
 * a goal within reach of the own character, converts its place to an offset from the screen's
 * middle, and pulls that offset back to an ellipse if it lies outside. Hover works on its own,
 * from the pose stored at creation.
 */
#include "game/singleplayer/quests/markers.h"

#include <tuple>

#include "engine/render/camera.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "game/singleplayer/quests/quest.h"

namespace Korvan {
namespace {

// The ellipse that the pointer keeps within, clear of the HUD's corners, as shares of the screen.
constexpr Vec2 kRim{0.33f, 0.26f};

const QuestGoal* BestGoal(Vec3 from) {
  const auto distanceTo = [from](const QuestGoal* goal) {
    return glm::distance(from, goal->Self().Position());
  };
  // Tuples compare reach first and distance second. At 20 m from a goal of reach 30 and 5 m from
  // one of reach 1000, the first wins.
  const auto rank = [&](const QuestGoal* goal) { return std::tuple(goal->reach, distanceTo(goal)); };
  const QuestGoal* best = nullptr;
  for (const QuestGoal* goal : QuestGoal::All()) {
    if (distanceTo(goal) <= goal->reach && (!best || rank(goal) < rank(best))) best = goal;
  }
  return best;
}

// From the middle of the screen, in shares of it. What is behind the camera lies far out, to the side and
// below.
Vec2 ScreenOffsetOf(Vec3 point, const Camera& camera) {
  const Vec3 seen = camera.WorldToViewport(point);
  // Viewport coordinates run from 0 to 1, so subtracting a half puts the origin in the middle.
  if (seen.z > camera.nearClip) return Vec2(seen) - 0.5f;
  const Vec3 local = camera.Self().ToLocal(point);
  // The clamp keeps the vertical part negative and the vector longer than zero, so it can be
  // normalised. A length of 1 lies outside the ellipse in every direction.
  return glm::normalize(Vec2(local.x, std::min(local.z, -0.01f)));
}

}  // namespace

void QuestPointer::Describe(Type<QuestPointer>& type) {
  using Self = QuestPointer;
  KORVAN_FIELD_LIST(type, pointer, arrow, distanceText, pin)
}

void QuestPointer::LateUpdate() {
  const Ref<Object> character = OwnCharacter();
  const QuestGoal* goal = IsOwnCharacterUp() ? BestGoal(character->Position()) : nullptr;
  const Ref<Camera> camera = goal ? Camera::Main() : nullptr;
  // A missing or downed character, no goal in reach and no main camera all end here.
  if (!camera) {
    if (pin) pin->Self().SetActive(false);
    return pointer->SetActive(false);
  }

  const float distance = glm::distance(character->Position(), goal->Self().Position());
  const Vec2 offset = ScreenOffsetOf(goal->Self().Position(), *camera);
  // Above 1 the goal is outside the ellipse. An offset of (0.5, 0) gives about 1.52, and dividing
  // by that brings it back to (0.33, 0).
  const float outwards = glm::length(offset / kRim);
  const bool onRim = outwards > 1;
  pointer->SetActive(onRim || distance > goal->obvious);

  // The size turns shares of the screen into the rectangle's own units.
  const Vec2 place = (onRim ? offset / outwards : offset) * Get<Rect>()->Size();
  pointer->Get<Rect>()->SetAnchoredPosition(place);
  if (pin) {
    pin->Self().SetActive(!onRim);
    pin->SetAnchoredPosition(place);
  }
  arrow->SetActive(onRim);
  // A goal to the right gives 0 degrees, one straight above gives 90.
  arrow->SetLocalRotation(Euler({0, 0, glm::degrees(std::atan2(place.y, place.x))}));
  distanceText->SetText(fmt::format("{} m", RoundToInt(distance)));
}

void Hover::OnCreate() {
  restingPosition = Self().LocalPosition();
  restingRotation = Self().LocalRotation();
}

void Hover::Update() {
  age += Time::Delta();
  // One full wave takes `seconds`, which must not be 0. With 1.6, the peak comes after 0.4
  // seconds.
  const float wave = std::sin(2 * kPi * age / seconds);
  // Each frame is worked out from the resting pose, so errors don't add up.
  Self().SetLocalPosition(restingPosition + kUp * (bob * wave));
  Self().SetLocalRotation(Euler({0, spin * age + sway * wave, 0}) * restingRotation);
}

}  // namespace Korvan
