#pragma once

#include "engine/core/hook.h"
#include "engine/core/object.h"

namespace Korvan {

class Health;

namespace ControllerHooks {

// Asked where a character is hurt: true drops the damage. The attacker may be empty.
inline Hook<bool(Ref<Object> attacker)> blocksTeamDamage;
// Asked where a gun is fired: true drops the hit with its sound and effect.
inline Hook<bool(Ref<Object> shooter, Ref<Object> hitRoot)> blocksTeamHit;
// Gives what is left of an amount after the durability cut. Only asked for a health with `isCharacter`.
inline Hook<float(Health& health, float amount)> cutDamage;

}  // namespace ControllerHooks
}  // namespace Korvan
