#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/gl.h"

namespace Korvan {

class Detail;
class MeshRenderer;
class Outline;

// The one vertex that all of the world's shaders read.
struct WorldVertex {
  using Bytes = glm::vec<4, std::uint8_t>;
  using SignedBytes = glm::vec<4, std::int8_t>;

  static Bytes Pack(Color color) {
    return Bytes(glm::clamp(Vec4(color.r, color.g, color.b, color.a), 0.f, 1.f) * 255.f + 0.5f);
  }

  Vec3 position;
  Bytes color;
  // w is the glow.
  SignedBytes normal{0};
  Vec2 uv{0};

  static constexpr Gl::Attribute kLayout[] = {{3, Gl::Scalar::Float, 0},
                                              {4, Gl::Scalar::Byte, 12},
                                              {4, Gl::Scalar::SignedByte, 16},
                                              {2, Gl::Scalar::Float, 20}};
};

// Triangles in world space on their way to the GPU. Clearing keeps the memory.
class MeshBuffer {
 public:
  void Clear();
  // A jointed mesh leaves out its triangles below that area.
  void Add(MeshRenderer& renderer, float smallest = 0);
  // In the outline's colour, with the way it grows for a normal and its width for u.
  void AddHull(MeshRenderer& renderer, const Outline& outline);
  // A convex polygon.
  void AddFan(std::span<const WorldVertex> corners);
  // See detail.h.
  Detail SortBySize();
  std::size_t IndexCount() const { return indices.size(); }
  std::span<const WorldVertex> Vertices() const { return vertices; }
  void UploadTo(Gl::Geometry& geometry) const { geometry.Upload<WorldVertex>(vertices, indices); }

 private:
  template <class Shade>
  void AddVertices(MeshRenderer& renderer, float smallest, const Shade& shade);

  std::vector<WorldVertex> vertices;
  std::vector<std::uint32_t> indices;
};

}  // namespace Korvan
