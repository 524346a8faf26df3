/*
 * Translates SDL's event queue into Input messages and World notices. Each PumpEvents call first
 * brings SDL's cursor and text modes in line with what Input asks for, then drains the queue, and
 * last reports a change in minimising. Absolute pointer and finger positions are converted to
 * drawable pixels on the way. Two static flags remember between calls what was last applied or
 * announced, so the code serves a single window.
 */
#include "app/window_events.h"

#include <SDL.h>

#include <climits>

#include "app/window.h"
#include "engine/core/world.h"
#include "engine/input/inject.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "services/device/preferences.h"

namespace Korvan {
namespace {

// Scancodes from `first` to `last` are the keys from `key` on.
struct KeyRun {
  // Both ends belong to the run, and a row that leaves out `last` covers one key.
  SDL_Scancode first;
  Key key;
  SDL_Scancode last = first;
};

// A run works only while Key lists its keys in the order of SDL's scancodes. SDL puts 0 after 9,
// so the digits run from 1 to 0. Several scancodes may share one Key, as the left and right Shift
// do.
constexpr KeyRun kKeyRuns[] = {
    {SDL_SCANCODE_A, Key::A, SDL_SCANCODE_Z},
    {SDL_SCANCODE_1, Key::Digit1, SDL_SCANCODE_0},
    {SDL_SCANCODE_F1, Key::F1, SDL_SCANCODE_F12},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_AC_BACK, Key::Escape},
    {SDL_SCANCODE_LSHIFT, Key::Shift},
    {SDL_SCANCODE_RSHIFT, Key::Shift},
    {SDL_SCANCODE_LCTRL, Key::Control},
    {SDL_SCANCODE_RCTRL, Key::Control},
    {SDL_SCANCODE_LALT, Key::Alt},
    {SDL_SCANCODE_RALT, Key::Alt},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End},
};

// Plain arithmetic on the enumerators: SDL_SCANCODE_D lies 3 places after SDL_SCANCODE_A, so it
// becomes the third Key after Key::A. Reordering Key would silently change the mapping.
Key KeyAfter(Key first, int places) { return static_cast<Key>(static_cast<int>(first) + places); }

void OnKey(Window& window, const SDL_KeyboardEvent& event) {
  const bool down = event.state == SDL_PRESSED;
  const SDL_Scancode code = event.keysym.scancode;
  // F11 also lies in the F1 to F12 run, so returning here for press and release alike keeps it
  // from reaching the game.
  if (code == SDL_SCANCODE_F11) {
    if (down && !event.repeat) window.ToggleFullScreen();
    return;
  }
  // Repeats serve only text editing, and would queue up behind slow frames.
  if (event.repeat && (!Input::TextEntry() || Input::HasPending())) return;
  for (const auto& [first, key, last] : kKeyRuns) {
    if (code >= first && code <= last) Input::Inject(Input::KeyChange{KeyAfter(key, code - first), down});
  }
}

void OnMouseButton(const Window& window, const SDL_MouseButtonEvent& event) {
  // SDL numbers left, middle and right 1, 2 and 3; further buttons are dropped. The keys from
  // Key::MouseLeft on must follow the same order.
  if (event.button > SDL_BUTTON_RIGHT) return;
  // The position goes in before the press, so that a click counts where it happened even if no
  // motion event came first. A captured cursor has no useful position.
  if (!Input::CursorCaptured())
    Input::Inject(Input::MouseMove{Vec2(event.x, event.y) * window.PixelsPerPoint()});
  Input::Inject(
      Input::KeyChange{KeyAfter(Key::MouseLeft, event.button - SDL_BUTTON_LEFT), event.state == SDL_PRESSED});
}

void OnMouseMotion(const Window& window, const SDL_MouseMotionEvent& event) {
  if (Input::CursorCaptured()) {
    // Relative motion is passed on as SDL gives it, without the scale to pixels.
    Input::Inject(Input::Look{Vec2(event.xrel, event.yrel)});
  } else {
    Input::Inject(Input::MouseMove{Vec2(event.x, event.y) * window.PixelsPerPoint()});
  }
}

void OnFinger(const SDL_TouchFingerEvent& event) {
  // A trackpad's fingers are not on the screen.
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  // SDL gives finger positions as fractions of the window, so the screen size turns (0.5, 0.5)
  // into its centre. The mask fits the 64-bit finger id into an int that is never negative.
  Input::Inject(Input::Touch{static_cast<int>(event.fingerId & INT_MAX),
                             Vec2(event.x, event.y) * Screen::Size(), event.type != SDL_FINGERUP});
}

void OnFocus(bool focused) {
  // The release of a held key may go to another window once focus is gone, which would leave the
  // key down here.
  if (!focused) Input::Inject(Input::ReleaseAll{});
  World::NotifyFocus(focused);
}

void FollowMinimising(const Window& window) {
  static bool paused = false;
  // The flag is compared on each call, and a notice goes out only when it has changed.
  if (paused == window.IsMinimised()) return;
  paused = !paused;
  World::NotifyPause(paused);
  // A game that is out of sight may never be looked at again.
  if (paused) Preferences::Flush();
}

void FollowInputModes() {
  // Remembered here, so that a system without relative mode is not asked in every frame.
  static bool captured = false;
  if (captured != Input::CursorCaptured()) {
    captured = !captured;
    SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE);
  }
  // SDL's own state is asked here, so no flag is needed to avoid repeated calls.
  if (Input::TextEntry() != static_cast<bool>(SDL_IsTextInputActive())) {
    Input::TextEntry() ? SDL_StartTextInput() : SDL_StopTextInput();
  }
}

}  // namespace

void PumpEvents(Window& window) {
  // Comes before polling, so that relative mode already matches the capture state by which motion
  // is read below.
  FollowInputModes();
  for (SDL_Event event; SDL_PollEvent(&event);) {
    switch (event.type) {
      case SDL_QUIT: World::RequestQuit(); break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: OnKey(window, event.key); break;
      case SDL_TEXTINPUT: Input::Inject(Input::Typing{event.text.text}); break;
      case SDL_MOUSEMOTION: OnMouseMotion(window, event.motion); break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: OnMouseButton(window, event.button); break;
      case SDL_MOUSEWHEEL: Input::Inject(Input::Scroll{{event.wheel.preciseX, event.wheel.preciseY}}); break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: OnFinger(event.tfinger); break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) OnFocus(true);
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) OnFocus(false);
        // SDL sends this for changes made by the program as well as by the player, so toggling
        // full screen is also covered.
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) window.ReportSize();
        break;
      default: break;
    }
  }
  // Polling updates the window's flags, so they are read once the queue is empty.
  FollowMinimising(window);
}

}  // namespace Korvan
