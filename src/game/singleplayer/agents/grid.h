#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/component.h"
#include "engine/physics/layers.h"

namespace Korvan::Drellmoor::AI {

// What it costs to walk on the ground of one layer.
struct TerrainType {
  LayerMask terrainMask;
  int terrainPenalty = 0;

  KORVAN_FIELDS(terrainMask, terrainPenalty)
};

struct Node {
  int FCost() const { return gCost + hCost; }
  int CompareTo(const Node& other) const {
    return FCost() != other.FCost() ? other.FCost() - FCost() : other.hCost - hCost;
  }

  bool walkable = true;
  Vec3 worldPosition{0};
  int gridX = 0, gridY = 0;
  int movementPenalty = 0;

  // Left by the last search that came here.
  int gCost = 0, hCost = 0;
  int heapIndex = 0;
  unsigned closedInSearch = 0;
  const Node* parent = nullptr;
};

// Square nodes over the ground, built once from the colliders. Points are looked up from the world's origin,
// so centre it there.
class TavrinGrid : public Component {
 public:
  static void Describe(Type<TavrinGrid>& type);

  int MaxSize() const { return static_cast<int>(grid.size()); }
  Node& At(int x, int y) { return grid[x * gridSizeY + y]; }
  // A point outside gives the nearest node of the border.
  Node& NodeFromWorldPoint(Vec3 point);

  // Up to eight, also across the corner of an obstacle. Good until the next call.
  std::span<Node* const> GetNeighbours(const Node& node);

  // By now every collider of the scene is on, wherever it stands in the file.
  void Start() override { CreateGrid(); }

 private:
  void CreateGrid();
  int GroundPenalty(Vec3 point) const;
  void BlurPenaltyMap(int blurSize);

  LayerMask unwalkableMask;
  // Along x and z.
  Vec2 gridWorldSize{0};
  float nodeRadius = 1;
  int obstacleProximityPenalty = 10;
  // Where two name one layer, the first counts.
  std::vector<TerrainType> walkableRegions;
  LayerMask walkableMask;

  std::vector<Node> grid;
  int gridSizeX = 0, gridSizeY = 0;
  std::array<Node*, 8> neighbours{};
};

}  // namespace Korvan::Drellmoor::AI
