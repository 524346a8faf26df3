/*
 * Moves a launched projectile by its own arithmetic and ends it in a blast. Launch has to follow
 * its creation at once, since it supplies the velocity and the damage that Update works with. Each
 * Update sweeps a sphere along the path of the frame; a hit deals the direct damage and then leads
 * to Bounce or Explode, and a spent fuse leads to Explode as well.
 */
#include "services/controller/items/projectile.h"

#include <algorithm>

#include "engine/render/particles.h"
#include "services/controller/camera/camera_controller.h"

namespace Korvan {
namespace {

// Of the damage, at the edge of a blast.
constexpr float kEdgeShare = 0.25f;
// At the center; it falls off by the same share as the damage.
constexpr float kBlastForce = 25;
// What a bounce leaves of the speed into the surface, and along it.
constexpr float kRebound = 0.25f, kSkid = 0.25f;

}  // namespace

void Projectile::Describe(Type<Projectile>& type) {
  type.Field("speed", &Projectile::speed)
      .Field("gravity", &Projectile::gravity)
      .Field("radius", &Projectile::radius)
      .Field("fuse", &Projectile::fuse)
      .Field("bounces", &Projectile::bounces)
      .Field("blastRadius", &Projectile::blastRadius)
      .Field("blastDamage", &Projectile::blastDamage)
      .Field("bounce", &Projectile::bounce)
      .Field("blast", &Projectile::blast);
}

Vec3 Projectile::VelocityTo(Vec3 target) const {
  const Vec3 way = target - Self().Position();
  // The minimum keeps a very near target from dividing by zero. With speed 35 and gravity 10, a
  // target 7 away on the level takes 0.35 seconds instead of 0.2, at 20 forward and 1.75 up, and
  // gravity has used up that rise on arrival.
  const float seconds = std::max(glm::length(way) / speed, gravity > 0 ? 0.35f : 0.001f);
  return way / seconds + kUp * (gravity * seconds / 2);
}

void Projectile::Launch(Vec3 launchVelocity, const DamageInfo& shot, bool forReal) {
  velocity = launchVelocity;
  damage = shot;
  harmful = forReal;
  // Moves the amount over to the blast, so it is not dealt twice: a shot of 80 without blast
  // damage hits directly for 0 and blasts for 80.
  if (blastDamage <= 0) blastDamage = std::exchange(damage.amount, 0.f);
  Self().SetRotation(LookRotation(velocity));
}

void Projectile::Update() {
  const float seconds = Time::Delta();
  fuse -= seconds;
  if (fuse <= 0) return Explode();

  const Vec3 from = Self().Position(), fall = -kUp * (gravity * seconds);
  // Half of the frame's fall gives the exact arc at any frame rate, which VelocityTo counts on.
  const Vec3 move = (velocity + fall / 2.f) * seconds;
  velocity += fall;
  const auto hit =
      Physics::SphereCast(from, radius, move, glm::length(move), {Layers::kShootable, damage.attacker});
  Self().SetPosition(hit ? MoveTowards(from, from + move, hit->distance) : from + move);
  if (bounces && !hit) Self().SetRotation(Self().Rotation() * Euler({glm::length(move) * 60, 0, 0}));
  if (!hit) return;

  if (harmful && damage.amount > 0) {
    damage.position = hit->point;
    damage.direction = Normalized(velocity);
    damage.collider = hit->collider;
    Strike(damage);
    // Only the first thing hit takes the direct damage; later bounces deal none.
    damage.amount = 0;
  }
  bounces ? Bounce(*hit) : Explode();
}

void Projectile::Bounce(const RaycastHit& hit) {
  const Vec3 into = hit.normal * glm::dot(velocity, hit.normal);
  if (glm::length(into) > 2) bounce.Play(hit.point);
  // On level ground, (8, -4, 0) splits into 8 along and -4 into the surface, and leaves as (2, 1,
  // 0).
  velocity = (velocity - into) * kSkid - into * kRebound;
}

void Projectile::Explode() {
  const Vec3 center = Self().Position();
  blast.Play(center);
  if (const auto camera = CameraController::Current()) camera->Shake(center, blastRadius);
  Vanish();
  if (!harmful) return;
  for (const Target& target : TargetsAround(center, blastRadius)) {
    if (!target.collider) continue;
    // With a radius of 5, a target 2.5 away gets a share of 0.625, so 50 of 80.
    const float share = Lerp(1, kEdgeShare, target.distance / blastRadius);
    Strike({blastDamage * share, target.point, Normalized(target.collider->WorldCenter() - center),
            kBlastForce * share, damage.attacker, damage.weapon, target.collider});
  }
}

// Its trail of smoke, on the root, stays until that has thinned out.
void Projectile::Vanish() {
  // Stops Update, so the fuse cannot set off a second blast while the object lingers.
  SetEnabled(false);
  for (const Ref<Object>& child : Self().Children()) child->SetActive(false);
  if (const auto trail = Get<ParticleEmitter>()) trail->Stop();
  Destroy(Self(), 1.5f);
}

}  // namespace Korvan
