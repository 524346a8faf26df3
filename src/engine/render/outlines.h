#pragma once

#include "engine/render/mesh_buffer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/view.h"

namespace Korvan {

// Marks the outlined meshes in the stencil, then draws them a little fatter around the marks.
class Outlines {
 public:
  void Draw(const View& view);
  // Draws the geometry in every way that an outline is drawn.
  void Rehearse(const View& view, const Gl::Geometry& hulls);

 private:
  void DrawHulls(const View& view, const Gl::Geometry& hulls, Outline::Mode mode);
  void AddHulls(const View& view, const Outline& outline, const Object& object);

  MeshBuffer buffer;
  Gl::Geometry geometry;
  Gl::Program program{"outline"};
};

}  // namespace Korvan
