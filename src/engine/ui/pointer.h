#pragma once

#include "engine/core/component.h"

namespace Korvan {

// One touch, or the mouse. Positions are pixels from the window's bottom left.
struct PointerEvent {
  // The same from down to up, and different for touches held together.
  int id = 0;
  bool isMouse = false;
  Vec2 position{0};
  // Since the last event.
  Vec2 delta{0};
  Vec2 pressPosition{0};
  KORVAN_FIELDS(id, isMouse, position, delta, pressPosition)
};

// Makes a component's rectangle answer the pointer. An event goes to the nearest object, from the one hit
// upwards, that has handlers, and there to all of them.
class PointerHandler {
 public:
  virtual bool HandlesPointer() const { return true; }
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
  virtual void OnPointerDown(const PointerEvent&) {}
  // Follows every down, wherever the pointer is by then and even if the object was hidden meanwhile.
  virtual void OnPointerUp(const PointerEvent&) {}
  // After the up, if the pointer is still over the object and no parent took the press for a drag.
  virtual void OnClick(const PointerEvent&) {}
  // In notches, up being positive. Goes on to the parents until one gives true.
  virtual bool OnWheel(Vec2 /*notches*/) { return false; }

 protected:
  ~PointerHandler() = default;
};

// Also follows a held pointer, anywhere on the screen. It takes over a press on a child that moves.
class DragHandler : public PointerHandler {
 public:
  virtual bool TakesDrag(const PointerEvent&) const { return true; }
  virtual void OnDragBegin(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) = 0;
  virtual void OnDragEnd(const PointerEvent&) {}

 protected:
  ~DragHandler() = default;
};

// The same, as events that content can wire.
class PointerEvents : public Component, public DragHandler {
 public:
  static void Describe(Type<PointerEvents>& type);

  Event<PointerEvent> onEnter, onExit, onDown, onUp, onClick, onDrag, onDragEnd;

 private:
  void OnPointerEnter(const PointerEvent& event) override { onEnter(event); }
  void OnPointerExit(const PointerEvent& event) override { onExit(event); }
  void OnPointerDown(const PointerEvent& event) override { onDown(event); }
  void OnPointerUp(const PointerEvent& event) override { onUp(event); }
  void OnClick(const PointerEvent& event) override { onClick(event); }
  bool TakesDrag(const PointerEvent&) const override { return onDrag.HasListeners(); }
  void OnDrag(const PointerEvent& event) override { onDrag(event); }
  void OnDragEnd(const PointerEvent& event) override { onDragEnd(event); }
};

namespace Ui {

// Between the UI's screen points, y up, and Input's, y down. It works both ways.
Vec2 FlipY(Vec2 point);

// The frontmost object that stops the pointer at a point of the screen.
Ref<Object> HitTest(Vec2 screenPoint);
// Whether the mouse or any touch is over such an object, or began its press on one.
bool IsPointerOverUi();
// Whether an input field has the keyboard.
bool IsTyping();
// Whether a page or a modal window is showing.
bool IsWindowOpen();

}  // namespace Ui
}  // namespace Korvan
