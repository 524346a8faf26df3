#pragma once

#include <vector>

#include "engine/core/describe.h"

namespace Korvan {

class Material;
class Mesh;

// The bodies that zombies are dealt.
class ZombieSO : public Asset {
 public:
  static void Describe(Type<ZombieSO>& type);

  Shared<Mesh> GetRandomMesh() const;

  std::vector<Shared<Mesh>> zombieMeshList;
  Shared<Material> zombieMeshMaterial;
};

}  // namespace Korvan
