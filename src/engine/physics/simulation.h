#pragma once

// Only for this folder's .cpp files.

#include <btBulletDynamicsCommon.h>

#include "engine/physics/contacts.h"
#include "engine/physics/proxies.h"

namespace Korvan {

// Keeps Bullet's world in step with the scene. While nothing is falling, a step is only the triggers.
class Simulation : btOverlapFilterCallback {
 public:
  static Simulation& Get();

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Rebuild(Collider& collider);
  // Only bodies that fall.
  void Add(Rigidbody& body);
  void Remove(Rigidbody& body);

  void Step();
  void ShowBodies(float blend);

  // Null for a collider that is off.
  const ColliderProxy* Current(const Collider& collider);
  const std::vector<ColliderProxy*>& AllCurrent();

  // These visit the colliders whose bounds are in the way. A visit must not change the scene.
  template <class Visit>
  void Near(const btConvexShape& shape, const btTransform& pose, const QueryFilter& filter, Visit visit) {
    FollowMovers();
    btVector3 min, max;
    shape.getAabb(pose, min, max);
    InBox(min, max, filter, visit);
  }
  template <class Visit>
  void Along(const btVector3& from, const btVector3& to, btScalar radius, const QueryFilter& filter,
             Visit visit) {
    FollowMovers();
    Visitor<Visit> visitor(filter, visit);
    Sweep(from, to, radius, visitor);
  }

 private:
  template <class Visit>
  struct Visitor : btDbvt::ICollide {
    Visitor(const QueryFilter& filter, Visit& visit) : filter(filter), visit(visit) {}
    void Process(const btDbvtNode* leaf) override {
      auto* object =
          static_cast<btCollisionObject*>(static_cast<btBroadphaseProxy*>(leaf->data)->m_clientObject);
      if (btRigidBody::upcast(object)) return;
      auto& proxy = static_cast<ColliderProxy&>(*object);
      if (proxy.Passes(filter)) visit(proxy);
    }
    const QueryFilter& filter;
    Visit& visit;
  };

  template <class Visit>
  void InBox(const btVector3& min, const btVector3& max, const QueryFilter& filter, Visit visit) {
    Visitor<Visit> visitor(filter, visit);
    for (const btDbvt& tree : broadphase.m_sets) {
      tree.collideTVNoStackAlloc(tree.m_root, btDbvtVolume::FromMM(min, max), searchStack, visitor);
    }
  }

  Simulation();
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
  void Sweep(const btVector3& from, const btVector3& to, btScalar radius, btDbvt::ICollide& visitor);
  void Classify(Collider& collider);
  void Reshape(ColliderProxy& proxy);
  void Follow(ColliderProxy& proxy);
  void FollowMovers();
  void FollowAll();
  void Assemble(Rigidbody& body);
  void Dismantle(Rigidbody* body);
  void StepBodies();
  void FindTriggerContacts();

  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  btNodeStack searchStack;

  std::vector<ColliderProxy*> colliders;
  // Checked before every query: those with a body, and those added since the last step.
  std::vector<ColliderProxy*> movers;
  std::vector<ColliderProxy*> triggers;
  std::vector<Rigidbody*> falling;
  Contacts contacts;
};

}  // namespace Korvan
