/*
 * Turns a queue of injected happenings into the input state that a frame reads. Inject only
 * appends; BeginFrame, run in the input phase, clears what lasts one frame and applies the queue
 * in order. The first happening that Apply refuses stays, with all behind it, for the next frame.
 * The query functions read the resulting state.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <bitset>
#include <vector>

#include "engine/core/world.h"
#include "engine/input/inject.h"
#include "engine/input/module.h"

namespace Korvan::Input {
namespace {

class KeySet {
 public:
  bool operator[](Key key) const { return bits[static_cast<int>(key)]; }
  void Set(Key key, bool value = true) { bits[static_cast<int>(key)] = value; }

 private:
  std::bitset<kKeyCount> bits;
};

// Relies on the order of the Key values.
bool Edits(Key key) { return key >= Key::Enter && key <= Key::End; }
bool Changed(const Pointer& pointer) { return pointer.pressed || pointer.released; }

void Move(Pointer& pointer, Vec2 position) {
  pointer.delta += position - pointer.position;
  pointer.position = position;
}

// Only a change marks the pointer, so a finger that moves while down is not pressed again.
void Hold(Pointer& pointer, bool down) {
  if (pointer.held == down) return;
  pointer.held = down;
  (down ? pointer.pressed : pointer.released) = true;
}

// What lasts for one frame only.
struct Frame {
  KeySet pressed, released, struck;
  Vec2 look{0}, wheel{0};
  std::string typed;
  bool anyPressed = false;
  bool edited = false;
};

struct Devices {
  void BeginFrame() {
    frame = {};
    // A lifted finger stays for the frame that shows its release and goes at the start of the
    // next.
    std::erase_if(pointers, [](const Pointer& pointer) { return !pointer.IsMouse() && !pointer.held; });
    // Keeps id, position and held; the pressed and released marks fall back to their defaults.
    for (Pointer& pointer : pointers) pointer = {pointer.id, pointer.position, Vec2(0), pointer.held};

    const auto waiting = std::ranges::find_if_not(pending, [this](const Happening& happening) {
      return std::visit([this](const auto& what) { return Apply(what); }, happening);
    });
    pending.erase(pending.begin(), waiting);
  }

  // Each of these gives false when the happening has to wait for the next frame.
  bool Apply(const KeyChange& change) {
    const auto [key, down] = change;
    // A press and release injected together take two frames: the press sets struck, which makes
    // the release wait. A refusal must come before any change of state, because the same happening
    // is applied again later.
    if (frame.struck[key] || frame.released[key]) return false;
    if (down && Edits(key)) {
      // Typed text and an editing key never share a frame, or their order would be lost. "ab",
      // Enter, "c" takes three frames.
      if (frame.edited || !frame.typed.empty()) return false;
      frame.edited = true;
    }
    if (down) frame.struck.Set(key);
    // A repeat counts as struck but not as pressed.
    if (held[key] == down) return true;

    held.Set(key, down);
    (down ? frame.pressed : frame.released).Set(key);
    frame.anyPressed |= down;
    // Under capture a left press does not reach the pointer, but a release still does.
    if (key == Key::MouseLeft) Hold(pointers.front(), down && !captured);
    return true;
  }

  bool Apply(const MouseMove& move) {
    // Once the button has changed, later moves wait, so the press or release is seen where it
    // happened.
    if (Changed(pointers.front())) return false;
    Move(pointers.front(), move.position);
    return true;
  }

  bool Apply(const Look& look) {
    if (captured) frame.look += look.delta;
    return true;
  }

  bool Apply(const Scroll& scroll) {
    frame.wheel += scroll.notches;
    return true;
  }

  bool Apply(const Touch& touch) {
    auto finger = std::ranges::find(pointers, touch.finger, &Pointer::id);
    if (finger == pointers.end()) {
      // The lift of an unknown finger is dropped.
      if (!touch.down) return true;
      finger = pointers.insert(finger, {touch.finger, touch.position});
      frame.anyPressed = true;
    }
    if (Changed(*finger)) return false;
    Move(*finger, touch.position);
    Hold(*finger, touch.down);
    return true;
  }

  bool Apply(const Typing& typing) {
    // Text that follows an editing key waits; otherwise pieces join up within the frame.
    if (!frame.edited) frame.typed += typing.text;
    return !frame.edited;
  }

  bool Apply(ReleaseAll) {
    // Waits a frame after a press, so that the press is seen before everything is let go.
    if (frame.anyPressed) return false;
    for (int i = 0; i < kKeyCount; ++i) {
      if (const auto key = static_cast<Key>(i); held[key]) frame.released.Set(key);
    }
    held = {};
    for (Pointer& pointer : pointers) Hold(pointer, false);
    return true;
  }

  std::vector<Happening> pending;
  // The mouse is the first element and is never erased; fingers are added behind it. Code that
  // takes front() depends on this.
  std::vector<Pointer> pointers{Pointer{}};
  KeySet held;
  Frame frame;
  bool captured = false;
  bool textEntry = false;
};

Devices devices;

}  // namespace

bool Held(Key key) { return devices.held[key]; }
bool Pressed(Key key) { return devices.frame.pressed[key]; }
bool Released(Key key) { return devices.frame.released[key]; }
bool Struck(Key key) { return devices.frame.struck[key]; }
bool AnyPressed() { return devices.frame.anyPressed; }

std::span<const Pointer> Pointers() {
  // A press that began before the capture is still seen through to its release.
  const bool hidden = devices.captured && !Mouse().held && !Mouse().released;
  // Skipping the first element hides the mouse and leaves the fingers.
  return std::span(devices.pointers).subspan(hidden ? 1 : 0);
}

const Pointer& Mouse() { return devices.pointers.front(); }
Vec2 LookDelta() { return devices.frame.look; }
Vec2 Wheel() { return devices.frame.wheel; }
std::string_view TypedText() { return devices.frame.typed; }

void SetCursorCaptured(bool captured) { devices.captured = captured; }
bool CursorCaptured() { return devices.captured; }
void SetTextEntry(bool active) { devices.textEntry = active; }
bool TextEntry() { return devices.textEntry; }

void Inject(Happening happening) { devices.pending.push_back(std::move(happening)); }
bool HasPending() { return !devices.pending.empty(); }
// Pending happenings and fingers go too, which leaves the mouse alone in the list.
void Reset() { devices = {}; }

}  // namespace Korvan::Input

void Korvan::InstallInput() {
  World::At(World::Phase::Input).Add(Owner::Forever(), [] { Input::devices.BeginFrame(); });
}
