/*
 * Moves and turns objects frame by frame, either straight at a point or around what stands in the
 * way. The small functions scale by the frame time and keep no state, and the larger ones are
 * built from them. ObstacleAvoidance asks Feelers for a push away from obstacles, adds it to the
 * direction of the target, and then turns and advances the mover, or in 2D shifts it directly.
 */
#include "game/singleplayer/agents/steering.h"

#include "engine/core/clock.h"
#include "engine/physics/physics_2d.h"
#include "game/singleplayer/agents/manager.h"

namespace Korvan::Drellmoor::AI {
namespace {

constexpr float kSeekRate = 12;
// How much more an obstacle's normal counts than the way to the target.
constexpr float kRepulsion = 50;
// Nearer than this a mover faces its target at once, so that it cannot circle it.
constexpr float kSnapDistance = 3;

}  // namespace

// Casts three rays, one from the middle and one from each side. The result is empty when they meet
// nothing or only the target, which lets the caller tell a clear way from a blocked one.
std::optional<Vec3> Feelers::Repulsion(const Object& target, Object& mover) const {
  // The rays start at the mover, whose own collider could otherwise count as an obstacle.
  const QueryFilter others{.ignore = mover};
  std::optional<Vec3> push;
  for (const float side : {0.f, -1.f, 1.f}) {
    const Vec3 origin = mover.Position() + kRight * side * size;
    const auto hit = is3D ? Physics::Raycast(origin, mover.Forward(), distance, others)
                          : Physics2D::Raycast(Vec2(origin), Vec2(mover.Forward()), distance, others);
    if (!hit) continue;
    if (!is3D && side == 0) Log::Info("OA 2D");
    // The pushes add up: three rays against one flat wall give 150 times its normal.
    if (&hit->collider->Self() != &target) push = push.value_or(Vec3(0)) + hit->normal * kRepulsion;
  }
  return push;
}

void Advance(Object& mover, float speed) {
  mover.SetPosition(mover.Position() + mover.Forward() * speed * Time::Delta());
}

void Turn(Object& mover, float degreesPerSecond) {
  // Normalizing keeps rounding errors from building up over many frames.
  mover.SetRotation(glm::normalize(mover.Rotation() * Euler(kUp * degreesPerSecond * Time::Delta())));
}

void TurnTowards(Object& mover, Vec3 direction, float rate) {
  // Covers a share of the remaining angle, so the turn slows as it closes in: a rate of 12 at 60
  // frames a second takes a fifth each frame.
  mover.SetRotation(Slerp(mover.Rotation(), LookRotation(direction), rate * Time::Delta()));
}

void Seek(Object& mover, Vec3 point, float speed) {
  // Turning comes first because Advance goes where the mover faces; a target to the side is
  // reached in a curve.
  TurnTowards(mover, point - mover.Position(), kSeekRate);
  Advance(mover, speed);
}

// Both places are flattened to z = 0, so the mover is put on that plane whatever its depth was.
void Slide(Object& mover, Vec3 point, float speed) {
  mover.SetPosition(
      MoveTowards(Vec3(Vec2(mover.Position()), 0), Vec3(Vec2(point), 0), speed * Time::Delta()));
}

ObstacleAvoidance::ObstacleAvoidance() {
  if (TavrinConfig::enableDebug) Log::Info("ObstacleAvoidance: Initialised.");
}

void ObstacleAvoidance::Move(const Object& target, Object& mover, float size, float movementSpeed, bool is3D,
                             float distance) const {
  if (!is3D) return Move2D(target, mover, size, movementSpeed, distance);

  const Vec3 toTarget = target.Position() - mover.Position();
  const std::optional<Vec3> push = Feelers{size, distance}.Repulsion(target, mover);
  // An obstacle rules out facing the target at once, even close by, or its push would be ignored.
  if (!push && glm::length(toTarget) < kSnapDistance) {
    mover.LookAt(target.Position());
  } else {
    // The speed is also the turn rate, so faster movers turn faster too.
    TurnTowards(mover, Normalized(toTarget) + push.value_or(Vec3(0)), movementSpeed);
  }
  Advance(mover, movementSpeed);
}

void ObstacleAvoidance::Move2D(const Object& target, Object& mover, float size, float movementSpeed,
                               float distance) const {
  const std::optional<Vec3> push = Feelers{size, distance, false}.Repulsion(target, mover);
  const Vec2 direction(Normalized(target.Position() - mover.Position()) + push.value_or(Vec3(0)));
  // The offset has no z, so the mover keeps its depth. Its rotation is left alone.
  mover.SetPosition(mover.Position() + Vec3(direction, 0) * movementSpeed * Time::Delta());
}

}  // namespace Korvan::Drellmoor::AI
