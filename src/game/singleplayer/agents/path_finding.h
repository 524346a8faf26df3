#pragma once

#include <span>
#include <vector>

#include "game/singleplayer/agents/grid.h"
#include "game/singleplayer/agents/heap.h"
#include "game/singleplayer/agents/tile.h"

namespace Korvan::Drellmoor::AI {

// A* over a grid, and breadth-first searches over the scene's tiles. Nodes and tiles hold the state of a
// search, so there is one of these for a grid.
class PathFinding {
 public:
  explicit PathFinding(Ref<TavrinGrid> grid);

  // The nodes ahead of each turn and the one ahead of the end, which is never a waypoint itself. Empty when
  // there is no way, or the end is only a step away.
  std::vector<Vec3> FindASTARPath(Vec3 from, Vec3 to);
  // The places of all nodes but the first; or only of those at which the direction changes.
  static std::vector<Vec3> ConvertPath(std::span<const Node* const> path);
  static std::vector<Vec3> ConvertAndSimplifyPath(std::span<const Node* const> path);

  static void ComputeAdjacencyList(float jumpHeight, const Ref<Tile>& target = {});
  // Marks and lists the tiles in reach that no search has visited since their reset, nearest first.
  static std::vector<Ref<Tile>> FindSelectableTiles(const Ref<Tile>& currentTile, int maxMovePoints);
  // From `tile` back to where that search began.
  static std::vector<Ref<Tile>> FindBFSPath(Ref<Tile> tile);

 private:
  void Expand(Node& current, const Node& end);

  Ref<TavrinGrid> grid;
  Heap<Node> open;
  // Stamps the closed nodes, so that nothing needs clearing.
  unsigned search = 0;
};

}  // namespace Korvan::Drellmoor::AI
