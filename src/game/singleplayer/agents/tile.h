#pragma once

#include <vector>

#include "engine/core/component.h"

namespace Korvan {
class MeshRenderer;
}

namespace Korvan::Drellmoor::AI {

// A square of a board, one unit wide and tagged "Tile". Its paint shows its state.
class Tile : public Component {
 public:
  static void Describe(Type<Tile>& type);

  void Reset();
  // Resets it first. A tile that something stands on is no neighbour, unless it is `goal`.
  void FindNeighbors(float jumpHeight, const Ref<Tile>& goal);

  void Wake() override;
  void Update() override;

  bool walkable = true;
  bool current = false, target = false, selectable = false;
  std::vector<Ref<Tile>> adjacencyList;

  bool visited = false;
  Ref<Tile> parent;
  int distance = 0;

 private:
  void CheckTile(Vec3 direction, float jumpHeight, const Ref<Tile>& goal);

  Ref<MeshRenderer> renderer;
};

}  // namespace Korvan::Drellmoor::AI
