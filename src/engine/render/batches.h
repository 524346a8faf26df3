#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/detail.h"
#include "engine/render/mesh_buffer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shader.h"
#include "engine/render/view.h"

namespace Korvan {

// Meshes that have stood still for a while, merged once: one for each square of the map and way of drawing.
struct Chunk {
  struct Key {
    int x, z, layer;
    bool castShadows;
    Surface surface;
    auto operator<=>(const Key&) const = default;
  };

  Key key;
  std::vector<MeshRenderer*> members;
  Bounds bounds;
  Gl::Geometry geometry;
  Detail detail;
  bool stale = true;
};

// Sorts the enabled mesh renderers into chunks and the rest, and draws them in as few calls as it can.
class Batches {
 public:
  // Notes how the renderer looks now. It is merged if that lasts.
  static void Remember(MeshRenderer& renderer);
  static void Release(MeshRenderer& renderer);

  // Once a drawn frame.
  void Update();
  // Once a camera, before the calls below. `shadowed` is the space that its shadow map covers.
  void Gather(const View& view, const Frustum* shadowed);

  // Changes when the shadows of the chunks do.
  std::uint32_t StillVersion() const { return stillVersion; }
  // Only `count` of their triangles, from the `first`. Gives whether that was the end of them.
  bool DrawStillCasters(const Camera& camera, const Frustum& shadowed, std::size_t first,
                        std::size_t count) const;
  void DrawMovingCasters() const;
  void DrawOpaque(const Lighting& lighting);
  void DrawTranslucent(const Lighting& lighting);

 private:
  struct Role {
    Surface surface;
    bool visible, casts;
    auto operator<=>(const Role&) const = default;
  };
  struct Item {
    Role role;
    float order;
    MeshRenderer* renderer;
    float speck;
  };
  struct VisibleChunk {
    const Chunk* chunk;
    float speck;
  };
  struct Run {
    Role role;
    std::size_t first, count;
  };

  static bool Changed(const MeshRenderer& renderer);
  static bool Settled(const MeshRenderer& renderer, bool newScene);
  static void Merge(MeshRenderer& renderer);
  void RebuildChunks();
  void GatherChunks(const View& view);
  void RationShadows();
  void RationDetail();
  std::size_t CountTriangles() const;
  float SmallestOf(const Item& item) const;
  void DrawMoving(const Lighting& lighting, bool opaque);

  std::vector<MeshRenderer*> moving;
  std::vector<Item> items;
  std::vector<Run> runs;
  std::vector<VisibleChunk> visibleChunks;
  MeshBuffer buffer;
  Gl::Geometry movingGeometry;
  std::uint32_t stillVersion = 0;
  // Multiplies the area of a speck.
  float coarseness = 1;
};

}  // namespace Korvan
