#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"

class btCollisionShape;

namespace Korvan {

class Rigidbody;
struct ColliderProxy;

// An axis-aligned box in the world.
struct WorldBox {
  Vec3 min, max;
};

// A shape that follows its object's placement and scale. A solid one blocks; a trigger only reports.
class Collider : public Component {
 public:
  static void Describe(Type<Collider>& type);
  Collider();
  ~Collider() override;

  Vec3 WorldCenter() const { return Self().ToWorld(center); }
  // Only a point while the collider is off.
  WorldBox Extent() const;
  // `point` itself when that is inside.
  Vec3 ClosestPoint(Vec3 point) const;
  // On this object or the nearest parent with one, as of the last time the collider was switched on.
  Ref<Rigidbody> Body() const { return body; }
  // Call it after changing a field of a collider that is on.
  void Rebuild();

  void OnEnable() override;
  void OnDisable() override;

  bool isTrigger = false;
  Vec3 center{0};

 private:
  friend class Simulation;
  friend struct ColliderProxy;
  virtual std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const = 0;

  Ref<Rigidbody> body;
  std::unique_ptr<ColliderProxy> proxy;
};

class BoxCollider : public Collider {
 public:
  static void Describe(Type<BoxCollider>& type);

  Vec3 size{1};

 private:
  std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;
};

class SphereCollider : public Collider {
 public:
  static void Describe(Type<SphereCollider>& type);

  float radius = 0.5f;

 private:
  std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;
};

// Along its object's y axis. The height includes the caps.
class CapsuleCollider : public Collider {
 public:
  static void Describe(Type<CapsuleCollider>& type);

  float radius = 0.5f;
  float height = 2;

 private:
  std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;
};

// Three indices a triangle, or without any the convex hull of the vertices. Only a hull can be a trigger or
// belong to a falling body.
class MeshCollider : public Collider {
 public:
  static void Describe(Type<MeshCollider>& type);

  std::vector<Vec3> vertices;
  std::vector<int> triangles;

 private:
  std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;
};

// A component that also derives from this hears, while it is enabled, of the colliders on its object and of
// those that belong to a body on its object. The calls come in the fixed step.
class ContactListener {
 public:
  // When either side is a trigger and at least one belongs to a Rigidbody.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  // In every step after the enter.
  virtual void OnTriggerStay(Collider& /*other*/) {}
  // Also when the other was switched off, but not when it was destroyed.
  virtual void OnTriggerExit(Collider& /*other*/) {}
  // When a falling body first touches something solid.
  virtual void OnCollisionEnter(Collider& /*other*/) {}

 protected:
  ~ContactListener() = default;
};

}  // namespace Korvan
