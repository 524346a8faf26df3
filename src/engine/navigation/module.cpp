/*
 * Hooks a single static call into the frame's animation phase, which moves all agents together,
 * not one by one.
 */
#include "engine/navigation/module.h"

#include "engine/core/world.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_surface.h"

namespace Korvan {

void InstallNavigation() {
  Register<NavMeshSurface, NavMeshAgent>();
  World::At(World::Phase::Animation).Add(Owner::Forever(), NavMeshAgent::MoveAll);
}

}  // namespace Korvan
