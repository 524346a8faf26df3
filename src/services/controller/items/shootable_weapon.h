#pragma once

#include "services/controller/health/impact.h"
#include "services/controller/items/item.h"

namespace Korvan {

class ParticleEmitter;

// A gun. It fires rays, or with a `projectile` that, from its model's child "Muzzle".
class ShootableWeapon : public UsableItem {
 public:
  // Raised in this order when a ray is about to hurt something; the second gives the point.
  static inline Event<> OnHitSound;
  static inline Event<Vec3> OnHitEffect;

  static void Describe(Type<ShootableWeapon>& type);

  // Rounds that no longer fit go to the inventory.
  void SetClipSize(int rounds);
  int LoadedRounds() const override { return loaded; }
  void RemoveLoadedRounds() override { SetLoaded(0); }
  bool HasAmmunition() const override { return loaded > 0; }
  bool CanReload() const;
  // Fills the clip from the inventory at once.
  void Reload();
  // How far from the crosshair the next shot may stray, in degrees.
  float Spread() const;

  void Wake() override;
  void Update() override;

  ItemId ammunition;
  float range = 100;
  float reloadSeconds = 1.6f;
  Cue reload;
  // What a ray does to a health that it hits.
  DamageStep hitscanDamage = HitscanDamage;

 private:
  friend class Inventory;
  static void HitscanDamage(Health& health, const DamageInfo& damage);

  float Reach() const override { return range; }
  void Perform(Vec3 target, bool forReal) override;
  void FireRays(Vec3 target, bool forReal);
  void Hurt(const RaycastHit& hit, Vec3 direction, float amount);
  void SetLoaded(int rounds);

  int clipSize = 30;
  // They share the damage.
  int pellets = 1;
  // Degrees: always, added by each shot and by running, and how far each shot throws the aim up.
  float spread = 0, bloom = 0.25f, recoil = 0.8f;
  Shared<Template> projectile, flash, tracer;
  // On scenery.
  Cue impact;

  int loaded = 0;
  float heat = 0;
  Ref<Object> muzzle;
  Ref<ParticleEmitter> flashEmitter;
};

}  // namespace Korvan
