/*
 * Puts a body into the simulation while it is enabled and not kinematic, and takes it out
 * otherwise.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/simulation.h"

namespace Korvan {

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() { Simulation::Get().Remove(*this); }

void Rigidbody::Describe(Type<Rigidbody>& type) {
  type.Field("isKinematic", &Rigidbody::isKinematic)
      .Field("velocity", &Rigidbody::velocity)
      .Field("useGravity", &Rigidbody::useGravity)
      .Field("freezeRotation", &Rigidbody::freezeRotation)
      .Field("mass", &Rigidbody::mass)
      .Field("bounciness", &Rigidbody::bounciness)
      .Field("friction", &Rigidbody::friction);
}

void Rigidbody::OnEnable() {
  // Colliders that were on before this body was added.
  for (const Ref<Collider>& collider : Self().GetAllInChildren<Collider>()) {
    // A collider looks up its body only when switched on, so one that still holds another body or
    // none must do it again.
    if (collider->Body().Get() != this) collider->Rebuild();
  }
  if (!isKinematic) Simulation::Get().Add(*this);
}

void Rigidbody::OnDisable() { Simulation::Get().Remove(*this); }

void Rigidbody::SetKinematic(bool value) {
  isKinematic = value;
  Simulation::Get().Remove(*this);
  if (!isKinematic && IsActiveAndEnabled()) Simulation::Get().Add(*this);
}

void Rigidbody::Freeze() {
  velocity = angularVelocity = Vec3(0);
  SetKinematic(true);
}

void Rigidbody::AddImpulse(Vec3 impulse) {
  // An impulse of 6 on a mass of 2 adds 3; the next BeforeStep passes it on to Bullet.
  if (!isKinematic && mass > 0) velocity += impulse / mass;
}

}  // namespace Korvan
