/*
 * Mirrors the scene's colliders and falling bodies in a Bullet world and reports what touches.
 * Proxies belong to their collider or body, while the world and the lists hold plain pointers, so
 * those must let go before a proxy is destroyed. A step brings moved colliders up to date,
 * assembles and simulates bodies, searches around the triggers and reports last. Changing a
 * collider dismantles its body, which the next step builds anew.
 */
#include "engine/physics/simulation.h"

#include <algorithm>

namespace Korvan {
namespace {

ColliderProxy& ProxyOf(const btCollisionObject* object) {
  return *static_cast<ColliderProxy*>(object->getUserPointer());
}

btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
  return info;
}

}  // namespace

Simulation& Simulation::Get() {
  // Never destroyed: colliders may outlive any static.
  static Simulation& simulation = *new Simulation;
  return simulation;
}

Simulation::Simulation() : configuration(SmallPools()) {
  world.setForceUpdateAllAabbs(false);
  world.getPairCache()->setOverlapFilterCallback(this);
}

// Bullet only ever sees pairs with a falling body in them.
bool Simulation::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
  const auto* first = static_cast<btCollisionObject*>(a->m_clientObject);
  const auto* second = static_cast<btCollisionObject*>(b->m_clientObject);
  if (!btRigidBody::upcast(first)) std::swap(first, second);
  if (!btRigidBody::upcast(first) || ProxyOf(first).collider.isTrigger) return false;
  const Collider& other = ProxyOf(second).collider;
  if (other.isTrigger || !Layers::kSolid.Contains(other.Self().layer)) return false;
  // A falling body's colliders are in the world too, but its rigid body stands for them. A plain
  // collider therefore counts only without a body or with a kinematic one, which also keeps a
  // crate from hitting its own collider.
  return btRigidBody::upcast(second) || !other.body || other.body->isKinematic;
}

void Simulation::Add(Collider& collider) {
  auto proxy = std::make_unique<ColliderProxy>(collider);
  proxy->Reshape();
  proxy->Place();
  collider.proxy = std::move(proxy);
  colliders.push_back(collider.proxy.get());
  Classify(collider);
  world.addCollisionObject(collider.proxy.get());
}

void Simulation::Remove(Collider& collider) {
  if (!collider.proxy) return;
  Dismantle(collider.body.Get());
  world.removeCollisionObject(collider.proxy.get());
  for (auto* list : {&colliders, &movers, &triggers}) std::erase(*list, collider.proxy.get());
  collider.proxy.reset();
}

void Simulation::Rebuild(Collider& collider) {
  if (!collider.proxy) return;
  // Reshape dismantles the body the collider had and Classify the one it finds now, so after a
  // change of parent both are assembled again.
  Reshape(*collider.proxy);
  Follow(*collider.proxy);
  for (auto* list : {&movers, &triggers}) std::erase(*list, collider.proxy.get());
  Classify(collider);
}

void Simulation::Classify(Collider& collider) {
  collider.body = collider.Self().GetInParents<Rigidbody>(Include::Inactive);
  Dismantle(collider.body.Get());
  // Even a collider without a body starts here, so queries notice if it moves before the next
  // step, which drops it from the list.
  movers.push_back(collider.proxy.get());
  if (collider.isTrigger) triggers.push_back(collider.proxy.get());
}

void Simulation::Reshape(ColliderProxy& proxy) {
  Dismantle(proxy.collider.body.Get());
  // Cached pairs may hold a collision algorithm made for the old shape; Bullet creates another
  // when it next needs one.
  world.getPairCache()->cleanProxyFromPairs(proxy.getBroadphaseHandle(), &dispatcher);
  proxy.Reshape();
}

void Simulation::Add(Rigidbody& body) { falling.push_back(&body); }

void Simulation::Remove(Rigidbody& body) {
  Dismantle(&body);
  std::erase(falling, &body);
}

void Simulation::Assemble(Rigidbody& body) {
  std::vector<ColliderProxy*> parts;
  for (ColliderProxy* proxy : movers) {
    if (proxy->collider.body.Get() == &body && proxy->shape->isConvex()) parts.push_back(proxy);
  }
  // A trigger gives a body its shape only when nothing solid does, and then it touches nothing.
  const auto isTrigger = [](const ColliderProxy* part) { return part->collider.isTrigger; };
  if (!std::ranges::all_of(parts, isTrigger)) std::erase_if(parts, isTrigger);
  // A body without a convex collider gets no proxy; each step tries again and otherwise skips it.
  if (parts.empty()) return;
  body.proxy = std::make_unique<BodyProxy>(body, parts);
  world.addRigidBody(&body.proxy->body);
}

// The body borrows its colliders' shapes. The next step assembles it again.
void Simulation::Dismantle(Rigidbody* body) {
  if (!body || !body->proxy) return;
  world.removeRigidBody(&body->proxy->body);
  body->proxy.reset();
}

