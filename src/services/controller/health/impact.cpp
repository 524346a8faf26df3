/*
 * Traces shots, gathers what stands around a point and delivers blows. TraceShot and TargetsAround
 * hand out colliders; Strike takes one inside a DamageInfo, which must be set, and walks up from
 * its object to find a health and a listener. TargetOf makes the same two walks, so a target has a
 * health, a listener or a body that can be pushed.
 */
#include "services/controller/health/impact.h"

#include <algorithm>

#include "engine/physics/rigidbody.h"
#include "services/controller/health/health_events.h"

namespace Korvan {
namespace {

Ref<Object> ImpactListenerOf(const Collider& collider) {
  Ref<Object> object = collider.Self();
  while (object && !Events::OnObjectImpact.IsHeardOn(object)) object = object->Parent();
  return object;
}

// Empty for what no weapon can do anything to.
Ref<Object> TargetOf(const Collider& collider) {
  if (const Ref<Health> health = HealthOf(collider)) return health->Self();
  if (const Ref<Object> listener = ImpactListenerOf(collider)) return listener;
  const Ref<Rigidbody> body = collider.Body();
  // An impulse does not move a kinematic body, so such a body alone makes no target.
  return body && !body->IsKinematic() ? Ref<Object>(body->Self()) : nullptr;
}

}  // namespace

Ref<Health> HealthOf(const Collider& collider) { return collider.Self().GetInParents<Health>(); }

std::optional<RaycastHit> TraceShot(Vec3 origin, Vec3 direction, float range, Ref<Object> shooter) {
  const auto first = Physics::Raycast(origin, direction, range, {Layers::kShootable, shooter});
  if (!first || !first->collider->Body()) return first;
  constexpr float kBodyDepth = 0.7f;
  // This ray sees hitboxes only and goes 0.7 past the first hit: from a hit at 10 it reaches 10.7.
  // The hitbox must share the first collider's body, or one close behind would take the hit.
  const auto inner = Physics::Raycast(origin, direction, first->distance + kBodyDepth,
                                      {LayerMask::Of(Layers::kHitbox), shooter});
  return inner && inner->collider->Body() == first->collider->Body() ? inner : first;
}

std::vector<Target> TargetsAround(Vec3 center, float radius, Ref<Object> except) {
  std::vector<Ref<Collider>> colliders;
  Physics::OverlapSphere(center, radius, colliders,
                         {Layers::kShootable & ~LayerMask::Of(Layers::kHitbox), except});
  std::vector<Target> near;
  for (const Ref<Collider>& collider : colliders) {
    const Ref<Object> object = TargetOf(*collider);
    if (!object) continue;
    const Vec3 point = collider->ClosestPoint(center);
    const auto isHidden = [&](Vec3 part) {
      return Physics::Linecast(center, part, {Layers::kScenery, object});
    };
    // A kerb may hide the feet and not the rest.
    if (isHidden(point) && isHidden(collider->WorldCenter())) continue;
    near.push_back({object, collider, point, glm::distance(center, point)});
  }
  // An object with several colliders is in the list once for each. Sorting first makes the search
  // below keep the nearest: of two at 1 and 3, the one at 1 stays.
  std::ranges::sort(near, {}, &Target::distance);
  std::vector<Target> targets;
  for (const Target& target : near) {
    if (std::ranges::find(targets, target.object, &Target::object) == targets.end())
      targets.push_back(target);
  }
  return targets;
}

void Strike(const DamageInfo& damage, const DamageStep& step) {
  const Ref<Health> health = HealthOf(*damage.collider);
  // Looked up before any damage is dealt, so what a death changes among the objects does not
  // change who is told.
  const Ref<Object> listener = ImpactListenerOf(*damage.collider);
  if (const auto body = damage.collider->Body()) body->AddImpulse(damage.direction * damage.force);
  if (health && !health->damagesItself) step ? step(*health, damage) : health->Damage(damage);
  Events::OnObjectImpact.Raise(listener, damage.amount, damage.position, damage.direction, damage.attacker,
                               damage.weapon, damage.collider);
}

}  // namespace Korvan
