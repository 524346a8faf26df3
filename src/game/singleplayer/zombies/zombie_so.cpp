/*
 * Supplies zombie bodies: a mesh drawn at random from the asset's list, to be worn with the one
 * material kept beside it.
 */
#include "game/singleplayer/zombies/zombie_so.h"

#include "engine/core/random.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace Korvan {

void ZombieSO::Describe(Type<ZombieSO>& type) {
  type.Field("zombieMeshList", &ZombieSO::zombieMeshList)
      .Field("zombieMeshMaterial", &ZombieSO::zombieMeshMaterial);
}

Shared<Mesh> ZombieSO::GetRandomMesh() const { return Random::Pick(zombieMeshList); }

}  // namespace Korvan
