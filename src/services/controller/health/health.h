#pragma once

#include <functional>

#include "engine/physics/collider.h"
#include "services/controller/effects.h"
#include "services/controller/health/attributes.h"
#include "services/controller/health/corpse.h"

namespace Korvan {

class Animator;

struct DamageInfo {
  float amount = 0;
  Vec3 position{0};
  Vec3 direction{0};
  float force = 1;
  // A character's root.
  Ref<Object> attacker;
  Ref<Component> weapon;
  Ref<Collider> collider;
};

// The most one blow can deal. The strongest weapons and blasts of the item catalogue deal 150 (the sniper,
// the axe, the rocket and the propane bomb; weapons have no upgrades), and a zombie's head, the strongest
// hitbox, doubles what strikes it. What a peer reports beyond that is a lie.
inline constexpr float kMostDamage = 2 * 150;

// For damage that a peer reports: not a number, less than none or more than any blow deals is ignored.
inline bool IsCredibleDamage(float amount) { return amount >= 0 && amount <= kMostDamage; }

// Beside a collider: scales the damage of hits on it. It may lie inside the body's larger collider.
class Hitbox : public Component {
 public:
  KORVAN_FIELDS(multiplier)

  float multiplier = 1;
};

// Takes damage out of the attributes "Shield", if there is one, and then "Health" of the AttributeManager
// beside it. It dies when that reaches 0, and lives again as soon as anything raises it.
class Health : public Component {
 public:
  static void Describe(Type<Health>& type);

  Attribute& HealthAttribute() const { return attributes->At("Health"); }
  // Null without a shield.
  Attribute* ShieldAttribute() const { return attributes->Find("Shield"); }
  float HealthValue() const { return HealthAttribute().Value(); }
  float ShieldValue() const;
  // False at 0 health, so nobody dies twice.
  bool CanTakeDamage() const { return !invulnerable && HealthValue() > 0; }

  // At its own position, from nobody.
  void Damage(float amount);
  void Damage(const DamageInfo& damage);
  // Health only, up to the maximum, and also at 0. False if there was nothing to heal.
  bool Heal(float amount);
  // Health and shield to their maxima.
  void Refill();

  bool IsDead() const { return dead; }
  // For a remote copy, whose original has been hurt or has died.
  void ShowHurt();
  void ShowDeath();

  void OnCreate() override;

  bool invulnerable = false;
  // A player's character, whose durability cuts the damage.
  bool isCharacter = false;
  // Weapons only raise OnObjectImpact, whose listener deals the damage.
  bool damagesItself = false;
  // Gets "hit" and "dead".
  Ref<Animator> enemyAnimator;
  // When set, damage goes here in place of being applied: a remote copy sends it to its owner.
  std::function<void(const DamageInfo&)> route;

  // Both give the amount. The second is only for damage with an attacker, so passing that on makes no echo.
  Event<float> onDamage, onAttacked;
  Event<> onDeath;

 protected:
  virtual bool Admits(const DamageInfo&) const { return true; }
  virtual void Recoil(const DamageInfo& damage);
  virtual void Die();

 private:
  float FinalAmount(const DamageInfo& damage);
  void Lose(float amount);
  void ReviveIfHealed();

  Ref<AttributeManager> attributes;
  Cue hurt, death;
  Corpse corpse;
  bool dead = false;
};

// Adds the gates against team-mates and friendly fire.
class CharacterHealth : public Health {
 public:
  static void Describe(Type<CharacterHealth>& type);

  // What a zombie's blow sends by name.
  void ReceiveDamage(float damage) { Damage(damage); }

  // While this is set the health only stops at 0, and the game decides what follows.
  bool isAlive = true;

 private:
  bool Admits(const DamageInfo& damage) const override;
  void Recoil(const DamageInfo& damage) override;
  void Die() override;
};

}  // namespace Korvan
