/*
 * Buttons, joysticks and touch pads gather pointer events between frames, and VirtualControls
 * combines them by action when the input is read. A control enters itself in its panel's list as
 * it wakes and is not taken out, so the loops skip empty references. Buttons and sticks keep a
 * state that can be read repeatedly, while a pad's drag is used up by TakeDrag. Disabling a
 * control or the whole panel releases what is held.
 */
#include "services/controller/input/virtual_controls.h"

#include "engine/ui/canvas.h"
#include "services/controller/easing.h"
#include "services/controller/input/cursor.h"

namespace Korvan {
namespace {

// In canvas units.
constexpr float kDragThreshold = 6;

}  // namespace

bool IsReachable(const Object& object) {
  const Ref<Rect> rect = object.Get<Rect>();
  if (!rect || !object.IsActive()) return false;
  const auto corners = rect->WorldCorners();
  // Corners 0 and 2 lie opposite each other, so their mean is the middle.
  const Ref<Object> hit = Ui::HitTest(Vec2(corners[0] + corners[2]) / 2.f);
  return hit && hit->IsInside(object);
}

void VirtualControl::Wake() {
  // Inactive parents are searched too, so a control also finds a panel that is hidden at the time.
  panel = Self().GetInParents<VirtualControls>(Include::Inactive);
  if (panel) panel->controls.emplace_back(this);
}

bool VirtualControl::IsUsable() const { return IsActiveAndEnabled() && (!panel || panel->Enabled()); }

void VirtualButton::Describe(Type<VirtualButton>& type) {
  type.Field("action", &VirtualButton::action).Field("whenPressed", &VirtualButton::whenPressed);
}

void VirtualButton::OnPointerDown(const PointerEvent&) {
  if (!IsUsable()) return;
  ++presses;
  // Kept apart from the count, so a press that is released within the same frame is still seen by
  // Pressed.
  pressedInFrame = Time::Frame();
  Show();
}

void VirtualButton::OnPointerUp(const PointerEvent&) {
  // Release may have cleared the count while the finger was down. Going below 0 would swallow the
  // next press.
  presses = std::max(presses - 1, 0);
  Show();
}

void VirtualButton::Release() {
  presses = 0;
  Show();
}

void VirtualButton::Show() const {
  if (whenPressed) whenPressed->SetActive(presses > 0);
}

void VirtualJoystick::Describe(Type<VirtualJoystick>& type) {
  type.Field("knob", &VirtualJoystick::knob)
      .Field("virtualJ", &VirtualJoystick::virtualJ)
      .Field("radius", &VirtualJoystick::radius)
      .Field("deadZone", &VirtualJoystick::deadZone)
      .Field("sprintRadius", &VirtualJoystick::sprintRadius);
}

Vec2 VirtualJoystick::Axis() const {
  const float length = glm::length(offset);
  // With a dead zone of 5 and a sprint radius of 38, an offset of 19 gives 0.5, and from 38 on the
  // length stays 1.
  return length > deadZone ? offset / std::max(length, sprintRadius) : Vec2(0);
}

void VirtualJoystick::OnPointerDown(const PointerEvent& event) {
  // The first pointer owns the stick until it is lifted; others are ignored.
  if (IsUsable() && !pointer) pointer = event.id;
}

void VirtualJoystick::OnDrag(const PointerEvent& event) {
  if (pointer != event.id) return;
  Vec2 wanted = glm::clamp(offset + event.delta / Canvas::ScaleFactor(), -radius, radius);
  // The clamp above is a square, whose corner at a radius of 100 is 141 away, so the length is cut
  // as well.
  if (glm::length(wanted) > radius) wanted = glm::normalize(wanted) * radius;
  MoveKnobs(wanted);
  if (isSprintActive == (glm::length(offset) > sprintRadius)) return;
  isSprintActive = !isSprintActive;
  characterSprintEvent(isSprintActive);
}

void VirtualJoystick::OnPointerUp(const PointerEvent& event) {
  if (pointer == event.id) Release();
}

void VirtualJoystick::Release() {
  // Disabling comes here too. Without a finger on the stick it must not announce the end of a
  // sprint that the Shift key holds.
  if (!pointer) return;
  pointer.reset();
  MoveKnobs(Vec2(0));
  isSprintActive = false;
  characterSprintEvent(false);
}

void VirtualJoystick::MoveKnobs(Vec2 newOffset) {
  for (const Ref<Rect>& each : {knob, virtualJ}) {
    // Only the change is applied, so the resting positions need not be stored. The old offset must
    // therefore last until both have moved.
    if (each) each->SetAnchoredPosition(each->AnchoredPosition() + newOffset - offset);
  }
  offset = newOffset;
}

void VirtualTouchPad::Describe(Type<VirtualTouchPad>& type) {
  type.Field("activeDragDamping", &VirtualTouchPad::activeDragDamping)
      .Field("useDragThreshold", &VirtualTouchPad::useDragThreshold);
}

void VirtualTouchPad::OnDrag(const PointerEvent& event) {
  // Stays true until the next press, so a drag that returns to its start does not pass for a
  // click. At a canvas scale of 2 the threshold is 12 pixels.
  dragging |= glm::distance(event.position, event.pressPosition) > kDragThreshold * Canvas::ScaleFactor();
  if (IsUsable() && (dragging || !useDragThreshold)) pending += event.delta / Canvas::ScaleFactor();
}

void VirtualTouchPad::OnPointerUp(const PointerEvent& event) {
  if (event.isMouse && !dragging) GameCursor::Recapture();
}

Vec2 VirtualTouchPad::TakeDrag() {
  const bool damped = activeDragDamping > 0 && glm::length(pending) > 0.01f;
  const Vec2 kept =
      damped ? Approach(pending, Vec2(0), 100 / activeDragDamping, Time::UnscaledDelta()) : Vec2(0);
  // Gives out what is not kept, so the shares of all frames add up to the whole drag. A rest of
  // 0.01 or less goes out at once, which ends the tail.
  return std::exchange(pending, kept) - kept;
}

template <class T>
void VirtualControls::ForEach(ControlAction action, auto visit) const {
  for (const Ref<VirtualControl>& control : controls) {
    if (!control || control->action != action || !control->IsUsable()) continue;
    if (T* typed = dynamic_cast<T*>(control.Get())) visit(*typed);
  }
}

bool VirtualControls::IsShowing() const {
  const Ref<Canvas> canvas = Self().GetInParents<Canvas>();
  return IsActiveAndEnabled() && canvas && canvas->Enabled();
}

bool VirtualControls::Held(ControlAction action) const {
  bool held = false;
  ForEach<VirtualButton>(action, [&](const VirtualButton& button) { held |= button.presses > 0; });
  return held;
}

bool VirtualControls::Pressed(ControlAction action) const {
  bool pressed = false;
  ForEach<VirtualButton>(action,
                         [&](const auto& button) { pressed |= button.pressedInFrame == Time::Frame(); });
  return pressed;
}

Vec2 VirtualControls::MoveAxis() const {
  Vec2 axis{0};
  ForEach<VirtualJoystick>(ControlAction::Move, [&](const VirtualJoystick& stick) { axis += stick.Axis(); });
  return axis;
}

Vec2 VirtualControls::TakeDrag() {
  Vec2 drag{0};
  ForEach<VirtualTouchPad>(ControlAction::Look, [&](VirtualTouchPad& pad) { drag += pad.TakeDrag(); });
  return drag;
}

bool VirtualControls::Allows(ControlAction action) const {
  // A hidden HUD silences even the keys of actions that have no control.
  if (!IsShowing()) return false;
  bool any = false;
  for (const Ref<VirtualControl>& control : controls) {
    if (!control || control->action != action) continue;
    if (control->IsUsable() && IsReachable(control->Self())) return true;
    any = true;
  }
  return !any;
}

void VirtualControls::OnDisable() {
  // The controls may stay enabled themselves and so get no OnDisable. Without this a held button
  // would still be down when the panel returns.
  for (const Ref<VirtualControl>& control : controls) {
    if (control) control->Release();
  }
}

}  // namespace Korvan
