/*
 * Opens an SDL window on the offscreen driver with an OpenGL ES 3.0 context, starts Drawing on it
 * and takes it all down in reverse order. The colours and the matcher serve to check what was
 * drawn.
 */
#pragma once

#include <SDL.h>

#include "engine/render/drawing.h"
#include "support/world_test.h"

namespace Korvan {

// Lets Drawing::Capture work, without a display, for as long as it lives.
class Offscreen {
 public:
  Offscreen() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    window = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL);
    context = SDL_GL_CreateContext(window);
    if (!context) throw std::runtime_error(SDL_GetError());
    Drawing::Start();
  }
  Offscreen(const Offscreen&) = delete;
  ~Offscreen() {
    Drawing::Stop();
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
  }

 private:
  SDL_Window* window;
  SDL_GLContext context;
};

inline constexpr Color kBlack{0, 0, 0}, kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

// Passes when the colours lie less than 0.08 apart in RGB: {0.95, 0, 0} shows kRed, {0.9, 0, 0}
// does not.
MATCHER_P(Shows, wanted, wanted.Hex()) {
  *result_listener << arg.Hex();
  return glm::distance(Rgb(arg), Rgb(wanted)) < 0.08f;
}

}  // namespace Korvan
