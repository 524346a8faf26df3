#pragma once

#include <memory>

#include "engine/core/component.h"

namespace Korvan {

struct BodyProxy;

// Marks the colliders on and below its object as one thing that moves. A kinematic body is moved by code;
// any other falls, bounces and is drawn between its last two steps. Placing its object teleports it.
class Rigidbody : public Component {
 public:
  static void Describe(Type<Rigidbody>& type);
  Rigidbody();
  ~Rigidbody() override;

  bool IsKinematic() const { return isKinematic; }
  void SetKinematic(bool value);
  // Stops all movement and rotation.
  void Freeze();
  // In newton seconds. A kinematic body ignores it.
  void AddImpulse(Vec3 impulse);

  void OnEnable() override;
  void OnDisable() override;

  Vec3 velocity{0};
  // Radians a second.
  Vec3 angularVelocity{0};
  bool useGravity = true;
  bool freezeRotation = false;
  float mass = 1;
  float bounciness = 0;
  float friction = 0.6f;

 private:
  friend class Simulation;

  bool isKinematic = false;
  std::unique_ptr<BodyProxy> proxy;
};

}  // namespace Korvan
