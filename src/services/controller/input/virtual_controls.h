#pragma once

#include <vector>

#include "engine/ui/pointer.h"
#include "engine/ui/rect.h"

// The controls on the screen. A key does what its control does, and nothing while that is covered or
// disabled.
namespace Korvan {

class VirtualControls;

enum class ControlAction { Move, Look, Fire, Aim, Reload, Jump, Crouch };
KORVAN_ENUM(ControlAction, Move, Look, Fire, Aim, Reload, Jump, Crouch)

// Whether a press on the middle of a rectangle would land on its object or below it.
bool IsReachable(const Object& object);

class VirtualControl : public Component {
 public:
  void Wake() override;
  void OnDisable() override { Release(); }

  ControlAction action = ControlAction::Fire;

 protected:
  friend class VirtualControls;
  bool IsUsable() const;
  virtual void Release() = 0;

 private:
  Ref<VirtualControls> panel;
};

class VirtualButton : public VirtualControl, public PointerHandler {
 public:
  static void Describe(Type<VirtualButton>& type);

  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;

 private:
  friend class VirtualControls;
  void Release() override;
  void Show() const;

  // Shown while it is held.
  Ref<Object> whenPressed;
  int presses = 0;
  std::int64_t pressedInFrame = -1;
};

// The knob follows the drag from wherever the press began. Walking reaches full speed at the sprint radius.
class VirtualJoystick : public VirtualControl, public DragHandler {
 public:
  // Sprint on or off. The Shift key raises it too.
  static inline Event<bool> characterSprintEvent;

  static void Describe(Type<VirtualJoystick>& type);
  VirtualJoystick() { action = ControlAction::Move; }

  Vec2 Axis() const;

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  float radius = 100;
  float deadZone = 5;
  float sprintRadius = 38;
  bool isSprintActive = false;

 private:
  void Release() override;
  void MoveKnobs(Vec2 newOffset);

  // The second is optional, and moves with the first.
  Ref<Rect> knob, virtualJ;
  std::optional<int> pointer;
  Vec2 offset{0};
};

// Dragging looks around. A click with the mouse hands the mouse back to the game.
class VirtualTouchPad : public VirtualControl, public DragHandler {
 public:
  static void Describe(Type<VirtualTouchPad>& type);
  VirtualTouchPad() { action = ControlAction::Look; }

  // This frame's share of the dragging, in canvas units, y up.
  Vec2 TakeDrag();

  void OnDrag(const PointerEvent& event) override;
  void OnPointerDown(const PointerEvent&) override { dragging = false; }
  void OnPointerUp(const PointerEvent& event) override;

  // Spreads a drag over about this many hundredths of a second.
  float activeDragDamping = 2;
  // Ignores a finger that has barely moved.
  bool useDragThreshold = false;

 private:
  void Release() override { pending = Vec2(0); }

  Vec2 pending{0};
  bool dragging = false;
};

// Above all of a HUD's controls. Disabling it disables them as a whole, and their keys too.
class VirtualControls : public Component {
 public:
  // The scene's, even if that is disabled or hidden.
  static Ref<VirtualControls> Current() { return current; }

  // Enabled, and on a canvas that is.
  bool IsShowing() const;
  bool Held(ControlAction action) const;
  bool Pressed(ControlAction action) const;
  Vec2 MoveAxis() const;
  Vec2 TakeDrag();
  // Whether the keys of an action count: one of its controls could be used, or it has none.
  bool Allows(ControlAction action) const;

  void OnCreate() override { current = this; }
  // Of a scene with several modes, the one that is played.
  void Wake() override { current = this; }
  void OnDisable() override;

 private:
  friend class VirtualControl;
  // Over the usable controls of an action that are a T.
  template <class T>
  void ForEach(ControlAction action, auto visit) const;

  static inline Ref<VirtualControls> current;
  std::vector<Ref<VirtualControl>> controls;
};

}  // namespace Korvan
