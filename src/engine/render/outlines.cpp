/*
 * Draws lines around outlined meshes with the stencil buffer. For each mode, Draw gathers the
 * hulls of all its outlines into one buffer, and DrawHulls draws that twice: once unseen to mark
 * the shapes, once grown to colour what lies outside the marks. Outlines of one mode share a mark,
 * so no line crosses another's shape.
 */
#include "engine/render/outlines.h"

#include <GLES3/gl3.h>

namespace Korvan {
namespace {

// In clip space, for a width of 1.
constexpr float kUnitWidth = 3.f / 8 / 360;
constexpr Outline::Mode kModes[] = {Outline::Mode::Visible, Outline::Mode::ThroughWalls};

}  // namespace

void Outlines::Draw(const View& view) {
  for (const Outline::Mode mode : kModes) {
    buffer.Clear();
    for (const Outline* outline : Outline::All()) {
      if (outline->mode == mode) AddHulls(view, *outline, outline->Self());
    }
    if (buffer.IndexCount() == 0) continue;
    buffer.UploadTo(geometry);
    DrawHulls(view, geometry, mode);
  }
}

void Outlines::Rehearse(const View& view, const Gl::Geometry& hulls) {
  for (const Outline::Mode mode : kModes) DrawHulls(view, hulls, mode);
}

void Outlines::DrawHulls(const View& view, const Gl::Geometry& hulls, Outline::Mode mode) {
  program.Use();
  program.Set("viewProjection", view.viewProjection);
  Gl::SetBlending(true);
  Gl::SetCulling(true);
  Gl::SetDepth(Gl::Depth::Off);
  glEnable(GL_STENCIL_TEST);
  // Visible marks with 1 and ThroughWalls with 2, so one mode's marks don't block the other's.
  glStencilFunc(GL_NOTEQUAL, 1 + static_cast<int>(mode), 0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);

  glColorMask(false, false, false, false);
  program.Set("growth", Vec2(0));
  hulls.Draw();

  glColorMask(true, true, true, true);
  Gl::SetCulling(false);
  // The marks were made without a depth test, so hidden parts count as inside too. Now only
  // ThroughWalls goes on ignoring walls.
  if (mode == Outline::Mode::Visible) Gl::SetDepth(Gl::Depth::Test);
  program.Set("growth", kUnitWidth * Vec2(1 / view.camera.Aspect(), 1));
  // This pass also marks what it draws, so a translucent line isn't blended twice where triangles
  // overlap.
  hulls.Draw();
  glDisable(GL_STENCIL_TEST);
}

void Outlines::AddHulls(const View& view, const Outline& outline, const Object& object) {
  // Leaves out the whole branch, whereas a disabled or unseen renderer below still lets its
  // children through.
  if (!object.IsActive()) return;
  const Ref<MeshRenderer> renderer = object.Get<MeshRenderer>();
  if (renderer && renderer->Enabled() && view.camera.Sees(object.layer) &&
      view.frustum.Touches(renderer->WorldBounds())) {
    buffer.AddHull(*renderer, outline);
  }
  for (const Ref<Object>& child : object.Children()) AddHulls(view, outline, *child);
}

}  // namespace Korvan
