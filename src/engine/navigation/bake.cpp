/*
 * Bakes triangles into a tiled Detour mesh. Each tile goes through Recast separately, from a voxel
 * field to walkable regions, contours and polygons; rows of tiles run on their own threads, and
 * the calling thread adds the results to the mesh. Once all tiles are in and linked, a flood fill
 * flags the polygons island by island, and the flags are then taken back from all but the largest.
 * A default query filter refuses polygons without flags, so searches stay on that one island.
 */
#include "engine/navigation/bake.h"

#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <future>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Korvan {
namespace {

constexpr float kCell = 0.25f, kCellHeight = 0.1f;
constexpr float kSteepest = 45;
// In cells. Tiles keep the polygons short, which keeps the searched ways direct.
constexpr int kRadius = 2, kHeight = 18, kClimb = 4, kTile = 64, kBorder = kRadius + 3;
// A tile is 64 * 0.25 = 16 m wide, its border 5 * 0.25 = 1.25 m. The border shows a tile its
// neighbours' geometry, so that erosion does not take a seam for a ledge.
constexpr float kTileMetres = kTile * kCell, kBorderMetres = kBorder * kCell;
// This takes 10 bits of a polygon reference. With 32-bit references Detour insists on 10 more for
// its salt, which leaves 12 bits, or 4096 tiles, before init fails.
constexpr int kPolygonsPerTile = 1024;
constexpr unsigned short kWalkable = 1;

// Ties a Recast object to its own free function, so it is released even when a later step throws.
template <class T>
auto Own(T* made, void (*release)(T*)) {
  return std::unique_ptr<T, void (*)(T*)>(made, release);
}

// On a row's thread the exception is stored in the future and comes out again at get().
void Require(bool succeeded) {
  if (!succeeded) throw std::runtime_error("the navigation mesh could not be baked");
}

void Rasterize(rcContext& context, std::span<const Vec3> corners, rcHeightfield& field) {
  // The y of a unit normal is the cosine of the slope, here about 0.707 at the limit. A slope of
  // 30 degrees gives 0.866 and passes, one of 60 gives 0.5 and fails. Triangles wound to face down
  // give a negative y and fail too.
  const float flattest = std::cos(glm::radians(kSteepest));
  for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
    const Vec3 &a = corners[i], &b = corners[i + 1], &c = corners[i + 2];
    const Vec3 low = glm::min(a, glm::min(b, c)), high = glm::max(a, glm::max(b, c));
    // Every tile is handed all the corners, so triangles beside it are dropped early. Height is
    // left to Recast, which clips to the field's box.
    if (high.x < field.bmin[0] || low.x > field.bmax[0] || high.z < field.bmin[2] || low.z > field.bmax[2])
      continue;
    const float rise = Normalized(glm::cross(b - a, c - a)).y;
    // Steep triangles are still rasterized, since they are obstacles and limit the headroom below
    // them.
    const unsigned char area = rise > flattest ? RC_WALKABLE_AREA : RC_NULL_AREA;
    Require(rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, area, field, kClimb));
  }
}

auto TracePolygons(std::span<const Vec3> corners, Vec3 min, Vec3 max) {
  // The box includes the border: a full tile gives (16 + 2.5) / 0.25 = 74 cells. Rounding keeps a
  // float result just under 74 from losing a cell.
  const glm::ivec3 cells(glm::round((max - min) / kCell));
  constexpr int kSmallestRegion = 16, kMergedRegion = 400;
  constexpr float kEdgeError = 1.2f;
  rcContext context(false);

  const auto field = Own(rcAllocHeightfield(), rcFreeHeightField);
  Require(rcCreateHeightfield(&context, *field, cells.x, cells.z, &min.x, &max.x, kCell, kCellHeight));
  Rasterize(context, corners, *field);
  // Must run before the headroom filter. It makes a low step walkable because the span under it
  // is, and that span, with the step on top of it, would not survive the other filter.
  rcFilterLowHangingWalkableObstacles(&context, kClimb, *field);
  rcFilterWalkableLowHeightSpans(&context, kHeight, *field);

  const auto open = Own(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
  Require(rcBuildCompactHeightfield(&context, kHeight, kClimb, *field, *open));
  // Pulls the edges in by 2 cells, 0.5 m, so an agent's centre can follow the edge of the mesh
  // while its body clears the wall.
  Require(rcErodeWalkableArea(&context, kRadius, *open));
  // The monotone method needs no distance field built first. Region sizes count cells: 16 are 1
  // square metre, 400 are 25.
  Require(rcBuildRegionsMonotone(&context, *open, kBorder, kSmallestRegion, kMergedRegion));

  const auto contours = Own(rcAllocContourSet(), rcFreeContourSet);
  Require(rcBuildContours(&context, *open, kEdgeError, 0, *contours));
  auto polygons = Own(rcAllocPolyMesh(), rcFreePolyMesh);
  Require(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons));
  return polygons;
}

