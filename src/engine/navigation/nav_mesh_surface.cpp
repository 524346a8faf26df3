/*
 * Holds the crowd that agents and queries share, baked when Baked is first called. Start makes
 * that call early, while Rebake only clears the flag and leaves the work to the next caller.
 */
#include "engine/navigation/nav_mesh_surface.h"

#include "engine/navigation/bake.h"
#include "engine/navigation/crowd.h"
#include "engine/physics/physics.h"

namespace Korvan {
namespace {

Ref<NavMeshSurface> current;

}  // namespace

void NavMeshSurface::Describe(Type<NavMeshSurface>& type) {
  type.Field("size", &NavMeshSurface::size).Operation("Rebake", &NavMeshSurface::Rebake);
}

Ref<NavMeshSurface> NavMeshSurface::Current() { return current; }

void NavMeshSurface::OnEnable() { current = this; }

void NavMeshSurface::Start() { Baked(); }

void NavMeshSurface::OnDisable() {
  // Another surface may have been enabled since, and must stay the current one.
  if (current == Ref<NavMeshSurface>(this)) current = {};
}

void NavMeshSurface::Rebake() { baked = false; }

const std::shared_ptr<Crowd>& NavMeshSurface::Baked() {
  // The flag is set even if nothing walkable turns up, so a null crowd is not baked again until
  // Rebake.
  if (std::exchange(baked, true)) return crowd;
  const Vec3 center = Self().Position();
  auto mesh = BakeNavMesh(Physics::StaticTriangles(), center - size / 2.f, center + size / 2.f);
  if (!mesh) Log::Error("{}: there is nothing to walk on", Path());
  // Agents hold the crowd weakly and compare it each frame, so replacing it makes them join the
  // new one.
  crowd = mesh ? std::make_shared<Crowd>(std::move(mesh)) : nullptr;
  return crowd;
}

std::optional<Vec3> NavMeshSurface::Nearest(Vec3 point, float range) {
  const auto spot = Baked() ? crowd->Nearest(point, range) : std::nullopt;
  return spot ? std::optional(spot->point) : std::nullopt;
}

std::vector<Vec3> NavMeshSurface::FindPath(Vec3 from, Vec3 to) {
  constexpr float kRange = 2;
  if (!Baked()) return {};
  const auto start = crowd->Nearest(from, kRange), end = crowd->Nearest(to, kRange);
  return start && end ? crowd->Corners(*start, *end) : std::vector<Vec3>();
}

}  // namespace Korvan
