/*
 * Opens the SDL window with its OpenGL ES 3.0 context and ties the drawing engine's life to them.
 * Construction follows the order of the members: the video subsystem, the window, the context, and
 * then Drawing::Start. A failure in the first three throws a std::runtime_error, and what was
 * built before it is undone. Outside offscreen mode the window also connects itself to device
 * services and a devtools hook, and its destructor clears the two connections that depend on it.
 */
#include "app/window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/render/drawing.h"
#include "engine/render/graphics.h"
#include "game/devtools/hooks.h"
#include "services/device/browser.h"
#include "services/device/share_sheet.h"

namespace Korvan {
namespace {

// Passes a pointer through or throws, so it can wrap a call inside an initialiser list. It must
// directly follow the SDL call it checks, because SDL_GetError reports SDL's latest error.
template <class T>
T* Require(T* made, std::string_view complaint) {
  if (!made) throw std::runtime_error(fmt::format("{} ({})", complaint, SDL_GetError()));
  return made;
}

// Without a display SDL falls back on a driver that shows nothing, which only counts when it was asked for.
bool HasDisplay() {
  // SDL gives a null driver name until video has started, and a string_view cannot be made from
  // null, so this may only run after StartVideo has succeeded.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return SDL_GetHint(SDL_HINT_VIDEODRIVER) ||
         (driver != "offscreen" && driver != "dummy" && driver != "evdev");
}

// On X11, GLX comes first: without a GPU it shares each frame's memory, where EGL sends it down a socket.
bool StartVideo() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11") return true;
  // Loading the library is only a probe; it is unloaded again at once.
  if (SDL_GL_LoadLibrary(nullptr) == 0) {
    SDL_GL_UnloadLibrary();
    return true;
  }
  // The subsystem is restarted so that the hint is already set when the X11 driver is set up
  // again.
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

SDL_Window* OpenWindow(Window::Mode mode, int width, int height) {
  // These have to be set before the window is created, since SDL picks its pixel format from them.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (mode == Window::Mode::FullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  return Require(
      SDL_CreateWindow("Korvan", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags),
      "cannot open a window for OpenGL ES 3.0");
}

}  // namespace

Window::Video::Video(Mode mode) {
  // The override priority beats an SDL_VIDEODRIVER from the environment. The hint also makes
  // HasDisplay accept the offscreen driver.
  if (mode == Mode::Offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // Otherwise SDL would install its own handlers for interrupt and termination.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Fingers and the mouse are pointers of their own; neither is to pose as the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");

  const bool started = StartVideo();
  if (started && HasDisplay()) return;
  // The destructor doesn't run for an object whose constructor throws, so the subsystem is shut
  // down here.
  if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  throw std::runtime_error(
      "there is no display to open a window on. Start the game from a desktop, where DISPLAY or "
      "WAYLAND_DISPLAY is set.");
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(Mode mode, int width, int height)
    : video(mode),
      window(OpenWindow(mode, width, height), SDL_DestroyWindow),
      context(Require(SDL_GL_CreateContext(window.get()), "the graphics driver offers no OpenGL ES 3.0"),
              SDL_GL_DeleteContext) {
  // A window that asks for less than 640 by 360 gets its own size as the minimum: 320 by 200 stays
  // 320 by 200.
  SDL_SetWindowMinimumSize(window.get(), std::min(width, 640), std::min(height, 360));
  if (mode != Mode::Offscreen) {
    Device::browser.Connect([](const std::string& address) { SDL_OpenURL(address.c_str()); });
  }
  // A late frame tears rather than halving the rate, where the driver can do that.
  if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  // Needs the context to be current, which SDL_GL_CreateContext has seen to.
  Drawing::Start();
  if (mode != Mode::Offscreen) {
    Device::screenshot.Connect(Drawing::Capture);
    shotsForSharing = true;
    // The callback holds `this`, so the destructor has to disconnect it.
    DevtoolsHooks::ResizeWindow.Connect([this](int wide, int high) {
      SDL_SetWindowSize(window.get(), wide, high);
      SDL_SetWindowFullscreen(window.get(), SDL_WINDOW_FULLSCREEN);
    });
  }
}

Window::~Window() {
  // An offscreen window connected neither of these, so it leaves them as they are.
  if (shotsForSharing) {
    Device::screenshot.Connect({});
    DevtoolsHooks::ResizeWindow.Connect({});
  }
  // This runs before the members are destroyed, while the context still exists.
  Drawing::Stop();
}

void Window::Present() {
  if (IsMinimised()) return;
  Drawing::DrawFrame();
  SDL_GL_SwapWindow(window.get());
}

void Window::ToggleFullScreen() {
  // SDL_WINDOW_FULLSCREEN_DESKTOP contains this bit, so the test finds either kind of full screen.
  const bool full = SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN;
  SDL_SetWindowFullscreen(window.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool Window::IsMinimised() const { return SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED; }

void Window::ReportSize() const {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(window.get(), &width, &height);
  // An empty size is not passed on, and the engine keeps the last real one.
  if (width > 0 && height > 0) Screen::SetSize(width, height);
}

Vec2 Window::PixelsPerPoint() const {
  int width = 0, height = 0;
  SDL_GetWindowSize(window.get(), &width, &height);
  // Drawable pixels over window points: 2560 by 1440 pixels in a window of 1280 by 720 gives 2 on
  // both axes. The floor of 1 prevents a division by zero. The result is only as fresh as the last
  // ReportSize.
  return Screen::Size() / glm::max(Vec2(width, height), 1.f);
}

}  // namespace Korvan
