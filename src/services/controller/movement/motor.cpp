#include "services/controller/movement/motor.h"

#include <algorithm>

#include "services/controller/easing.h"

namespace Korvan {
namespace {

constexpr LayerMask kPeople = LayerMask::Of(Layers::kCharacter, Layers::kEnemy);
constexpr LayerMask kFooting = Layers::kSolid & ~kPeople;
constexpr float kLongestStep = 1 / 50.f;
// How fast the velocity closes on the wanted one.
constexpr float kGroundGrip = 14, kAirGrip = 2.5f;
constexpr float kFastestFall = 15;
constexpr float kProbeRadius = 0.2f;

Vec3 Level(Vec3 v) { return {v.x, 0, v.z}; }
bool IsWalkable(Vec3 normal) { return normal.y >= std::cos(glm::radians(Motor::kSteepestSlope)); }

// On an edge the probe's normal slants, so a ray asks the surface just behind the edge.
bool IsFooting(const RaycastHit& hit, const QueryFilter& filter) {
  if (IsWalkable(hit.normal)) return true;
  const Vec3 behind = hit.point - Normalized(Level(hit.normal)) * 0.01f;
  const auto surface = Physics::Raycast(behind + kUp * 0.05f, -kUp, 0.08f, filter);
  return surface && surface->collider == hit.collider && IsWalkable(surface->normal);
}

}  // namespace

void Motor::Advance(Vec3 wanted, float seconds) {
  const int steps = static_cast<int>(std::ceil(seconds / kLongestStep));
  for (int i = 0; i < steps; ++i) Step(wanted, seconds / static_cast<float>(steps));
}

void Motor::Step(Vec3 wanted, float seconds) {
  const Vec3 before = velocity;
  velocity = Approach(Level(before), wanted, grounded ? kGroundGrip : kAirGrip, seconds);
  if (glm::length(velocity) < 0.01f && wanted == Vec3(0)) velocity = Vec3(0);
  if (!grounded) velocity.y = std::max(before.y - kGravity * seconds, -kFastestFall);

  const Vec3 move = (before + velocity) / 2.f * seconds;
  position += move;
  float mostFromPeople = glm::length(move) + 2 * seconds;
  for (int pass = 0; pass < 4 && PushOut(mostFromPeople); ++pass) mostFromPeople = 0;
  FollowGround(seconds);
}

Capsule Motor::Shape(float forHeight) const {
  const float low = kStepHeight + kRadius;
  return {position + kUp * low, position + kUp * std::max(forHeight - kRadius, low), kRadius};
}

bool Motor::HasHeadroom(float forHeight) const {
  const Vec3 head = Shape(height).to;
  return !Physics::SphereCast(head, kRadius * 0.9f, kUp, Shape(forHeight).to.y - head.y, {kFooting, body});
}

bool Motor::PushOut(float mostFromPeople) {
  Physics::Penetrations(Shape(height), penetrations, {mostFromPeople > 0 ? Layers::kSolid : kFooting, body});
  Vec3 pushed{0};
  for (auto [collider, normal, depth] : penetrations) {
    const bool person = kPeople.Contains(collider->Self().layer);
    // Sideways only, or walking would lift the capsule up a wall's foot and onto people's heads.
    const float sideways = glm::length(Level(normal));
    if (person || (normal.y > 0 && !IsWalkable(normal)) || (grounded && sideways > 0.1f)) {
      normal = sideways > 0.01f ? Level(normal) / sideways : kForward;
      depth /= std::max(sideways, 0.5f);
    }
    // Two pieces of one wall must not push twice.
    depth -= glm::dot(pushed, normal);
    if (person) depth = std::min(depth, mostFromPeople);
    if (depth < 1e-4f) continue;
    pushed += normal * depth;
    velocity -= normal * std::min(glm::dot(velocity, normal), 0.f);
  }
  position += pushed;
  return pushed != Vec3(0);
}

std::optional<float> Motor::GroundHeight(float reach) {
  const QueryFilter filter{kFooting, body};
  const float top = position.y + kStepHeight;
  Physics::SphereCastAll({position.x, top + kProbeRadius, position.z}, kProbeRadius, -kUp,
                         kStepHeight + reach, hits, filter);
  for (const RaycastHit& hit : hits) {
    if (hit.point.y <= top && IsFooting(hit, filter)) return top - hit.distance;
  }
  return std::nullopt;
}

void Motor::FollowGround(float seconds) {
  const std::optional<float> ground = GroundHeight(grounded ? kStepHeight : 0);
  // A jump passes a ledge on its way up, but the feet never sink into one.
  if (ground && !grounded && velocity.y > 0) position.y = MoveTowards(position.y, *ground, 3 * seconds);
  const bool landing = !grounded;
  grounded = ground && (grounded || velocity.y <= 0);
  if (!grounded) return;
  // Steps are climbed at a pace, not in one frame.
  const float pace = landing ? -velocity.y + 2 : glm::length(velocity) * 1.1f + 1.5f;
  position.y = MoveTowards(position.y, *ground, pace * seconds);
  velocity.y = 0;
}

}  // namespace Korvan
