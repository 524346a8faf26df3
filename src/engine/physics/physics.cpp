/*
 * Answers ray, sphere, box and capsule queries against the colliders. Each query has the
 * simulation offer proxies for a filter, then tests them one by one with Bullet: casts go through
 * Cast::Run, overlaps through Overlap. A ray is a cast of radius 0, so Raycast and RaycastAll only
 * forward to the sphere versions. Results come back as a value or in the caller's list, which is
 * emptied first.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/physics/simulation.h"

namespace Korvan::Physics {
namespace {

// A ray, or with a radius a moving sphere.
struct Cast {
  Cast(Vec3 origin, float radius, Vec3 direction, float length)
      : from(At(origin)), to(from), radius(radius), length(std::min(length, kUnlimited)) {
    // The member is meant here, since the parameter of the same name is not capped at kUnlimited.
    to.getOrigin() += ToBullet(Normalized(direction)) * this->length;
  }

  // Calls found for each offered proxy that is really hit; a cast without length reports nothing.
  template <class Found>
  void Run(const QueryFilter& filter, Found found) const {
    // Also false for what is not a number.
    if (!(length > 0 && from.getOrigin().distance2(to.getOrigin()) > 0)) return;
    Simulation::Get().Along(from.getOrigin(), to.getOrigin(), radius, filter, [&](ColliderProxy& proxy) {
      if (const auto hit = radius > 0 ? SphereAgainst(proxy) : RayAgainst(proxy)) found(*hit);
    });
  }

  std::optional<RaycastHit> RayAgainst(ColliderProxy& proxy) const {
    btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionWorld::rayTestSingle(from, to, &proxy, proxy.shape.get(), proxy.getWorldTransform(), result);
    return HitOf(result, proxy);
  }

  std::optional<RaycastHit> SphereAgainst(ColliderProxy& proxy) const {
    const btSphereShape sphere(radius);
    btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionWorld::objectQuerySingle(&sphere, from, to, &proxy, proxy.shape.get(),
                                        proxy.getWorldTransform(), result, 0);
    return HitOf(result, proxy);
  }

  // The fraction is the share of the way covered, so 0.25 of a cast 40 long is a distance of 10.
  std::optional<RaycastHit> HitOf(const auto& result, const ColliderProxy& proxy) const {
    if (!result.hasHit()) return std::nullopt;
    return RaycastHit{proxy.collider, FromBullet(result.m_hitPointWorld),
                      Normalized(FromBullet(result.m_hitNormalWorld)),
                      static_cast<float>(result.m_closestHitFraction * length)};
  }

  btTransform from, to;
  float radius, length;
};

template <class Found>
void Overlap(const btConvexShape& shape, const btTransform& pose, const QueryFilter& filter, Found found) {
  // With GapTo's default reach of 0, only shapes that touch or overlap get through; a proxy merely
  // nearby is dropped.
  Simulation::Get().Near(shape, pose, filter, [&](const ColliderProxy& proxy) {
    if (const auto gap = proxy.GapTo(shape, pose)) found(proxy.collider, *gap);
  });
}

void Collect(const btConvexShape& shape, Vec3 center, std::vector<Ref<Collider>>& found,
             const QueryFilter& filter) {
  found.clear();
  Overlap(shape, At(center), filter, [&](Collider& collider, const Gap&) { found.emplace_back(collider); });
}

}  // namespace

std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float distance, const QueryFilter& filter) {
  return SphereCast(origin, 0, direction, distance, filter);
}

std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float distance,
                                     const QueryFilter& filter) {
  std::optional<RaycastHit> nearest;
  Cast(origin, radius, direction, distance).Run(filter, [&](const RaycastHit& hit) {
    // On a tie the first one found stays.
    if (!nearest || hit.distance < nearest->distance) nearest = hit;
  });
  return nearest;
}

void RaycastAll(Vec3 origin, Vec3 direction, float distance, std::vector<RaycastHit>& hits,
                const QueryFilter& filter) {
  SphereCastAll(origin, 0, direction, distance, hits, filter);
}

void SphereCastAll(Vec3 origin, float radius, Vec3 direction, float distance, std::vector<RaycastHit>& hits,
                   const QueryFilter& filter) {
  hits.clear();
  Cast(origin, radius, direction, distance).Run(filter, [&](const RaycastHit& hit) { hits.push_back(hit); });
  // Hits at equal distance have no fixed order among themselves.
  std::ranges::sort(hits, {}, &RaycastHit::distance);
}

bool CheckSphere(Vec3 center, float radius, const QueryFilter& filter) {
  bool any = false;
  Overlap(btSphereShape(radius), At(center), filter, [&](Collider&, const Gap&) { any = true; });
  return any;
}

void OverlapSphere(Vec3 center, float radius, std::vector<Ref<Collider>>& found, const QueryFilter& filter) {
  Collect(btSphereShape(radius), center, found, filter);
}

void OverlapBox(Vec3 center, Vec3 halfExtents, std::vector<Ref<Collider>>& found, const QueryFilter& filter) {
  btBoxShape box(ToBullet(halfExtents));
  // Bullet counts the margin as part of the box, so the outer size stays that of halfExtents.
  box.setMargin(kShapeMargin);
  Collect(box, center, found, filter);
}

void Penetrations(const Capsule& capsule, std::vector<Penetration>& found, const QueryFilter& filter) {
  // Bullet's capsule stands along y around its middle, and its height leaves out the caps. Centres
  // at y 0 and 2 thus give a pose at y 1 and a height of 2.
  const btVector3 axis = ToBullet(capsule.to - capsule.from);
  btTransform pose = At((capsule.from + capsule.to) / 2.f);
  // When both centres coincide there is no direction to normalize, and the capsule is a sphere
  // that needs no turning.
  if (!axis.fuzzyZero()) pose.setRotation(shortestArcQuat(ToBullet(kUp), axis.normalized()));
  found.clear();
  // A gap of -0.1 becomes a depth of 0.1.
  Overlap(
      btCapsuleShape(capsule.radius, axis.length()), pose, filter,
      [&](Collider& collider, const Gap& gap) { found.push_back({collider, gap.normal, -gap.distance}); });
}

}  // namespace Korvan::Physics