void Simulation::Follow(ColliderProxy& proxy) {
  if (proxy.Place()) Reshape(proxy);
  world.updateSingleAabb(&proxy);
}

void Simulation::FollowMovers() {
  for (ColliderProxy* proxy : movers) {
    if (proxy->HasMoved()) Follow(*proxy);
  }
}

void Simulation::FollowAll() {
  for (ColliderProxy* proxy : colliders) {
    if (proxy->HasMoved()) Follow(*proxy);
  }
}

const ColliderProxy* Simulation::Current(const Collider& collider) {
  if (collider.proxy && collider.proxy->HasMoved()) Follow(*collider.proxy);
  return collider.proxy.get();
}

const std::vector<ColliderProxy*>& Simulation::AllCurrent() {
  FollowAll();
  return colliders;
}

void Simulation::Sweep(const btVector3& from, const btVector3& to, btScalar radius,
                       btDbvt::ICollide& visitor) {
  const btScalar length = from.distance(to);
  btVector3 inverse;
  unsigned signs[3];
  for (int axis = 0; axis < 3; ++axis) {
    // This inverts a unit direction: from (0, 0, 0) to (3, 0, 4) the length is 5, so the inverses
    // are 5/3, a huge number for the still axis, and 5/4. Distances along the ray then run from 0
    // to the length.
    inverse[axis] = to[axis] == from[axis] ? BT_LARGE_FLOAT : length / (to[axis] - from[axis]);
    signs[axis] = inverse[axis] < 0;
  }
  const btVector3 around(radius, radius, radius);
  for (const btDbvt& tree : broadphase.m_sets) {
    // Growing the boxes by the radius lets a ray stand for a moving sphere, so a visit is a
    // candidate and not a proven hit.
    tree.rayTestInternal(tree.m_root, from, to, inverse, signs, length, -around, around, searchStack,
                         visitor);
  }
}

void Simulation::Step() {
  FollowAll();
  std::erase_if(movers, [](const ColliderProxy* proxy) { return !proxy->collider.body; });
  if (falling.empty()) {
    // Keeps the search trees balanced.
    broadphase.calculateOverlappingPairs(&dispatcher);
  } else {
    StepBodies();
  }
  FindTriggerContacts();
  contacts.Report();
}

void Simulation::StepBodies() {
  for (Rigidbody* body : falling) {
    if (!body->proxy) Assemble(*body);
    if (body->proxy) body->proxy->BeforeStep();
  }
  // With zero substeps Bullet advances once by exactly the time given, without interpolation.
  world.stepSimulation(Time::kFixedStep, 0);
  for (Rigidbody* body : falling) {
    if (!body->proxy) continue;
    body->proxy->AfterStep();
    body->proxy->placement = body->Self().PlacementVersion();
  }
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
    if (manifold.getNumContacts() > 0)
      contacts.Note(ProxyOf(manifold.getBody0()), ProxyOf(manifold.getBody1()));
  }
  ShowBodies(1);
  // Showing has moved the objects, so their colliders must follow before the trigger search reads
  // their boxes.
  FollowMovers();
}

void Simulation::ShowBodies(float blend) {
  // Showing a parent moves its children, which must not pass for code having placed them.
  for (Rigidbody* body : falling) {
    if (body->proxy) body->proxy->shown = !body->proxy->WasPlacedByCode();
  }
  for (Rigidbody* body : falling) {
    if (body->proxy && body->proxy->shown) body->proxy->Show(blend);
  }
  // Versions are noted after all are shown: a parent later in the list would otherwise change a
  // child's version again, and the child would pass for placed by code.
  for (Rigidbody* body : falling) {
    if (body->proxy && body->proxy->shown) body->proxy->placement = body->Self().PlacementVersion();
  }
}

// Reads the boxes in Bullet's trees, so colliders must be current. A trigger also finds itself,
// and the equal body drops it. Of two convex triggers on different bodies with serials 3 and 7,
// the search from 3 notes the pair and the one from 7 skips it.
void Simulation::FindTriggerContacts() {
  const QueryFilter everything{.layers = Layers::kAll, .triggers = true};
  for (const ColliderProxy* trigger : triggers) {
    if (!trigger->shape->isConvex()) continue;
    const auto& shape = static_cast<const btConvexShape&>(*trigger->shape);
    const btBroadphaseProxy& bounds = *trigger->getBroadphaseHandle();
    InBox(bounds.m_aabbMin, bounds.m_aabbMax, everything, [&](const ColliderProxy& other) {
      // The same body, or none on either side.
      if (other.collider.body == trigger->collider.body) return;
      // Two triggers find each other; once is enough.
      if (other.collider.isTrigger && other.serial < trigger->serial) return;
      if (other.GapTo(shape, trigger->getWorldTransform())) contacts.Note(*trigger, other);
    });
  }
}

}  // namespace Korvan
