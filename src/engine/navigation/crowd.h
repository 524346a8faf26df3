#pragma once

#include <recastnavigation/DetourCrowd.h>

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace Korvan {

// A baked mesh with those who walk on it, each in a numbered slot. For this folder alone.
class Crowd {
 public:
  struct Spot {
    dtPolyRef polygon;
    Vec3 point;
  };

  explicit Crowd(std::shared_ptr<dtNavMesh> baked);

  std::optional<Spot> Nearest(Vec3 point, float range) const;
  std::vector<Vec3> Corners(const Spot& from, const Spot& to);

  // -1 off the mesh, and when the crowd is full.
  int Add(Vec3 position);
  void Remove(int slot) { crowd.removeAgent(slot); }
  void Tune(int slot, float radius, float speed, float acceleration);
  // False when nothing near the destination can be walked on.
  bool Plan(int slot, Vec3 destination);
  // Brakes, and forgets the way but not its goal.
  void Halt(int slot);
  bool IsUnderWay(int slot) { return At(slot).targetState != DT_CROWDAGENT_TARGET_NONE; }
  void Step(float seconds) { crowd.update(seconds, nullptr); }

  Vec3 Position(int slot);
  Vec3 Velocity(int slot);
  Vec3 Goal(int slot);
  // A short move along the mesh.
  void Nudge(int slot, Vec3 position);

 private:
  static constexpr int kLongestWay = 255;
  std::span<const dtPolyRef> Search(const Spot& from, const Spot& to);
  dtCrowdAgent& At(int slot) { return *crowd.getEditableAgent(slot); }

  std::shared_ptr<dtNavMesh> mesh;
  dtNavMeshQuery query;
  dtQueryFilter filter;
  dtCrowd crowd;
  std::array<dtPolyRef, kLongestWay> way{};
};

}  // namespace Korvan
