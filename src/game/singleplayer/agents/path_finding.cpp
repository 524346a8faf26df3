/*
 * Finds routes in two separate ways: A* over the nodes of a grid, and a breadth-first spread over
 * tiles. Both write costs, marks and parents into the nodes or tiles themselves, and a route is
 * read back by following the parents from its end. FindASTARPath takes nodes from the open heap
 * and has Expand feed it, until the end node comes out. For tiles, the adjacency lists must be
 * there before FindSelectableTiles runs, and FindBFSPath then reads the parents which that left.
 */
#include "game/singleplayer/agents/path_finding.h"

#include <algorithm>
#include <cstdlib>

#include "game/singleplayer/agents/manager.h"

namespace Korvan::Drellmoor::AI {
namespace {

// Ten times 1 and the square root of 2, rounded to stay in whole numbers.
constexpr int kStraightCost = 10, kDiagonalCost = 14;

// Goes diagonally as far as it can and straight for the rest: 5 by 2 cells cost 2 * 14 + 3 * 10 =
// 58.
int GetDistance(const Node& a, const Node& b) {
  const int dx = std::abs(a.gridX - b.gridX), dy = std::abs(a.gridY - b.gridY);
  return kDiagonalCost * std::min(dx, dy) + kStraightCost * std::abs(dx - dy);
}

std::vector<Vec3> RetracePath(const Node& start, const Node& end) {
  std::vector<const Node*> path;
  // The start node is left out, so a search that ends where it began gives an empty path.
  for (const Node* node = &end; node != &start; node = node->parent) path.push_back(node);
  std::vector<Vec3> waypoints = PathFinding::ConvertAndSimplifyPath(path);
  std::ranges::reverse(waypoints);
  return waypoints;
}

}  // namespace

PathFinding::PathFinding(Ref<TavrinGrid> grid) : grid(grid) {
  ComputeAdjacencyList(1);
  if (TavrinConfig::enableDebug) Log::Info("PathFinding: Initialised.");
}

std::vector<Vec3> PathFinding::ConvertPath(std::span<const Node* const> path) {
  std::vector<Vec3> points;
  for (std::size_t i = 1; i < path.size(); ++i) points.push_back(path[i]->worldPosition);
  return points;
}

std::vector<Vec3> PathFinding::ConvertAndSimplifyPath(std::span<const Node* const> path) {
  std::vector<Vec3> points;
  std::pair<int, int> lastStep;
  for (std::size_t i = 1; i < path.size(); ++i) {
    const std::pair step(path[i - 1]->gridX - path[i]->gridX, path[i - 1]->gridY - path[i]->gridY);
    // The path comes in from its end. For a walk (0,0), (1,0), (2,0), (2,1), (2,2) it keeps (2,1),
    // as the first step differs from the zero pair, and then (1,0), just ahead of the turn.
    if (step != std::exchange(lastStep, step)) points.push_back(path[i]->worldPosition);
  }
  return points;
}

std::vector<Vec3> PathFinding::FindASTARPath(Vec3 from, Vec3 to) {
  if (!grid || grid->MaxSize() == 0) return {};
  Node& start = grid->NodeFromWorldPoint(from);
  const Node& end = grid->NodeFromWorldPoint(to);
  if (!start.walkable || !end.walkable) return {};

  // A new number makes the closed marks of earlier searches stale; the heap may still hold nodes
  // from a search that ended early.
  ++search;
  open.Clear();
  start.gCost = 0;
  open.Add(start);
  while (open.Count() > 0) {
    Node& current = open.RemoveFirst();
    if (&current == &end) return RetracePath(start, end);
    Expand(current, end);
  }
  return {};
}

void PathFinding::Expand(Node& current, const Node& end) {
  current.closedInSearch = search;
  for (Node* const neighbour : grid->GetNeighbours(current)) {
    Node& next = *neighbour;
    if (!next.walkable || next.closedInSearch == search) continue;
    const int cost = current.gCost + GetDistance(current, next) + next.movementPenalty;
    // The gCost of a node that is not open may stem from an earlier search, so it is compared only
    // when the node is open.
    const bool isOpen = open.Contains(next);
    if (isOpen && cost >= next.gCost) continue;
    next.gCost = cost;
    next.hCost = GetDistance(next, end);
    next.parent = &current;
    isOpen ? open.UpdateItem(next) : open.Add(next);
  }
}

void PathFinding::ComputeAdjacencyList(float jumpHeight, const Ref<Tile>& target) {
  for (const Ref<Object>& square : FindAllWithTag("Tile")) {
    if (const Ref<Tile> tile = square->Get<Tile>()) tile->FindNeighbors(jumpHeight, target);
  }
}

std::vector<Ref<Tile>> PathFinding::FindSelectableTiles(const Ref<Tile>& currentTile, int maxMovePoints) {
  currentTile->visited = true;
  // The result is its own queue.
  std::vector<Ref<Tile>> found{currentTile};
  for (std::size_t i = 0; i < found.size(); ++i) {
    // A copy, since push_back below may move the elements of found.
    const Ref<Tile> tile = found[i];
    tile->selectable = true;
    // Tiles at the limit are listed but not spread from.
    if (tile->distance >= maxMovePoints) continue;
    for (const Ref<Tile>& next : tile->adjacencyList) {
      // Marking a tile when it is queued, not when it is handled, keeps it from being listed
      // twice.
      if (!next || std::exchange(next->visited, true)) continue;
      next->parent = tile;
      next->distance = tile->distance + 1;
      found.push_back(next);
    }
  }
  return found;
}

// Needs a tile that is not null. The list starts with it and ends at the first tile without a
// parent.
std::vector<Ref<Tile>> PathFinding::FindBFSPath(Ref<Tile> tile) {
  tile->target = true;
  std::vector<Ref<Tile>> path;
  for (; tile; tile = tile->parent) path.push_back(tile);
  return path;
}

}  // namespace Korvan::Drellmoor::AI
