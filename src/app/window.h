#pragma once

#include <memory>

#include "engine/core/math.h"

struct SDL_Window;

namespace Korvan {

// A window whose OpenGL ES 3.0 context the engine draws with, for as long as it lives.
class Window {
 public:
  // Offscreen needs no display, and shows nothing.
  enum class Mode { Windowed, FullScreen, Offscreen };

  // Throws with a message for the player.
  Window(Mode mode, int width, int height);
  ~Window();

  // Draws the frame and shows it.
  void Present();
  void ToggleFullScreen();
  bool IsMinimised() const;
  // Tells the engine the size of the drawable area.
  void ReportSize() const;
  // More than 1 on a dense display, where the pointer's coordinates are not pixels.
  Vec2 PixelsPerPoint() const;

 private:
  struct Video {
    explicit Video(Mode mode);
    Video(const Video&) = delete;
    ~Video();
  };

  Video video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
  std::unique_ptr<void, void (*)(void*)> context;
  // Whether it draws the pictures that the share sheet attaches.
  bool shotsForSharing = false;
};

}  // namespace Korvan
