/*
 * Turns pointer commands into device input. Press picks a finger or the mouse by whether the
 * cursor is captured, and what is held is then read back from Input, not remembered here, so down,
 * move and up work as separate commands.
 */
#include <algorithm>

#include "drive/session.h"
#include "engine/input/inject.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/ui/inspect.h"

namespace Korvan::Drive {
namespace {

// The pointer is the mouse, unless the cursor is captured: then only a finger can reach the screen.
constexpr int kFinger = 0;

const Input::Pointer* HeldFinger() {
  const auto pointers = Input::Pointers();
  const auto finger = std::ranges::find(pointers, kFinger, &Input::Pointer::id);
  return finger != pointers.end() && finger->held ? &*finger : nullptr;
}

void Press(Session& game, const std::string& target) {
  if (HeldFinger() || Input::Mouse().held) Refuse("the pointer is down already");
  // TapPoint comes before any input is sent, so a target it rejects leaves the pointer up.
  Vec2 point = Ui::TapPoint(target);
  // The UI counts from the bottom, and devices from the top.
  point.y = Screen::Size().y - point.y;
  if (Input::CursorCaptured()) return game.Deliver(Input::Touch{kFinger, point, true});
  // The move goes first, so that the button goes down over the target.
  game.Deliver(Input::MouseMove{point});
  game.Deliver(Input::KeyChange{Key::MouseLeft, true});
}

void Release(Session& game) {
  // Asks which pointer is held, not whether the cursor is captured, since that may have changed
  // since the press.
  if (const auto* finger = HeldFinger()) return game.Deliver(Input::Touch{kFinger, finger->position, false});
  game.Deliver(Input::KeyChange{Key::MouseLeft, false});
}

const Command kDown("down", "TARGET",
                    [](Session& game, Arguments& arguments) { Press(game, arguments.Rest()); });

const Command kUp("up", "", [](Session& game, Arguments&) { Release(game); });

const Command kTap("tap", "TARGET", [](Session& game, Arguments& arguments) {
  Press(game, arguments.Rest());
  Release(game);
});

const Command kMove("move", "DX DY", [](Session& game, Arguments& arguments) {
  // Braces evaluate from left to right, so DX is read before DY. Both are in device coordinates,
  // where a positive DY goes down the screen.
  const Vec2 delta{arguments.Number(), arguments.Number()};
  if (const auto* finger = HeldFinger())
    return game.Deliver(Input::Touch{kFinger, finger->position + delta, true});
  game.Deliver(Input::MouseMove{Input::Mouse().position + delta});
});

const Command kLook("look", "DX DY", [](Session& game, Arguments& arguments) {
  game.Deliver(Input::Look{{arguments.Number(), arguments.Number()}});
});

const Command kWheel("wheel", "NOTCHES", [](Session& game, Arguments& arguments) {
  game.Deliver(Input::Scroll{{0, arguments.Number()}});
});

}  // namespace
}  // namespace Korvan::Drive
