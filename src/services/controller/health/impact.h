#pragma once

#include <vector>

#include "engine/physics/physics.h"
#include "services/controller/health/health.h"

// How weapons find and hit things.
namespace Korvan {

// On the collider's object or above it.
Ref<Health> HealthOf(const Collider& collider);

// The first thing that a shot meets, or a hitbox just inside it.
std::optional<RaycastHit> TraceShot(Vec3 origin, Vec3 direction, float range, Ref<Object> shooter);

struct Target {
  Ref<Object> object;
  Ref<Collider> collider;
  // Its nearest point.
  Vec3 point;
  float distance;
};

// What a blow or a blast can do something to and no wall hides: each once, nearest first.
std::vector<Target> TargetsAround(Vec3 center, float radius, Ref<Object> except = {});

using DamageStep = std::function<void(Health&, const DamageInfo&)>;

// Pushes the collider's body, damages its health, through `step` if one is given, and raises OnObjectImpact.
void Strike(const DamageInfo& damage, const DamageStep& step = {});

}  // namespace Korvan
