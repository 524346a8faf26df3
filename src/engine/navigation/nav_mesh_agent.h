#pragma once

#include <memory>
#include <optional>

#include "engine/core/component.h"

namespace Korvan {

class Crowd;

// Walks its object to a destination on the scene's NavMeshSurface, keeping out of other agents. Moving the
// object by hand teleports it. Disabled, it leaves the object alone and forgets its destination.
class NavMeshAgent : public Component {
 public:
  static void Describe(Type<NavMeshAgent>& type);

  // Heads for the walkable point nearest to this one. May be called every frame.
  void SetDestination(Vec3 point);
  const std::optional<Vec3>& Destination() const { return destination; }
  void ResetPath();
  // Within `stoppingDistance` of the end of its way, or without one.
  bool HasArrived() const { return arrived; }
  Vec3 Velocity() const { return velocity; }

  // One frame's turn towards a direction, at `angularSpeed`.
  void Face(Vec3 direction);
  // Also forgets the destination.
  void Warp(Vec3 position);
  bool IsOnMesh() const { return slot >= 0; }

  void OnEnable() override;
  void OnDisable() override;
  // Moves every enabled agent by one frame.
  static void MoveAll();

  float speed = 3.5f;
  float acceleration = 12;
  // Degrees a second at which it turns to face its way; 0 leaves the rotation alone.
  float angularSpeed = 360;
  float stoppingDistance = 0.1f;
  float radius = 0.4f;
  // Halts, and keeps the destination for later.
  bool isStopped = false;

 private:
  void Leave();
  void Prepare(const std::shared_ptr<Crowd>& current);
  void Steer(Crowd& walkers);
  void Follow(Crowd& walkers, float seconds);
  float GroundHeight(Vec3 point, float seconds);

  std::weak_ptr<Crowd> crowd;
  int slot = -1;
  std::optional<Vec3> destination;
  // What the present way was planned for.
  std::optional<Vec3> planned;
  // Where this agent last left its object.
  Vec3 placed{0};
  // The latest point found on the ground itself, which the mesh only approximates.
  std::optional<Vec3> footing;
  Vec3 velocity{0};
  bool arrived = true;
};

}  // namespace Korvan