// Its polygons have no flags yet, so no search enters them.
void AddTile(dtNavMesh& mesh, const rcPolyMesh& polygons, int x, int z) {
  // An empty tile is normal, but dtCreateNavMeshData refuses one, and Require would then throw.
  if (polygons.npolys == 0) return;
  dtNavMeshCreateParams params{};
  params.verts = polygons.verts;
  params.vertCount = polygons.nverts;
  params.polys = polygons.polys;
  params.polyAreas = polygons.areas;
  params.polyFlags = polygons.flags;
  params.polyCount = polygons.npolys;
  params.nvp = polygons.nvp;
  params.tileX = x;
  // Detour calls the second tile axis y, though it runs along z.
  params.tileY = z;
  // Recast has already taken the border off these bounds.
  dtVcopy(params.bmin, polygons.bmin);
  dtVcopy(params.bmax, polygons.bmax);
  params.walkableHeight = kHeight * kCellHeight;
  params.walkableRadius = kRadius * kCell;
  params.walkableClimb = kClimb * kCellHeight;
  params.cs = kCell;
  params.ch = kCellHeight;

  unsigned char* data = nullptr;
  int size = 0;
  // A polygon index beyond the limit would spill into the tile bits of its reference.
  Require(polygons.npolys <= kPolygonsPerTile && dtCreateNavMeshData(&params, &data, &size));
  // With DT_TILE_FREE_DATA the mesh owns the data from here on. Adding the tile also links it to
  // the neighbours already present.
  Require(dtStatusSucceed(mesh.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr)));
}

struct Island {
  std::vector<dtPolyRef> polygons;
  // Twice the true size, as dtTriArea2D does not halve: a square of 2 by 2 m counts 8. It serves
  // only for comparison.
  float area = 0;
};

// All that can be reached from one polygon. It is flagged as walkable on the way.
Island Flood(dtNavMesh& mesh, dtPolyRef seed) {
  Island island;
  // The flag doubles as the mark for visited, so each polygon enters the list once.
  const auto visit = [&](dtPolyRef ref) {
    unsigned short flags = 0;
    mesh.getPolyFlags(ref, &flags);
    if (flags == kWalkable) return;
    mesh.setPolyFlags(ref, kWalkable);
    island.polygons.push_back(ref);
  };
  visit(seed);
  // The list is also the queue and grows during the loop, hence an index and not an iterator,
  // which push_back could invalidate.
  for (std::size_t next = 0; next < island.polygons.size(); ++next) {
    const dtMeshTile* tile = nullptr;
    const dtPoly* polygon = nullptr;
    mesh.getTileAndPolyByRefUnsafe(island.polygons[next], &tile, &polygon);
    const auto corner = [&](int i) { return &tile->verts[std::size_t{3} * polygon->verts[i]]; };
    for (int i = 2; i < polygon->vertCount; ++i)
      island.area += std::abs(dtTriArea2D(corner(0), corner(i - 1), corner(i)));
    for (unsigned link = polygon->firstLink; link != DT_NULL_LINK; link = tile->links[link].next)
      visit(tile->links[link].ref);
  }
  return island;
}

bool KeepLargestIsland(dtNavMesh& mesh) {
  std::vector<Island> islands;
  for (int i = 0; i < mesh.getMaxTiles(); ++i) {
    // The overload of getTile for a mesh that is not const is private.
    const dtMeshTile* tile = std::as_const(mesh).getTile(i);
    for (int polygon = 0; tile->header && polygon < tile->header->polyCount; ++polygon) {
      // No flag means that no earlier flood came here, so this polygon starts a new island.
      if (tile->polys[polygon].flags == 0)
        islands.push_back(Flood(mesh, mesh.getPolyRefBase(tile) | polygon));
    }
  }
  if (islands.empty()) return false;
  // Taken off the list only, which spares it from the loop below.
  islands.erase(std::ranges::max_element(islands, {}, &Island::area));
  for (const Island& island : islands) {
    for (const dtPolyRef ref : island.polygons) mesh.setPolyFlags(ref, 0);
  }
  return true;
}

}  // namespace

std::shared_ptr<dtNavMesh> BakeNavMesh(std::span<const Vec3> corners, Vec3 min, Vec3 max) {
  // A side of 80 m gives 5 tiles; 90 m gives 6, the last one clipped to 10 m. A box thinner than a
  // tile still gets one.
  const glm::ivec3 tiles(glm::max(glm::ceil((max - min) / kTileMetres), 1.f));
  const dtNavMeshParams params{
      {min.x, min.y, min.z}, kTileMetres, kTileMetres, tiles.x * tiles.z, kPolygonsPerTile};
  auto mesh = std::make_shared<dtNavMesh>();
  Require(dtStatusSucceed(mesh->init(&params)));

  const Vec3 border(kBorderMetres, 0, kBorderMetres), extent(kTileMetres, max.y - min.y, kTileMetres);
  const auto traceRow = [&](int z) {
    std::vector<decltype(TracePolygons(corners, min, max))> row;
    for (int x = 0; x < tiles.x; ++x) {
      const Vec3 origin = min + Vec3(x, 0, z) * kTileMetres;
      row.push_back(TracePolygons(corners, origin - border, glm::min(origin + extent, max) + border));
    }
    return row;
  };
  // The rows are traced side by side and added in order, so the mesh is the same every time.
  std::vector<std::future<decltype(traceRow(0))>> rows;
  // The lambda refers to locals of this function. If a row throws, the destructors of the
  // remaining futures wait for their threads before those locals go.
  for (int z = 0; z < tiles.z; ++z) rows.push_back(std::async(std::launch::async, traceRow, z));
  for (int z = 0; z < tiles.z; ++z) {
    for (int x = 0; const auto& polygons : rows[z].get()) AddTile(*mesh, *polygons, x++, z);
  }
  return KeepLargestIsland(*mesh) ? mesh : nullptr;
}

}  // namespace Korvan
