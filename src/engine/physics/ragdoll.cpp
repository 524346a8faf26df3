/*
 * Switches a figure's parts between falling and animated.
 */
#include "engine/physics/ragdoll.h"

#include "engine/physics/collider.h"

namespace Korvan::Physics {

void SetRagdoll(std::span<const Ref<Rigidbody>> parts, bool limp) {
  for (const Ref<Rigidbody>& part : parts) {
    if (!part) continue;
    // Unchanged parts are left alone, since SetKinematic takes the body out of the simulation
    // first in either case.
    if (part->IsKinematic() == limp) part->SetKinematic(!limp);
    part->useGravity = limp;
    if (const Ref<Collider> collider = part->Get<Collider>()) collider->SetEnabled(limp);
  }
}

}  // namespace Korvan::Physics
