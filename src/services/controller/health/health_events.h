#pragma once

#include "services/controller/object_event.h"

namespace Korvan {

class Collider;
class Component;

// A character's or a target's hurts and returns. All are synchronous.
namespace Events {

// On the object with the health, after it has lost the amount: amount, position, force, attacker, collider.
inline ObjectEvent<float, Vec3, Vec3, Ref<Object>, Ref<Collider>> OnHealthDamage;
// On whatever a weapon hits, or on its nearest parent that listens: amount, position, force direction,
// attacker, weapon, collider.
inline ObjectEvent<float, Vec3, Vec3, Ref<Object>, Ref<Component>, Ref<Collider>> OnObjectImpact;
inline ObjectEvent<> OnRespawn;

}  // namespace Events
}  // namespace Korvan
