#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/core/hook.h"
#include "engine/render/texture.h"

namespace Korvan {

class Camera;

struct CameraPass {
  Ref<Camera> camera;
  // To clip space. Use this and not the camera's own matrices: targets are drawn upside down.
  Mat4 viewProjection;
  // Of the target, in pixels.
  Vec2 size;
};

// The only part of the engine that needs an OpenGL ES 3.0 context. Frames may be left undrawn at will.
namespace Drawing {

// With a context current, and before it goes. The window needs no depth, stencil or samples.
// Whether there is a GPU is asked of the driver, unless it is given.
void Start(std::optional<bool> hasGpu = {});
void Stop();
bool HasGpu();

// Draws every camera and then the overlay into the window, at Screen::Size. The caller swaps.
void DrawFrame();
// Draws the same off screen and reads it back.
Pixels Capture();
// Of the last frame drawn, with shadows, textures and the overlay.
Gl::Counters Stats();
// Whether a camera reached the screen in it.
bool ShowedWorld();

// Both are raised with blending on and culling off. A listener may change those and the depth test, and
// must undo any other state, such as a scissor.
// After a camera's world and before its filter, with its depth buffer tested but not written.
inline Event<CameraPass> inCamera;
// Last, over the whole screen, with clip space the usual way up and no depth test.
inline Event<> overlay;
// While the overlay leaves nothing to be seen behind it, only cameras with a target draw.
inline Hook<bool()> overlayIsOpaque;

}  // namespace Drawing
}  // namespace Korvan
