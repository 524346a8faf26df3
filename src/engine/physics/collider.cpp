/*
 * Gives each kind of collider its Bullet shape and reports its enabling, disabling and changes to
 * the Simulation, which keeps the proxies. MakeShape works the object's scale into the dimensions.
 * Extent and ClosestPoint ask the current proxy and need an answer for when there is none.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/physics/simulation.h"

namespace Korvan {
namespace {

// The least half side or radius, so a size or scale of 0 still gives a solid shape: a flat box
// becomes 1 cm thick.
constexpr float kSmallest = 0.005f;

// Bullet only borrows a mesh's triangles, so they are a base that is made first.
class TriangleShape : private std::unique_ptr<btTriangleMesh>, public btBvhTriangleMeshShape {
 public:
  // Bases are destroyed in reverse order, so the triangles also outlive the shape that points to
  // them.
  explicit TriangleShape(std::unique_ptr<btTriangleMesh> mesh)
      : std::unique_ptr<btTriangleMesh>(std::move(mesh)), btBvhTriangleMeshShape(get(), true) {}
};

}  // namespace

Collider::Collider() = default;
// Remove has to accept a collider that OnDisable has already taken out.
Collider::~Collider() { Simulation::Get().Remove(*this); }

void Collider::Describe(Type<Collider>& type) {
  type.Field("isTrigger", &Collider::isTrigger).Field("center", &Collider::center);
}

void Collider::OnEnable() { Simulation::Get().Add(*this); }
void Collider::OnDisable() { Simulation::Get().Remove(*this); }
void Collider::Rebuild() { Simulation::Get().Rebuild(*this); }

WorldBox Collider::Extent() const {
  const ColliderProxy* current = Simulation::Get().Current(*this);
  // Without a proxy the box shrinks to a single point.
  if (!current) return {WorldCenter(), WorldCenter()};
  btVector3 min, max;
  current->shape->getAabb(current->getWorldTransform(), min, max);
  return {FromBullet(min), FromBullet(max)};
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
  const ColliderProxy* current = Simulation::Get().Current(*this);
  // Measures from a tiny sphere at the point. A gap of 0 or less means the point touches the
  // collider or is inside, and it is then returned unchanged.
  const auto gap =
      current ? current->GapTo(btSphereShape(kShapeMargin), At(point), Physics::kUnlimited) : std::nullopt;
  return gap && gap->distance > 0 ? gap->point : point;
}

void BoxCollider::Describe(Type<BoxCollider>& type) {
  type.Base<Collider>().Field("size", &BoxCollider::size);
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(Vec3 scale) const {
  // Bullet takes half sides. The absolute value admits mirrored scales.
  auto box = std::make_unique<btBoxShape>(ToBullet(glm::max(glm::abs(size * scale) / 2.f, kSmallest)));
  box->setMargin(kShapeMargin);
  return box;
}

void SphereCollider::Describe(Type<SphereCollider>& type) {
  type.Base<Collider>().Field("radius", &SphereCollider::radius);
}

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(Vec3 scale) const {
  const Vec3 radii = glm::abs(scale * radius);
  // A sphere cannot be stretched, so the largest axis wins: radius 0.5 at scale (1, 3, 1) gives
  // 1.5.
  return std::make_unique<btSphereShape>(std::max({radii.x, radii.y, radii.z, kSmallest}));
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
  type.Base<Collider>().Field("radius", &CapsuleCollider::radius).Field("height", &CapsuleCollider::height);
}

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape(Vec3 scale) const {
  const Vec3 size = glm::abs(scale * Vec3(radius, height, radius));
  const float capRadius = std::max({size.x, size.z, kSmallest});
  // Bullet counts only the straight part between the caps: radius 0.5 and height 2 leave 1. A
  // height below two radii leaves 0, which is a sphere.
  return std::make_unique<btCapsuleShape>(capRadius, std::max(size.y - 2 * capRadius, 0.f));
}

void MeshCollider::Describe(Type<MeshCollider>& type) {
  type.Base<Collider>()
      .Field("vertices", &MeshCollider::vertices)
      .Field("triangles", &MeshCollider::triangles);
}

std::unique_ptr<btCollisionShape> MeshCollider::MakeShape(Vec3 scale) const {
  if (vertices.empty() || triangles.size() % 3 != 0)
    throw DataError("a mesh needs vertices, and whole triangles");
  // Without triangles the vertices become a convex hull.
  if (triangles.empty()) {
    auto hull = std::make_unique<btConvexHullShape>();
    // False puts off the bounds, which recalcLocalAabb then works out once for all points. They
    // include the margin, so that is set before.
    for (const Vec3& vertex : vertices) hull->addPoint(ToBullet(vertex * scale), false);
    hull->setMargin(kShapeMargin);
    hull->recalcLocalAabb();
    return hull;
  }
  auto mesh = std::make_unique<btTriangleMesh>();
  // A triangle index out of range throws in at().
  const auto corner = [&](std::size_t index) { return ToBullet(vertices.at(triangles[index]) * scale); };
  for (std::size_t i = 0; i < triangles.size(); i += 3)
    mesh->addTriangle(corner(i), corner(i + 1), corner(i + 2));
  return std::make_unique<TriangleShape>(std::move(mesh));
}

}  // namespace Korvan
