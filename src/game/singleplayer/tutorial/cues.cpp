/*
 * Contains the cues that lead a player through a tutorial: triggers that react to the player's
 * collider, and an arrow that follows a control on the screen.
 */
#include "game/singleplayer/tutorial/cues.h"

#include <cmath>

#include "engine/ui/canvas.h"
#include "game/shell/events/game_event.h"

namespace Korvan {
namespace {

// In canvas units.
constexpr float kNudge = 14;
// The absolute sine swings out 1.5 times a second at this value.
constexpr float kNudgesASecond = 1.5f;

bool IsPlayer(const Collider& collider) { return collider.Self().Root()->tag == "Player"; }

}  // namespace

void LevelTrigger::Describe(Type<LevelTrigger>& type) { type.Field("NextPhase", &LevelTrigger::NextPhase); }

void LevelTrigger::OnTriggerEnter(Collider& other) {
  // The flag is set just for the player, so another collider entering first does not use up the
  // single firing.
  if (IsPlayer(other) && !std::exchange(_invoked, true)) NextPhase();
}

void TutorialDownedTrigger::Describe(Type<TutorialDownedTrigger>& type) {
  type.Field("Event", &TutorialDownedTrigger::event);
}

void TutorialDownedTrigger::OnTriggerEnter(Collider& other) {
  if (IsPlayer(other)) event->Raise();
}

void TutorialDownedTrigger::OnTriggerExit(Collider& other) {
  if (const Ref<Object> button = IsPlayer(other) ? FindObject("ReviveButton") : nullptr)
    button->SetActive(false);
}

void TutorialArrow::LateUpdate() {
  // Searched for each frame until the control exists, then kept.
  if (const Ref<Object> found = target ? nullptr : FindObject(control)) target = found->Get<Rect>();
  if (!target) return;
  const auto corners = target->WorldCorners();
  const Vec2 middle = Vec2(corners[0] + corners[2]) / 2.f, half = Vec2(corners[2]) - middle;
  const Vec2 direction = glm::normalize(pointing);
  const auto swing = static_cast<float>(std::abs(std::sin(Time::Now() * kNudgesASecond * kPi)));
  // The arrow rests at the control's edge on the side it points from: with (0, -1) it sits above.
  Self().SetPosition(Vec3(middle - direction * (half + swing * kNudge * Canvas::ScaleFactor()), 0));
  // Pointing down gives atan2(0, 1), no turn, while pointing right gives atan2(1, 0), 90 degrees.
  Self().SetLocalRotation(Euler({0, 0, glm::degrees(std::atan2(direction.x, -direction.y))}));
}

void Instructions::Describe(Type<Instructions>& type) { type.Operation("End", &Instructions::End); }

}  // namespace Korvan
