/*
 * Divides the ground into square nodes and gives each a walkable flag and a cost for path finding.
 * CreateGrid probes the colliders once for every node, then blurs the costs so that they rise
 * gradually towards obstacles. Nodes lie column by column in one vector, y running fastest, and
 * the blur and the lookups rely on that order. Lookups need a grid that has been built.
 */
#include "game/singleplayer/agents/grid.h"

#include <algorithm>

#include "engine/physics/physics.h"

namespace Korvan::Drellmoor::AI {
namespace {

constexpr int kBlurSize = 3;
constexpr float kProbeHeight = 50;

// Replaces each of `count` values, `stride` apart, by the sum of those up to `extent` places from it. Beyond
// either end the last value repeats.
void SumWindows(int* values, int count, std::ptrdiff_t stride, int extent) {
  // Works from a copy, because the windows still need old values that the loop below has already
  // overwritten.
  std::vector<int> line(count);
  for (int i = 0; i < count; ++i) line[i] = values[i * stride];
  const auto at = [&](int i) { return line[std::clamp(i, 0, count - 1)]; };
  int sum = 0;
  // For 1, 2, 3 and an extent of 1 the first sum is 1 + 1 + 2 = 4. Sliding on adds the value that
  // enters and takes off the one that leaves, giving 6 and then 8, at the same cost for any
  // extent.
  for (int i = -extent; i <= extent; ++i) sum += at(i);
  for (int i = 0; i < count; ++i) {
    values[i * stride] = sum;
    sum += at(i + extent + 1) - at(i - extent);
  }
}

}  // namespace

void TavrinGrid::Describe(Type<TavrinGrid>& type) {
  using Self = TavrinGrid;
  KORVAN_FIELD_LIST(type, unwalkableMask, gridWorldSize, nodeRadius, obstacleProximityPenalty,
                    walkableRegions, walkableMask)
}

void TavrinGrid::CreateGrid() {
  // Written as a negation so that NaN is turned away too.
  if (!(nodeRadius > 0 && gridWorldSize.x > 0 && gridWorldSize.y > 0)) {
    return Log::Error("{}: a grid needs a size and a node radius above 0", Path());
  }
  const float nodeDiameter = 2 * nodeRadius;
  // A side of 10 with a radius of 1 gives 5 nodes. A side shorter than one node still gets one.
  gridSizeX = std::max(RoundToInt(gridWorldSize.x / nodeDiameter), 1);
  gridSizeY = std::max(RoundToInt(gridWorldSize.y / nodeDiameter), 1);
  // Must precede the node loop, as GroundPenalty casts its ray against this mask.
  for (const TerrainType& region : walkableRegions) walkableMask = walkableMask | region.terrainMask;

  const Vec3 corner = Self().Position() - Vec3(gridWorldSize.x, 0, gridWorldSize.y) / 2.f;
  grid.clear();
  for (int x = 0; x < gridSizeX; ++x) {
    for (int y = 0; y < gridSizeY; ++y) {
      const Vec3 centre = corner + Vec3(x, 0, y) * nodeDiameter + Vec3(nodeRadius, 0, nodeRadius);
      const bool walkable = !Physics::CheckSphere(centre, nodeRadius, {.layers = unwalkableMask});
      grid.push_back(
          {walkable, centre, x, y, GroundPenalty(centre) + (walkable ? 0 : obstacleProximityPenalty)});
    }
  }
  BlurPenaltyMap(kBlurSize);
}

int TavrinGrid::GroundPenalty(Vec3 point) const {
  // The ray starts 50 above the point and is 100 long, so it finds ground up to 50 below as well.
  const auto hit =
      Physics::Raycast(point + kUp * kProbeHeight, -kUp, 2 * kProbeHeight, {.layers = walkableMask});
  if (!hit) return 0;
  for (const TerrainType& region : walkableRegions) {
    if (region.terrainMask.Contains(hit->collider->Self().layer)) return region.terrainPenalty;
  }
  return 0;
}

// Spreads the penalties, so that paths keep their distance from obstacles.
void TavrinGrid::BlurPenaltyMap(int blurSize) {
  std::vector<int> sums(grid.size());
  std::ranges::transform(grid, sums.begin(), &Node::movementPenalty);
  // Neighbours along x lie `gridSizeY` apart in the vector, those along y side by side. Summing
  // one way and then the other gives the sum of the whole square.
  for (int y = 0; y < gridSizeY; ++y) SumWindows(&sums[y], gridSizeX, gridSizeY, blurSize);
  for (std::size_t column = 0; column < sums.size(); column += gridSizeY) {
    SumWindows(&sums[column], gridSizeY, 1, blurSize);
  }
  // With a blur size of 3 the square holds 7 * 7 = 49 nodes. Beside a wide area of penalty 10 on
  // free ground, 21 of them count: 210 / 49 rounds to 4.
  const auto kernel = static_cast<float>(2 * blurSize + 1);
  for (std::size_t i = 0; i < grid.size(); ++i) {
    grid[i].movementPenalty = RoundToInt(static_cast<float>(sums[i]) / (kernel * kernel));
  }
}

std::span<Node* const> TavrinGrid::GetNeighbours(const Node& node) {
  std::size_t count = 0;
  for (int x = std::max(node.gridX - 1, 0); x <= std::min(node.gridX + 1, gridSizeX - 1); ++x) {
    for (int y = std::max(node.gridY - 1, 0); y <= std::min(node.gridY + 1, gridSizeY - 1); ++y) {
      if (x != node.gridX || y != node.gridY) neighbours[count++] = &At(x, y);
    }
  }
  return {neighbours.data(), count};
}

Node& TavrinGrid::NodeFromWorldPoint(Vec3 point) {
  const auto index = [](float place, float extent, int nodes) {
    // With an extent of 10 and 5 nodes, a place of 2 gives a share of 0.7, and 0.7 * 4 = 2.8
    // rounds to node 3. Clamping keeps points outside on the border.
    const float share = Clamp01((place + extent / 2) / extent);
    return std::isnan(share) ? 0 : RoundToInt(static_cast<float>(nodes - 1) * share);
  };
  return At(index(point.x, gridWorldSize.x, gridSizeX), index(point.z, gridWorldSize.y, gridSizeY));
}

}  // namespace Korvan::Drellmoor::AI
