#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engine/render/texture.h"
#include "engine/ui/geometry.h"

namespace Korvan::Ui {

class Atlas;

struct Vertex {
  // In clip space.
  Vec4 position;
  Vec2 uv;
  // Premultiplied.
  std::array<std::uint8_t, 4> color;

  static const std::array<Gl::Attribute, 3> kLayout;
};

// Convex polygons, gathered into as few draw calls as their overlaps allow. It keeps its memory.
class DrawList {
 public:
  void Clear();
  // Without a texture, the polygon samples the atlas.
  void Add(std::span<const Vertex> polygon, const Shared<Texture>& texture);
  void Upload();
  void Draw(const Atlas& atlas) const;

 private:
  struct Batch {
    Shared<Texture> texture;
    Box2 bounds;
    std::vector<std::uint32_t> indices;
  };
  Batch& BatchFor(const Shared<Texture>& texture, const Box2& bounds);

  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<Batch> batches;
  std::size_t used = 0;
  Gl::Geometry geometry;
};

}  // namespace Korvan::Ui
