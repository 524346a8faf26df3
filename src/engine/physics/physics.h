#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/layers.h"

namespace Korvan {

struct RaycastHit {
  Ref<Collider> collider;
  Vec3 point{0};
  Vec3 normal{0};
  float distance = 0;
};

// Which colliders a query sees.
struct QueryFilter {
  LayerMask layers = Layers::kQueried;
  // Nothing on or below this object.
  Ref<Object> ignore;
  bool triggers = false;
};

struct Capsule {
  // The centres of the two caps.
  Vec3 from, to;
  float radius = 0;
};

// Moving `depth` along `normal` gets out of the collider.
struct Penetration {
  Ref<Collider> collider;
  Vec3 normal{0};
  float depth = 0;
};

// Queries allocate nothing: those with many results replace the contents of a list that the caller keeps.
// Directions need not be of unit length.
namespace Physics {

inline constexpr Vec3 kGravity{0, -9.81f, 0};
inline constexpr float kUnlimited = 10'000;

// The nearest hit. A ray does not see a collider that it starts in.
std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float distance = kUnlimited,
                                  const QueryFilter& filter = {});
inline std::optional<RaycastHit> Linecast(Vec3 from, Vec3 to, const QueryFilter& filter = {}) {
  return Raycast(from, to - from, glm::distance(from, to), filter);
}
// A sphere that starts in a collider hits it at distance 0, unless it is moving out.
std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float distance = kUnlimited,
                                     const QueryFilter& filter = {});

// One hit a collider, nearest first.
void RaycastAll(Vec3 origin, Vec3 direction, float distance, std::vector<RaycastHit>& hits,
                const QueryFilter& filter = {});
void SphereCastAll(Vec3 origin, float radius, Vec3 direction, float distance, std::vector<RaycastHit>& hits,
                   const QueryFilter& filter = {});

bool CheckSphere(Vec3 center, float radius, const QueryFilter& filter = {});
void OverlapSphere(Vec3 center, float radius, std::vector<Ref<Collider>>& found,
                   const QueryFilter& filter = {});
// An axis-aligned box.
void OverlapBox(Vec3 center, Vec3 halfExtents, std::vector<Ref<Collider>>& found,
                const QueryFilter& filter = {});
void Penetrations(const Capsule& capsule, std::vector<Penetration>& found, const QueryFilter& filter = {});

// The surfaces of the solid colliders that belong to no body: three corners a triangle, in the world, wound
// so that cross(b - a, c - a) points out.
std::vector<Vec3> StaticTriangles(LayerMask layers = Layers::kScenery | LayerMask::Of(Layers::kBarrier));

}  // namespace Physics
}  // namespace Korvan
