/*
 * Ties the animation types and the animators' shared update into the engine at startup.
 */
#include "engine/animation/module.h"

#include "engine/animation/animator.h"
#include "engine/core/world.h"

namespace Korvan {

void InstallAnimation() {
  Register<AnimationClip, AnimatorController, Animator>();
  World::At(World::Phase::Animation).Add(Owner::Forever(), &Animator::AdvanceAll);
}

}  // namespace Korvan
