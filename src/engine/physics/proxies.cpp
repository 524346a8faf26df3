/*
 * Keeps the engine's components and their Bullet objects in step. A ColliderProxy takes its pose
 * and shape from its collider and measures gaps to other shapes. A BodyProxy joins the shapes of
 * such proxies into one rigid body. BeforeStep hands the owner's placement and settings to Bullet,
 * AfterStep fetches the velocities, and Show moves the object.
 */
#include "engine/physics/proxies.h"

#include <BulletCollision/CollisionShapes/btConcaveShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

namespace Korvan {
namespace {

// Keeps the nearest approach of one convex shape to several others that share a pose.
class GapFinder : public btTriangleCallback {
 public:
  // The other shape is B, so that the normal on B leaves the collider and points to the queried
  // shape.
  GapFinder(const btConvexShape& shape, const btTransform& pose, const btTransform& othersPose)
      : shape(shape) {
    input.m_transformA = pose;
    input.m_transformB = othersPose;
  }

  void Consider(const btConvexShape& other) {
    // The collector takes a result only if it is nearer than the one it holds, so repeated calls
    // leave the minimum.
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector(&shape, &other, &simplex, &depth).getClosestPoints(input, nearest, nullptr);
  }

  void processTriangle(btVector3* corners, int, int) override {
    btTriangleShape triangle(corners[0], corners[1], corners[2]);
    // The default margin would thicken the triangle and shorten the gaps.
    triangle.setMargin(0);
    Consider(triangle);
  }

  btPointCollector nearest;

 private:
  const btConvexShape& shape;
  btGjkPairDetector::ClosestPointInput input;
};

btTransform PoseOf(const Object& object) { return ToBullet(object.Position(), object.Rotation()); }

}  // namespace

ColliderProxy::ColliderProxy(Collider& collider) : collider(collider) {
  static std::uint64_t made = 0;
  serial = ++made;
  setUserPointer(this);
  // Bullet multiplies both sides' values, so the falling body's alone count.
  setFriction(1);
  setRestitution(1);
  setActivationState(ISLAND_SLEEPING);
}

bool ColliderProxy::Place() {
  const Object& object = collider.Self();
  placement = object.PlacementVersion();
  setWorldTransform(ToBullet(collider.WorldCenter(), object.Rotation()));
  // The stored scale starts at 0 and only Reshape updates it, so a first call at scale 1 returns
  // true, as do later ones until Reshape runs.
  return glm::distance(scale, object.WorldScale()) > 1e-3f;
}

void ColliderProxy::Reshape() {
  scale = collider.Self().WorldScale();
  // This frees the old shape, so a body that was built on it must be built anew.
  shape = collider.MakeShape(scale);
  setCollisionShape(shape.get());
}

bool ColliderProxy::Passes(const QueryFilter& filter) const {
  if (collider.isTrigger && !filter.triggers) return false;
  const Object& object = collider.Self();
  return filter.layers.Contains(object.layer) && !(filter.ignore && object.IsInside(*filter.ignore));
}

std::optional<Gap> ColliderProxy::GapTo(const btConvexShape& other, const btTransform& pose,
                                        btScalar reach) const {
  GapFinder finder(other, pose, getWorldTransform());
  if (shape->isConvex()) {
    finder.Consider(static_cast<const btConvexShape&>(*shape));
  } else {
    btVector3 min, max;
    // The queried shape's bounds in the mesh's own frame, the one its triangles are given in.
    other.getAabb(getWorldTransform().inverseTimes(pose), min, max);
    const btVector3 around(reach, reach, reach);
    static_cast<const btConcaveShape&>(*shape).processAllTriangles(&finder, min - around, max + around);
  }
  const btPointCollector& nearest = finder.nearest;
  if (!nearest.m_hasResult || nearest.m_distance > reach) return std::nullopt;
  return Gap{FromBullet(nearest.m_pointInWorld), FromBullet(nearest.m_normalOnBInWorld),
             static_cast<float>(nearest.m_distance)};
}

// The list of parts must not be empty, and each part needs its shape already.
BodyProxy::BodyProxy(Rigidbody& owner, const std::vector<ColliderProxy*>& parts)
    : owner(owner), firstPart(*parts.front()), previous(firstPart.getWorldTransform()) {
  for (ColliderProxy* part : parts) {
    compound.addChildShape(previous.inverseTimes(part->getWorldTransform()), part->shape.get());
  }
  // Only a single shape is swept between steps, which keeps a small fast one from passing through walls.
  btCollisionShape& shape = parts.size() == 1 ? *firstPart.shape : compound;
  btVector3 min, max, inertia;
  shape.getAabb(btTransform::getIdentity(), min, max);
  const btVector3 size = max - min;
  // With a shortest side of 0.2, a step that moves more than 0.1 is swept with a sphere of radius
  // 0.05.
  body.setCcdMotionThreshold(size[size.minAxis()] / 2);
  body.setCcdSweptSphereRadius(size[size.minAxis()] / 4);

  // Bullet takes a mass of 0 as a body that never moves.
  const btScalar mass = std::max(owner.mass, 0.001f);
  shape.calculateLocalInertia(mass, inertia);
  body.setCollisionShape(&shape);
  body.setMassProps(mass, inertia);
  body.setCenterOfMassTransform(previous);
  body.setDamping(0, 0.3);
  body.setActivationState(DISABLE_DEACTIVATION);
  body.setUserPointer(&firstPart);
  // A fixed offset from body to object: with the collider 1 above its unrotated object, a body at
  // height 5 puts the object at 4.
  objectInBody = previous.inverseTimes(PoseOf(owner.Self()));
  placement = owner.Self().PlacementVersion();
}

void BodyProxy::BeforeStep() {
  if (WasPlacedByCode()) body.setCenterOfMassTransform(PoseOf(owner.Self()) * objectInBody.inverse());
  // Taken after any teleport, so that Show does not draw a slide from the old place.
  previous = body.getWorldTransform();
  body.setLinearVelocity(ToBullet(owner.velocity));
  body.setAngularVelocity(ToBullet(owner.freezeRotation ? Vec3(0) : owner.angularVelocity));
  body.setAngularFactor(owner.freezeRotation ? 0 : 1);
  body.setGravity(ToBullet(owner.useGravity ? Physics::kGravity : Vec3(0)));
  // Read anew in each step, unlike the mass, which is set when the proxy is built.
  body.setFriction(owner.friction);
  body.setRestitution(owner.bounciness);
}

void BodyProxy::AfterStep() {
  owner.velocity = FromBullet(body.getLinearVelocity());
  owner.angularVelocity = FromBullet(body.getAngularVelocity());
}

void BodyProxy::Show(float blend) const {
  // A blend of 0.25 between heights 2 and 4 shows 2.5.
  const btTransform from = previous * objectInBody, to = body.getWorldTransform() * objectInBody;
  owner.Self().SetPosition(FromBullet(from.getOrigin().lerp(to.getOrigin(), blend)));
  owner.Self().SetRotation(Slerp(FromBullet(from.getRotation()), FromBullet(to.getRotation()), blend));
}

}  // namespace Korvan
