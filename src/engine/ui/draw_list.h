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

// What a polygon's colour is multiplied by.
struct Ink {
  enum class Kind : std::uint8_t { Nothing, Atlas, Picture };
  bool operator==(const Ink&) const = default;

  Kind kind = Kind::Atlas;
  Shared<Texture> picture;
};

// Convex polygons, gathered into as few draw calls as their overlaps allow. It keeps its memory.
class DrawList {
 public:
  void Clear();
  void Add(std::span<const Vertex> polygon, const Ink& ink);
  void Upload();
  void Draw(const Atlas& atlas) const;

 private:
  struct Batch {
    Ink ink;
    Box2 bounds;
    std::vector<std::uint32_t> indices;
  };
  Batch& BatchFor(const Ink& ink, const Box2& bounds);

  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<Batch> batches;
  std::size_t used = 0;
  Gl::Geometry geometry;
};

}  // namespace Korvan::Ui
