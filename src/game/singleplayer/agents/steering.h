#pragma once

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

// Heads for a target and bends away from what three feelers touch. They are `distance` long and lie `size`
// apart along the world's x axis.
namespace ObstacleAvoidance {
void Move(const Object& target, Object& mover, float size, float movementSpeed, bool is3D, float distance);
}  // namespace ObstacleAvoidance

}  // namespace Korvan::Drellmoor::AI
