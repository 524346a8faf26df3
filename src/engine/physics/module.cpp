/*
 * Registers the physics components, then has the world step the simulation in one phase and show
 * its bodies, blended between steps, in another.
 */
#include "engine/physics/module.h"

#include "engine/core/world.h"
#include "engine/physics/simulation.h"

namespace Korvan {

void InstallPhysics() {
  Register<BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, Rigidbody>();
  World::At(World::Phase::Physics).Add(Owner::Forever(), [] { Simulation::Get().Step(); });
  World::At(World::Phase::Animation).Add(Owner::Forever(), [] {
    Simulation::Get().ShowBodies(Time::FixedBlend());
  });
}

}  // namespace Korvan
