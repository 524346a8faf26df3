#pragma once

#include <span>

#include "engine/physics/rigidbody.h"

namespace Korvan::Physics {

// Limp, the parts of a figure fall and their colliders are on; otherwise animation moves them and they touch
// nothing. No joints hold them together.
void SetRagdoll(std::span<const Ref<Rigidbody>> parts, bool limp);

}  // namespace Korvan::Physics
