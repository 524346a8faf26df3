#pragma once

#include "services/controller/health/impact.h"

namespace Korvan {

// A rocket, or with `bounces` a grenade. It ends in a blast.
class Projectile : public Component {
 public:
  static void Describe(Type<Projectile>& type);

  // The attacker, weapon, force and amount of `shot` are those of a direct hit. Without a `blastDamage` of
  // its own, the blast deals that amount instead. One that is not `forReal` hurts nobody.
  void Launch(Vec3 launchVelocity, const DamageInfo& shot, bool forReal);
  // The launch velocity with which it falls on the target.
  Vec3 VelocityTo(Vec3 target) const;

  void Update() override;

 private:
  void Bounce(const RaycastHit& hit);
  void Explode();
  void Vanish();

  float speed = 35;
  float gravity = 0;
  float radius = 0.08f;
  // Seconds until it explodes by itself.
  float fuse = 5;
  bool bounces = false;
  float blastRadius = 5;
  float blastDamage = 0;
  Cue bounce, blast;

  Vec3 velocity{0};
  DamageInfo damage;
  bool harmful = false;
};

}  // namespace Korvan
