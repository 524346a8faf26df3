#pragma once

#include <optional>

#include "engine/core/object.h"

// One frame's worth of movement each.
namespace Korvan::Drellmoor::AI {

void Advance(Object& mover, float speed);
void Turn(Object& mover, float degreesPerSecond);
// Closes `rate` times the frame's length of the angle that is left.
void TurnTowards(Object& mover, Vec3 direction, float rate);
// Turns briskly to a point and advances.
void Seek(Object& mover, Vec3 point, float speed);
// In the x-y plane.
void Slide(Object& mover, Vec3 point, float speed);

// Three rays ahead of a mover, `distance` long and `size` apart along the world's x axis.
struct Feelers {
  // Away from what they touch. Empty when that is nothing but the target.
  std::optional<Vec3> Repulsion(const Object& target, Object& mover) const;

  float size = 0, distance = 0;
  bool is3D = true;
};

// Heads for a target and bends away from what its feelers touch.
class ObstacleAvoidance {
 public:
  ObstacleAvoidance();

  void Move(const Object& target, Object& mover, float size, float movementSpeed, bool is3D,
            float distance) const;
  // Never turns, and an obstacle also hurries it.
  void Move2D(const Object& target, Object& mover, float size, float movementSpeed, float distance) const;
};

}  // namespace Korvan::Drellmoor::AI
