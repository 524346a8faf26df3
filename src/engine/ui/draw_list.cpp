/*
 * Collects convex polygons for a frame and sorts them into batches of equal ink, each of which
 * becomes one draw call. The calls go in the order Clear, Add for each polygon, Upload, Draw. Only
 * the first `used` batches are live; the others are kept empty for their memory.
 */
#include "engine/ui/draw_list.h"

#include "engine/ui/atlas.h"

namespace Korvan::Ui {

const std::array<Gl::Attribute, 3> Vertex::kLayout{{{4, Gl::Scalar::Float, offsetof(Vertex, position)},
                                                    {2, Gl::Scalar::Float, offsetof(Vertex, uv)},
                                                    {4, Gl::Scalar::Byte, offsetof(Vertex, color)}}};

void DrawList::Clear() {
  vertices.clear();
  for (Batch& batch : batches) {
    // Lets go of the picture, which a spare batch would otherwise keep alive.
    batch.ink = {};
    batch.indices.clear();
  }
  used = 0;
}

void DrawList::Add(std::span<const Vertex> polygon, const Ink& ink) {
  Box2 bounds{Vec2(1e9f), Vec2(-1e9f)};
  for (const Vertex& vertex : polygon) {
    // Overlaps are judged after the perspective divide. The lower limit on w avoids dividing by
    // zero.
    const Vec2 point = Vec2(vertex.position) / glm::max(vertex.position.w, 1e-4f);
    bounds = bounds.Union({point, point});
  }
  Batch& batch = BatchFor(ink, bounds);
  batch.bounds = batch.bounds.Union(bounds);
  const auto first = static_cast<std::uint32_t>(vertices.size());
  vertices.insert(vertices.end(), polygon.begin(), polygon.end());
  // A fan around the first vertex: four vertices starting at 20 give 20, 21, 22 and 20, 22, 23.
  for (std::uint32_t i = 2; i < polygon.size(); ++i) {
    batch.indices.insert(batch.indices.end(), {first, first + i - 1, first + i});
  }
}

// A polygon may join an earlier batch as long as it overlaps nothing drawn in between.
DrawList::Batch& DrawList::BatchFor(const Ink& ink, const Box2& bounds) {
  Batch* earliest = nullptr;
  for (std::size_t index = used; index-- > 0;) {
    // Compared before the overlap test, because joining a batch that the polygon overlaps is fine:
    // it is drawn last within it. An overlapped batch of another ink ends the search, as going
    // below it would change what covers what.
    if (batches[index].ink == ink) earliest = &batches[index];
    if (!batches[index].bounds.Intersection(bounds).IsEmpty()) break;
  }
  if (earliest) return *earliest;
  if (used == batches.size()) batches.emplace_back();
  batches[used].ink = ink;
  batches[used].bounds = bounds;
  return batches[used++];
}

void DrawList::Upload() {
  indices.clear();
  for (const Batch& batch : batches)
    indices.insert(indices.end(), batch.indices.begin(), batch.indices.end());
  if (used > 0) geometry.Upload<Vertex>(vertices, indices);
}

void DrawList::Draw(const Atlas& atlas) const {
  // One for each kind of ink, since a software rasteriser would pay for every side of a branch.
  static Gl::Program programs[] = {Gl::Program("ui"), Gl::Program("ui", "#define ATLAS"),
                                   Gl::Program("ui", "#define PICTURE")};
  std::size_t first = 0;
  for (const Batch& batch : std::span(batches).first(used)) {
    batch.ink.picture ? batch.ink.picture->Bind() : atlas.Bind();
    // The programs stand in the order of Ink::Kind, so the two have to change together.
    programs[static_cast<int>(batch.ink.kind)].Use();
    geometry.Draw(first, batch.indices.size());
    // Upload joined the indices in this same order, so a running sum finds where each batch
    // starts.
    first += batch.indices.size();
  }
}

}  // namespace Korvan::Ui
