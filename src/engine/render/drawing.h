#pragma once

#include "engine/core/event.h"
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

// The only part of the engine that needs an OpenGL ES 3.0 context. A frame depends on no earlier one.
namespace Drawing {

// With a context current, and before it goes. The window needs no depth, stencil or samples.
void Start();
void Stop();

// Draws every camera and then the overlay into the window, at Screen::Size. The caller swaps.
void DrawFrame();
// Draws the same off screen and reads it back.
Pixels Capture();
// Of the last frame drawn, with shadows, textures and the overlay.
Gl::Counters Stats();

// Both are raised with blending on and culling off. A listener may change those and the depth test, and
// must undo any other state, such as a scissor.
// After a camera's world and before its filter, with its depth buffer tested but not written.
inline Event<CameraPass> inCamera;
// Last, over the whole screen, with clip space the usual way up and no depth test.
inline Event<> overlay;

}  // namespace Drawing
}  // namespace Korvan
