#include "game/singleplayer/agents/path_finding.h"

#include <cstdlib>

#include "game/singleplayer/agents/manager.h"

namespace Korvan::Drellmoor::AI {
namespace {

constexpr int kStraightCost = 10, kDiagonalCost = 14;

int GetDistance(const Node& a, const Node& b) {
  const int dx = std::abs(a.gridX - b.gridX), dy = std::abs(a.gridY - b.gridY);
  return kDiagonalCost * std::min(dx, dy) + kStraightCost * std::abs(dx - dy);
}

std::vector<Vec3> RetracePath(const Node& start, const Node& end) {
  std::vector<Vec3> waypoints;
  std::pair<int, int> lastStep;
  for (const Node* node = &end; node != &start && node->parent != &start; node = node->parent) {
    const std::pair step(node->gridX - node->parent->gridX, node->gridY - node->parent->gridY);
    if (step != std::exchange(lastStep, step)) waypoints.push_back(node->parent->worldPosition);
  }
  std::ranges::reverse(waypoints);
  return waypoints;
}

}  // namespace

PathFinding::PathFinding(Ref<TavrinGrid> grid) : grid(grid) {
  ComputeAdjacencyList(1);
  if (TavrinConfig::enableDebug) Log::Info("PathFinding: Initialised.");
}

std::vector<Vec3> PathFinding::FindASTARPath(Vec3 from, Vec3 to) {
  if (!grid || grid->MaxSize() == 0) return {};
  Node& start = grid->NodeFromWorldPoint(from);
  const Node& end = grid->NodeFromWorldPoint(to);
  if (!start.walkable || !end.walkable) return {};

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
  grid->ForEachNeighbour(current, [&](Node& next) {
    if (!next.walkable || next.closedInSearch == search) return;
    const int cost = current.gCost + GetDistance(current, next) + next.movementPenalty;
    const bool isOpen = open.Contains(next);
    if (isOpen && cost >= next.gCost) return;
    next.gCost = cost;
    next.hCost = GetDistance(next, end);
    next.parent = &current;
    isOpen ? open.UpdateItem(next) : open.Add(next);
  });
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
    const Ref<Tile> tile = found[i];
    tile->selectable = true;
    if (tile->distance >= maxMovePoints) continue;
    for (const Ref<Tile>& next : tile->adjacencyList) {
      if (!next || std::exchange(next->visited, true)) continue;
      next->parent = tile;
      next->distance = tile->distance + 1;
      found.push_back(next);
    }
  }
  return found;
}

std::vector<Ref<Tile>> PathFinding::FindBFSPath(Ref<Tile> tile) {
  tile->target = true;
  std::vector<Ref<Tile>> path;
  for (; tile; tile = tile->parent) path.push_back(tile);
  return path;
}

}  // namespace Korvan::Drellmoor::AI
