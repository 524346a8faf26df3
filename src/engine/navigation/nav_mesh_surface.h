#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/component.h"

namespace Korvan {

class Crowd;

// Where a map can be walked: a mesh baked from the colliders that belong to no body, when the first agent or
// query needs it. Only its largest connected part is kept, so roofs and the insides of houses are none of it.
class NavMeshSurface : public Component {
 public:
  static void Describe(Type<NavMeshSurface>& type);
  // The enabled one, if any.
  static Ref<NavMeshSurface> Current();

  // The nearest walkable point, at most `range` away.
  std::optional<Vec3> Nearest(Vec3 point, float range = 2);
  // The corners of the shortest way, both ends included. Empty when an end is off the mesh.
  std::vector<Vec3> FindPath(Vec3 from, Vec3 to);
  // After scenery has come or gone. Agents keep their destinations.
  void Rebake();

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  friend class NavMeshAgent;
  // Null when there is nothing to walk on.
  const std::shared_ptr<Crowd>& Baked();

  // The box to bake, centred on the object. The time it takes grows with its floor.
  Vec3 size{80, 12, 80};
  bool baked = false;
  std::shared_ptr<Crowd> crowd;
};

}  // namespace Korvan
