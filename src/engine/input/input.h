#pragma once

#include <span>
#include <string_view>

#include "engine/core/math.h"
#include "engine/input/keys.h"

// What the player did in this frame; it changes only in the input phase. Positions and movements are in
// pixels of the screen, from its top left corner, with y down.
namespace Korvan::Input {

// A press is always held for at least one frame, however short it was.
bool Held(Key key);
bool Pressed(Key key);
bool Released(Key key);
// Pressed, or repeated by the keyboard while held: for editing text.
bool Struck(Key key);
// A key, a mouse button or a finger went down.
bool AnyPressed();

// The mouse with its left button, or a finger.
struct Pointer {
  static constexpr int kMouse = -1;

  bool IsMouse() const { return id == kMouse; }

  int id = kMouse;
  Vec2 position{0};
  Vec2 delta{0};
  bool held = false;
  bool pressed = false;
  bool released = false;
};

// The mouse first, unless the cursor is captured, then the fingers. A finger is listed up to the frame of
// its release.
std::span<const Pointer> Pointers();
const Pointer& Mouse();
// How far the mouse moved while the cursor was captured.
Vec2 LookDelta();
// In notches; y is positive away from the player.
Vec2 Wheel();
// Never in the same frame as an editing key, so the two can be applied in any order.
std::string_view TypedText();

// A captured cursor is hidden and points at nothing: the mouse gives LookDelta and its buttons only.
void SetCursorCaptured(bool captured);
bool CursorCaptured();
// On while a text field has the focus. It brings up the platform's keyboard or input method, and tells the
// game that keys are not controls.
void SetTextEntry(bool active);
bool TextEntry();

}  // namespace Korvan::Input
