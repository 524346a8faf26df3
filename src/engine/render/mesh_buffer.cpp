/*
 * Gathers meshes as world-space triangles in one pair of vertex and index lists. AddVertices does
 * the shared work of moving, indexing and trimming a mesh, while Add and AddHull each pass it a
 * function that fills in the colour, normal and uv. Calls append until Clear, so many meshes can
 * go to the GPU in one upload.
 */
#include "engine/render/mesh_buffer.h"

#include <algorithm>
#include <glm/matrix.hpp>

#include "engine/render/detail.h"
#include "engine/render/mesh_renderer.h"

namespace Korvan {
namespace {

// Turns normals as a matrix turns the surface. They come out no longer than 1, so that they pack into bytes.
glm::mat3 NormalMatrix(const Mat4& matrix) {
  const Vec3 x(matrix[0]), y(matrix[1]), z(matrix[2]);
  // Cofactors are the inverse transpose times the determinant, and need no division by it, so a
  // flattened matrix works too. A scale of (2, 1, 1) gives (1, 2, 2), then (0.5, 1, 1) once
  // divided by the longest.
  const glm::mat3 cofactors(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y));
  const float longest =
      std::max({glm::length(cofactors[0]), glm::length(cofactors[1]), glm::length(cofactors[2]), 1e-20f});
  // The last dot product is the determinant. Taking its sign keeps normals pointing outwards under
  // a mirroring matrix.
  return cofactors * std::copysign(1 / longest, glm::dot(x, cofactors[0]));
}

WorldVertex::SignedBytes PackNormal(Vec3 normal, float glow) {
  return WorldVertex::SignedBytes(glm::clamp(Vec4(normal, glow), -1.f, 1.f) * 127.f);
}

}  // namespace

void MeshBuffer::Clear() {
  vertices.clear();
  indices.clear();
}

// The renderer must have a mesh. Sections follow each other in the order of the vertices, so `out`
// keeps step with them and an index only needs `first` added.
template <class Shade>
void MeshBuffer::AddVertices(MeshRenderer& renderer, float smallest, const Shade& shade) {
  const MeshData& data = renderer.mesh->Data();
  const auto first = static_cast<std::uint32_t>(vertices.size());
  vertices.resize(first + data.vertices.size());
  WorldVertex* out = vertices.data() + first;
  for (std::size_t index = 0; const MeshData::Section& section : data.sections) {
    const Mat4 matrix = renderer.SectionMatrix(index++);
    const glm::mat3 turn = NormalMatrix(matrix);
    for (const MeshVertex& vertex :
         std::span(data.vertices).subspan(section.firstVertex, section.vertexCount)) {
      out->position = matrix * Vec4(vertex.position, 1);
      shade(vertex, turn, *out++);
    }
  }

  const std::size_t firstIndex = indices.size();
  const auto kept = std::span(data.indices).first(data.IndexCount(smallest));
  indices.resize(firstIndex + kept.size());
  const auto added = std::span(indices).subspan(firstIndex);
  std::ranges::transform(kept, added.begin(), [first](std::uint32_t index) { return first + index; });
  // Mirroring flips the winding, and reversing the list flips it back. This comes after the cut,
  // which relies on the largest triangles being first.
  const bool mirrored = glm::determinant(glm::mat3(renderer.Self().WorldMatrix())) < 0;
  if (mirrored) std::ranges::reverse(added);
}

void MeshBuffer::Add(MeshRenderer& renderer, float smallest) {
  const Material* material = renderer.material.get();
  const Color plain = material ? renderer.tint * material->color : renderer.tint;
  const Color painted = plain * renderer.paint;
  // An unlit material counts as full glow on every vertex, so it needs no draw call of its own.
  const float leastGlow = material && !material->lit ? 1 : 0;
  AddVertices(renderer, smallest, [&](const MeshVertex& vertex, const glm::mat3& turn, WorldVertex& out) {
    out.color = WorldVertex::Pack(vertex.color * (vertex.paint ? painted : plain));
    out.normal = PackNormal(turn * vertex.normal, std::max(vertex.glow, leastGlow));
    out.uv = vertex.uv;
  });
}

void MeshBuffer::AddHull(MeshRenderer& renderer, const Outline& outline) {
  const WorldVertex::Bytes color = WorldVertex::Pack(outline.color);
  // A limit of 0 keeps every triangle, so the hull has no holes. Vertices in a corner share their
  // outward direction, so faces don't come apart as they grow.
  AddVertices(renderer, 0, [&](const MeshVertex& vertex, const glm::mat3& turn, WorldVertex& out) {
    out.color = color;
    out.normal = PackNormal(turn * vertex.outward, 0);
    out.uv = {outline.width, 0};
  });
}

Detail MeshBuffer::SortBySize() { return Detail::Sort(vertices, indices); }

// Five corners make three triangles, all from the first corner. The corners must not lie in this
// buffer, since inserting may move its memory.
void MeshBuffer::AddFan(std::span<const WorldVertex> corners) {
  const auto first = static_cast<std::uint32_t>(vertices.size());
  vertices.insert(vertices.end(), corners.begin(), corners.end());
  for (std::uint32_t i = 2; i < corners.size(); ++i)
    indices.insert(indices.end(), {first, first + i - 1, first + i});
}

}  // namespace Korvan
