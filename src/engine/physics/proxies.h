#pragma once

// What stands for a collider and a body inside Bullet. Only for this folder's .cpp files.

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <optional>

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

namespace Korvan {

// Bullet runs in double precision: in single, casts against a ground the size of a town are centimetres off.
inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform ToBullet(Vec3 position, Quat rotation) {
  return btTransform(ToBullet(rotation), ToBullet(position));
}
inline btTransform At(Vec3 position) { return btTransform(btMatrix3x3::getIdentity(), ToBullet(position)); }
inline Vec3 FromBullet(const btVector3& v) { return Vec3(v.x(), v.y(), v.z()); }
inline Quat FromBullet(const btQuaternion& q) {
  return Quat(static_cast<float>(q.w()), Vec3(q.x(), q.y(), q.z()));
}

// Bullet's usual 4 cm would visibly round every edge.
inline constexpr btScalar kShapeMargin = 0.002;

// The nearest approach of a shape to a collider. The point is on the collider and the normal leaves it.
struct Gap {
  Vec3 point, normal;
  // Negative where they overlap.
  float distance;
};

struct ColliderProxy : btCollisionObject {
  explicit ColliderProxy(Collider& collider);

  // Takes over the object's placement, and tells whether its scale now needs another shape.
  bool Place();
  void Reshape();
  bool HasMoved() const { return placement != collider.Self().PlacementVersion(); }
  bool Passes(const QueryFilter& filter) const;
  // Nothing when they are further apart than `reach`. Of a mesh, the nearest triangle counts.
  std::optional<Gap> GapTo(const btConvexShape& other, const btTransform& pose, btScalar reach = 0) const;

  Collider& collider;
  std::unique_ptr<btCollisionShape> shape;
  Vec3 scale{0};
  std::uint32_t placement = 0;
  // New each time that the collider is switched on.
  std::uint64_t serial;
};

struct BodyProxy {
  // Its frame is that of the first collider.
  BodyProxy(Rigidbody& owner, const std::vector<ColliderProxy*>& parts);

  void BeforeStep();
  void AfterStep();
  // Puts the object between where the last step began and where it ended.
  void Show(float blend) const;
  bool WasPlacedByCode() const { return placement != owner.Self().PlacementVersion(); }

  Rigidbody& owner;
  ColliderProxy& firstPart;
  btCompoundShape compound{false};
  btRigidBody body{0, nullptr, nullptr};
  btTransform objectInBody;
  btTransform previous;
  bool shown = false;
  std::uint32_t placement = 0;
};

}  // namespace Korvan
