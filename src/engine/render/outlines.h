#pragma once

#include "engine/render/mesh_buffer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/view.h"

namespace Korvan {

// Marks the outlined meshes in the stencil, then draws them a little fatter around the marks.
class Outlines {
 public:
  void Draw(const View& view);

 private:
  void AddHulls(const View& view, const Outline& outline, const Object& object);

  MeshBuffer buffer;
  Gl::Geometry geometry;
  Gl::Program program{"outline"};
};

}  // namespace Korvan
