/*
 * Merges the keys, the mouse and the HUD's controls into one Commands value. Desk drops the keys
 * that typing, a free cursor or the HUD rules out, and the state of the HUD's own controls is then
 * added. Drags go through Shape, which shifts its history at each call, so a second Read in a
 * frame would distort the average. The first Read after a disable takes the cursor back, and
 * OnDisable lets it go.
 */
#include "services/controller/input/player_input.h"

#include <algorithm>

#include "engine/input/input.h"
#include "services/controller/input/cursor.h"
#include "services/controller/input/virtual_controls.h"

namespace Korvan {
namespace {

// In canvas units a second: where the exponent changes nothing, and where the acceleration is complete.
constexpr float kUsualDrag = 500, kFastDrag = 2000;

// The keys and the mouse, as far as the HUD lets them through.
class Desk {
 public:
  explicit Desk(const VirtualControls* hud) : hud(hud) {}

  bool Held(ControlAction action, Key key) const { return Input::Held(key) && Counts(action, key); }
  bool Pressed(ControlAction action, Key key) const { return Input::Pressed(key) && Counts(action, key); }

  Vec2 Move() const {
    const auto axis = [](Key plus, Key plusToo, Key minus, Key minusToo) {
      // Opposite keys cancel out, and two keys for the same direction count once: D with Right
      // gives 1, D with A gives 0.
      return static_cast<float>((Input::Held(plus) || Input::Held(plusToo)) -
                                (Input::Held(minus) || Input::Held(minusToo)));
    };
    const Vec2 move{axis(Key::D, Key::Right, Key::A, Key::Left), axis(Key::W, Key::Up, Key::S, Key::Down)};
    // W stands for all the movement keys here, as Counts looks at the key only to tell whether it
    // is a mouse button.
    return move != Vec2(0) && Counts(ControlAction::Move, Key::W) ? move : Vec2(0);
  }

 private:
  bool Counts(ControlAction action, Key key) const {
    // Relies on the mouse buttons coming last in Key. With the cursor free, a click belongs to the
    // UI and must not fire.
    if (Input::TextEntry() || (key >= Key::MouseLeft && !Input::CursorCaptured())) return false;
    return !hud || hud->Allows(action);
  }

  const VirtualControls* hud;
};

}  // namespace

void PlayerInput::Describe(Type<PlayerInput>& type) {
  type.Field("lookSensitivity", &PlayerInput::lookSensitivity)
      .Field("lookSensitivityMultiplier", &PlayerInput::lookSensitivityMultiplier)
      .Field("lookSmoothSteps", &PlayerInput::lookSmoothSteps)
      .Field("lookSmoothWeight", &PlayerInput::lookSmoothWeight)
      .Field("lookSmoothExponent", &PlayerInput::lookSmoothExponent)
      .Field("lookAccelerationThreshold", &PlayerInput::lookAccelerationThreshold);
}

void PlayerInput::OnDisable() {
  // A remote copy's input is switched off without ever having been read.
  if (std::exchange(playing, false)) GameCursor::Release();
  sprinting = false;
}

Commands PlayerInput::Read(bool inControl) {
  using enum ControlAction;
  if (!IsActiveAndEnabled()) return {};
  if (!std::exchange(playing, true)) GameCursor::Recapture();
  VirtualControls* hud = VirtualControls::Current().Get();
  const Desk desk(hud);
  const auto pressed = [&](ControlAction action, auto... keys) {
    return (desk.Pressed(action, keys) || ...) || (hud && hud->Pressed(action));
  };

  // Drags have y up while look counts degrees down, hence the flip.
  const Vec2 drag = Shape(hud ? hud->TakeDrag() : Vec2(0)) * Vec2(1, -1);
  const Commands commands{
      .move = desk.Move() + (hud ? hud->MoveAxis() : Vec2(0)),
      .look = (Input::LookDelta() * kMouseDegrees + drag * kDragDegrees) * lookSensitivity *
              lookSensitivityMultiplier,
      .fire = desk.Held(Fire, Key::MouseLeft) || (hud && hud->Held(Fire)),
      .firePressed = pressed(Fire, Key::MouseLeft),
      .jump = pressed(Jump, Key::Space),
      .crouch = pressed(Crouch, Key::C, Key::Control),
      .reload = pressed(Reload, Key::R),
      .aimToggled = hud && hud->Pressed(Aim),
      .aimPressed = desk.Pressed(Aim, Key::MouseRight),
      .aimReleased = Input::Released(Key::MouseRight),
  };
  SetSprinting(desk.Held(Move, Key::Shift));
  GameCursor::Update(inControl && (!hud || hud->IsShowing()));
  return commands;
}

void PlayerInput::SetSprinting(bool value) {
  if (std::exchange(sprinting, value) != value) VirtualJoystick::characterSprintEvent(value);
}

Vec2 PlayerInput::Shape(Vec2 drag) {
  std::shift_right(drags.begin(), drags.end(), 1);
  drags.front() = drag;
  Vec2 sum{0};
  float weight = 1, weights = 0;
  // The newest drag comes first with weight 1. With 2 steps and a weight of 0.5, drags of 10 now
  // and 4 before give 12 / 1.5 = 8.
  for (int i = 0; i < std::clamp(lookSmoothSteps, 1, static_cast<int>(drags.size())); ++i) {
    sum += drags[i] * weight;
    weights += weight;
    weight *= Clamp01(lookSmoothWeight);
  }
  // Without time the speed would divide by zero, and a speed of 0 has an infinite power when the
  // exponent is below 1.
  if (sum == Vec2(0) || Time::UnscaledDelta() <= 0) return Vec2(0);

  const float speed = glm::length(sum) / weights / Time::UnscaledDelta();
  const float acceleration = 1 + lookAccelerationThreshold * InverseLerp(kUsualDrag, kFastDrag, speed);
  // With an exponent of 2, a speed of 1000 doubles the drag and 250 halves it. With a threshold of
  // 0.4, a speed of 1250 lies halfway and adds a factor of 1.2.
  return sum / weights * std::pow(speed / kUsualDrag, lookSmoothExponent - 1) * acceleration;
}

}  // namespace Korvan
