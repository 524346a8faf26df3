/*
 * Works out which squares can be stepped onto from a tile, and paints the tile by its state.
 * FindNeighbors wipes the results of the last search, then probes the four sides for walkable
 * tiles and lists them in adjacencyList.
 */
#include "game/singleplayer/agents/tile.h"

#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"

namespace Korvan::Drellmoor::AI {
namespace {

constexpr Color kMagenta{1, 0, 1}, kGreen{0, 1, 0}, kRed{1, 0, 0}, kBlue{0, 0, 1};

}  // namespace

void Tile::Describe(Type<Tile>& type) {
  using Self = Tile;
  KORVAN_FIELD_LIST(type, walkable, current, target, selectable)
}

void Tile::Wake() { renderer = Get<MeshRenderer>(); }

void Tile::Update() {
  // The first flag that holds wins: a tile both current and selectable is magenta, not red.
  if (renderer) renderer->paint = current ? kMagenta : target ? kGreen : selectable ? kRed : kBlue;
}

void Tile::Reset() {
  adjacencyList.clear();
  parent = nullptr;
  current = target = selectable = visited = false;
  distance = 0;
}

void Tile::FindNeighbors(float jumpHeight, const Ref<Tile>& goal) {
  Reset();
  for (const Vec3& direction : {kForward, -kForward, kRight, -kRight}) CheckTile(direction, jumpHeight, goal);
}

void Tile::CheckTile(Vec3 direction, float jumpHeight, const Ref<Tile>& goal) {
  std::vector<Ref<Collider>> colliders;
  // The second size grows with the jump, so a jumpHeight of 2 gives 1.5 and reaches tiles at more
  // levels.
  Physics::OverlapBox(Self().Position() + direction, {0.25f, (jumpHeight + 1) / 2, 0.25f}, colliders);
  for (const Ref<Collider>& collider : colliders) {
    const Ref<Tile> tile = collider->Get<Tile>();
    if (!tile || !tile->walkable) continue;
    Object& square = tile->Self();
    // A hit within one unit above the square means it is occupied. The goal is let through, so a
    // path can end where its target stands.
    if (tile == goal || !Physics::Raycast(square.Position(), kUp, 1, {.ignore = square})) {
      adjacencyList.push_back(tile);
    }
  }
}

}  // namespace Korvan::Drellmoor::AI
