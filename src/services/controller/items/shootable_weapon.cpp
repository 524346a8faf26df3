/*
 * Fires a gun, either as a launched projectile or as rays, and keeps its loaded rounds. Perform
 * shows the shot and, if it is for real, adds heat and recoil and takes one round. Loaded rounds
 * live here and spare ones in the inventory's amounts; Reload and SetClipSize move them between
 * the two. Heat from earlier shots widens the Spread of later ones and cools in Update.
 */
#include "services/controller/items/shootable_weapon.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/render/particles.h"
#include "services/controller/easing.h"
#include "services/controller/health/health_events.h"
#include "services/controller/hooks.h"
#include "services/controller/items/inventory.h"
#include "services/controller/items/item_events.h"
#include "services/controller/items/projectile.h"
#include "services/controller/movement/locomotion.h"

namespace Korvan {
namespace {

// Also the size of the array in FireRays, which needs room for one collider per pellet.
constexpr int kMostPellets = 16;
// What aiming leaves of the stray and the recoil.
constexpr float kSteadied = 0.5f;

// Evenly within a cone of that half angle.
Vec3 Scatter(Vec3 direction, float degrees) {
  // The root spreads the rays evenly over the area, where a plain random value would crowd them in
  // the middle: 0.25 gives half of the angle, not a quarter.
  const float off = degrees * std::sqrt(Random::Value()), around = Random::Range(0.f, 2 * kPi);
  return LookRotation(direction) * Euler({off * std::sin(around), off * std::cos(around), 0}) * kForward;
}

}  // namespace

void ShootableWeapon::Describe(Type<ShootableWeapon>& type) {
  using Gun = ShootableWeapon;
  type.Base<UsableItem>()
      .Field("ammunition", &Gun::ammunition)
      .Field("clipSize", &Gun::clipSize)
      .Field("range", &Gun::range)
      .Field("pellets", &Gun::pellets)
      .Field("spread", &Gun::spread)
      .Field("bloom", &Gun::bloom)
      .Field("recoil", &Gun::recoil)
      .Field("reloadSeconds", &Gun::reloadSeconds)
      .Field("reload", &Gun::reload)
      .Field("projectile", &Gun::projectile)
      .Field("flash", &Gun::flash)
      .Field("tracer", &Gun::tracer)
      .Field("impact", &Gun::impact);
}

void ShootableWeapon::Wake() {
  if (item->Model()) muzzle = item->Model()->FindDescendant("Muzzle");
  // An item without a model or a muzzle fires from its own object, so `muzzle` is set from here
  // on.
  if (!muzzle) muzzle = Self();
  if (flash) flashEmitter = Instantiate(flash, muzzle)->Get<ParticleEmitter>();
}

void ShootableWeapon::Update() {
  heat = Approach(heat, 0.f, 4, Time::Delta());
  // A pickup brought more than fits, and nobody has asked for a larger clip.
  if (loaded > clipSize) SetClipSize(clipSize);
}

void ShootableWeapon::SetClipSize(int rounds) {
  clipSize = std::max(rounds, 0);
  // With 40 loaded, a clip of 30 keeps 30 and returns 10 to the amounts.
  const int surplus = loaded - clipSize;
  if (surplus <= 0) return;
  SetLoaded(clipSize);
  if (item->Holder()) item->Holder()->Adjust(ammunition, surplus);
}

void ShootableWeapon::SetLoaded(int rounds) {
  // Not limited to the clip, because a pickup may load more than fits until Update moves the
  // surplus.
  loaded = rounds;
  if (item->Holder())
    Events::OnItemUseConsumableItemIdentifier.Raise(item->Holder()->Self(), item, ammunition, loaded);
}

bool ShootableWeapon::CanReload() const {
  return loaded < clipSize && item->Holder() && item->Holder()->Amount(ammunition) > 0;
}

void ShootableWeapon::Reload() {
  // Asked again, as the rounds may have gone since the reload began.
  if (!CanReload()) return;
  const Ref<Inventory> inventory = item->Holder();
  // A clip of 30 with 12 loaded has room for 18, but with 10 in reserve it takes 10 and ends at
  // 22.
  const int taken = std::min(clipSize - loaded, inventory->Amount(ammunition));
  // In this order: whoever adds the two up must never see the last magazine in neither.
  SetLoaded(loaded + taken);
  inventory->Adjust(ammunition, -taken);
}

float ShootableWeapon::Spread() const {
  // Moving adds stray only above a speed of 3. With spread 1, bloom 0.5, heat 1 and speed 5 the
  // result is 1 + (1 + 0.5 * 2) = 3, or 2 while aiming, which does not reduce the basic spread.
  const float hurry = std::max(glm::length(Character().Velocity()) - 3, 0.f);
  return spread + (heat + bloom * hurry) * (Character().IsAiming() ? kSteadied : 1);
}

void ShootableWeapon::Perform(Vec3 target, bool forReal) {
  Locomotion& character = Character();
  character.Gesture("fire");
  cue.Play(muzzle->Position());
  if (flashEmitter) flashEmitter->Play();

  if (projectile) {
    // The weapon may still be on its way up, so the flight starts where it is going to be.
    const Vec3 forward = character.LookRotation() * kForward;
    const Vec3 from = LaunchPoint(Lerp(character.Chest(), character.AimOrigin(), 0.5f) + forward * 0.3f);
    const auto rocket = Instantiate(projectile, from, character.LookRotation())->Get<Projectile>();
    rocket->Launch(rocket->VelocityTo(target), Blow(), forReal);
  } else {
    FireRays(target, forReal);
  }
  // A replay ends here, so it spends no rounds and adds neither heat nor recoil.
  if (!forReal) return;

  // Added after the shot, so it widens the next one and not this one.
  heat += bloom;
  character.Kick(Vec2(Random::Range(-0.3f, 0.3f), -1) * recoil * (character.IsAiming() ? kSteadied : 1));
  SetLoaded(std::max(loaded - 1, 0));
}

void ShootableWeapon::FireRays(Vec3 target, bool forReal) {
  // The pellets that land on one collider are one hit.
  struct Landing {
    RaycastHit hit;
    int pellets = 0;
  };
  std::array<Landing, kMostPellets> landings;

  const Vec3 origin = Character().AimOrigin(), aim = Normalized(target - origin);
  const int count = std::clamp(pellets, 1, kMostPellets);
  for (int i = 0; i < count; ++i) {
    const Vec3 direction = Scatter(aim, Spread());
    const auto hit = TraceShot(origin, direction, range, Character().Self());
    if (tracer) {
      PlayEffect(tracer, origin, aim)
          ->Get<Tracer>()
          ->Fly(muzzle, hit ? hit->point : origin + direction * range);
    }
    if (!hit) continue;
    // An impact leaves a hole, which must not hang in the air where something stood.
    if (!hit->collider->Body() && !Events::OnObjectImpact.IsHeardOn(hit->collider->Self())) {
      impact.Play(hit->point, hit->normal);
    }
    // Entries fill from the front, so this finds the collider's own entry or else the first free
    // one. The limit on `count` ensures there is one.
    Landing& landing = *std::ranges::find_if(landings, [&](const Landing& each) {
      return each.pellets == 0 || each.hit.collider == hit->collider;
    });
    // The point of the last pellet stands for them all.
    landing = {*hit, landing.pellets + 1};
  }

  // Damage waits until each pellet is traced, so what it does to a target cannot change where the
  // others land. With a damage of 80 and 3 of 8 pellets on a collider, that one gets 30.
  for (const auto& [hit, landed] : landings) {
    if (forReal && hit.collider)
      Hurt(hit, aim, damage * static_cast<float>(landed) / static_cast<float>(count));
  }
}

void ShootableWeapon::Hurt(const RaycastHit& hit, Vec3 direction, float amount) {
  DamageInfo shot = Blow();
  // Replaces the weapon's whole damage with this collider's share.
  shot.amount = amount;
  shot.position = hit.point;
  shot.direction = direction;
  shot.collider = hit.collider;
  Strike(shot, hitscanDamage);
}

void ShootableWeapon::HitscanDamage(Health& health, const DamageInfo& damage) {
  // Both checks come before the sound and the effect, so a hit that does no harm is not confirmed
  // to the shooter.
  if (ControllerHooks::blocksTeamHit(damage.attacker, damage.collider->Self().Root())) return;
  if (!health.CanTakeDamage()) return;
  OnHitSound();
  OnHitEffect(damage.position);
  health.Damage(damage);
}

}  // namespace Korvan
