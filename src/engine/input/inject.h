#pragma once

#include <string>
#include <variant>

#include "engine/core/math.h"
#include "engine/input/keys.h"

// The one way in for input, from the window and from tests alike.
namespace Korvan::Input {

// Mouse buttons are keys too. Down while already held is a repeat.
struct KeyChange {
  Key key;
  bool down;
};
struct MouseMove {
  Vec2 position;
};
// Movement of the mouse under a captured cursor.
struct Look {
  Vec2 delta;
};
struct Scroll {
  Vec2 notches;
};
// A finger lands, moves or lifts. Its id is not negative.
struct Touch {
  int finger;
  Vec2 position;
  bool down;
};
struct Typing {
  std::string text;
};
// Lets go of every key and finger, as when the window loses the focus.
struct ReleaseAll {};

using Happening = std::variant<KeyChange, MouseMove, Look, Scroll, Touch, Typing, ReleaseAll>;

// Takes effect in the next input phase, or in a later one where it would hide what came before it: a press
// and its release never share a frame.
void Inject(Happening happening);
bool HasPending();
// Forgets everything, held keys and the cursor's capture too.
void Reset();

}  // namespace Korvan::Input
