/*
 * Takes damage off shield and health, and turns the result into events, animation, death and
 * revival. Damage filters a hit, works out its final amount, subtracts it, tells the listeners and
 * ends in either Die or the hurt cue. Revival has no call of its own: it follows from the health
 * attribute's updated event. CharacterHealth overrides the steps that differ for characters.
 */
#include "services/controller/health/health.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "services/controller/health/health_events.h"
#include "services/controller/hooks.h"
#include "services/controller/movement/locomotion.h"
#include "services/device/preferences.h"

namespace Korvan {

void Health::Describe(Type<Health>& type) {
  type.Field("invulnerable", &Health::invulnerable)
      .Field("isCharacter", &Health::isCharacter)
      .Field("damagesItself", &Health::damagesItself)
      .Field("enemyAnimator", &Health::enemyAnimator)
      .Field("hurt", &Health::hurt)
      .Field("death", &Health::death)
      .Field("onDamage", &Health::onDamage)
      .Field("onAttacked", &Health::onAttacked)
      .Field("onDeath", &Health::onDeath)
      .Operation("Damage", static_cast<void (Health::*)(float)>(&Health::Damage))
      .Operation("Heal", &Health::Heal)
      .Operation("Refill", &Health::Refill);
}

void Health::OnCreate() {
  attributes = Get<AttributeManager>();
  // Heal, Refill or a direct setting of the attribute can thus each revive.
  HealthAttribute().updated.Add(this, &Health::ReviveIfHealed);
}

float Health::ShieldValue() const { return ShieldAttribute() ? ShieldAttribute()->Value() : 0; }

void Health::Damage(float amount) { Damage({.amount = amount, .position = Self().Position()}); }

void Health::Damage(const DamageInfo& damage) {
  // The negated comparison turns NaN away as well as 0 and less.
  if (!CanTakeDamage() || !(damage.amount > 0)) return;
  // A route takes over the whole hit, before Admits or any reduction; nothing below runs here.
  if (route) return route(damage);
  if (!Admits(damage)) return;

  const float amount = FinalAmount(damage);
  Lose(amount);
  // Noted before any listener runs. If a hit leaves 6 and a listener then deals those 6, the inner
  // call handles the death and this one doesn't repeat it.
  const bool fatal = HealthValue() <= 0;
  Recoil(damage);
  Events::OnHealthDamage.Raise(Self(), amount, damage.position, damage.direction * damage.force,
                               damage.attacker, damage.collider);
  onDamage(amount);
  if (damage.attacker) onAttacked(amount);
  // A listener may have healed it, or dealt the last blow itself.
  if (fatal && HealthValue() <= 0) return Die();
  hurt.Play(damage.position);
}

float Health::FinalAmount(const DamageInfo& damage) {
  float amount = damage.amount;
  // The hook sees the amount before the hitbox multiplies it.
  if (isCharacter && ControllerHooks::cutDamage) amount = ControllerHooks::cutDamage(*this, amount);
  if (const auto hitbox = damage.collider ? damage.collider->Get<Hitbox>() : nullptr)
    amount *= hitbox->multiplier;
  return amount;
}

void Health::Lose(float amount) {
  const float absorbed = std::min(amount, ShieldValue());
  // A shield of 20 takes 20 of a hit of 50 and health loses 30; a hit of 15 leaves health, and its
  // event, untouched. Without a shield, absorbed is 0, so the pointer isn't used.
  if (absorbed > 0) ShieldAttribute()->SetValue(ShieldValue() - absorbed);
  if (amount > absorbed) HealthAttribute().SetValue(HealthValue() - (amount - absorbed));
}

void Health::Recoil(const DamageInfo&) {
  if (enemyAnimator) enemyAnimator->SetTrigger("hit");
}

void Health::Die() {
  // Both the flag and the corpse are set before onDeath, so a listener that heals can already
  // revive it.
  dead = true;
  corpse.Fall(Self());
  if (enemyAnimator) enemyAnimator->SetBool("dead", true);
  death.Play(Self().Position() + kUp);
  onDeath();
}

void Health::ShowHurt() {
  Recoil({});
  hurt.Play(Self().Position() + kUp);
}

void Health::ShowDeath() {
  // Names the base version, so an override's own condition is passed over. Health stays as it is,
  // and the flag keeps a second call from playing the death again.
  if (!dead) Health::Die();
}

void Health::ReviveIfHealed() {
  // Runs after every setting of health, so it must ignore the living and a setting that leaves 0.
  if (!dead || HealthValue() <= 0) return;
  dead = false;
  corpse.Rise();
  if (enemyAnimator) enemyAnimator->SetBool("dead", false);
}

bool Health::Heal(float amount) {
  Attribute& health = HealthAttribute();
  if (!(amount > 0) || health.Value() >= health.Max()) return false;
  // SetValue caps the sum: 95 and 10 give 100, and the result is still true.
  health.SetValue(health.Value() + amount);
  return true;
}

void Health::Refill() {
  // The shield comes first, so it is full by the time the health setting revives.
  if (Attribute* shield = ShieldAttribute()) shield->SetValue(shield->Max());
  HealthAttribute().SetValue(HealthAttribute().Max());
}

void CharacterHealth::Describe(Type<CharacterHealth>& type) {
  type.Base<Health>()
      .Field("isAlive", &CharacterHealth::isAlive)
      .Operation("ReceiveDamage", &CharacterHealth::ReceiveDamage);
}

bool CharacterHealth::Admits(const DamageInfo& damage) const {
  if (ControllerHooks::blocksTeamDamage(damage.attacker)) return false;
  // The preference matters only for an attacker tagged "Player"; damage without an attacker, or
  // from anything else, passes this line.
  return !damage.attacker || damage.attacker->tag != "Player" || Preferences::GetInt("FriendlyFire", 1) == 1;
}

void CharacterHealth::Recoil(const DamageInfo& damage) {
  // A bullet nudges; only a blast moves anyone.
  constexpr float kSpeedPerForce = 0.2f;
  const Ref<Locomotion> locomotion = Get<Locomotion>();
  if (!locomotion) return;
  // The vertical part is dropped, so a hit never lifts: a level unit direction with a force of 5
  // adds a speed of 1.
  locomotion->AddVelocity(Vec3(damage.direction.x, 0, damage.direction.z) * damage.force * kSpeedPerForce);
  locomotion->Gesture("hit");
}

void CharacterHealth::Die() {
  if (!isAlive) Health::Die();
}

}  // namespace Korvan
