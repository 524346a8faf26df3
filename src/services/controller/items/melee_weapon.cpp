/*
 * Plays a swing as a routine that waits for the wind-up and then strikes the targets ahead, up to
 * `mostTargets`. A replayed swing takes the same path and shows its hits, but strikes nobody.
 */
#include "services/controller/items/melee_weapon.h"

#include "services/controller/health/impact.h"
#include "services/controller/movement/locomotion.h"

namespace Korvan {
namespace {

// To either side of where the character looks.
constexpr float kArc = 65;

}  // namespace

void MeleeWeapon::Describe(Type<MeleeWeapon>& type) {
  type.Base<UsableItem>()
      .Field("range", &MeleeWeapon::range)
      .Field("mostTargets", &MeleeWeapon::mostTargets)
      .Field("hit", &MeleeWeapon::hit)
      .Field("impact", &MeleeWeapon::impact);
}

void MeleeWeapon::Perform(Vec3, bool forReal) { Run(Swing(forReal)); }

Routine MeleeWeapon::Swing(bool forReal) {
  cue.Play(Character().Chest());
  co_await Seconds(WindUp("swing"));

  // Taken after the wait, so the blow lands where the character stands and looks by then. Only the
  // yaw counts.
  const Vec3 chest = Character().Chest(), forward = Euler({0, Character().Look().x, 0}) * kForward;
  int struck = 0;
  for (const Target& target : TargetsAround(chest, range, Character().Self())) {
    // A listener to an earlier hit may have removed the item, and Character() needs its holder.
    if (struck == mostTargets || !item->Holder()) break;
    // The height is taken out, so a target on a step is judged only by its direction on the
    // ground.
    if (!target.collider || Angle(forward, (target.point - chest) * Vec3(1, 0, 1)) > kArc) continue;
    ++struck;
    hit.Play(target.point, -forward);
    if (!forReal) continue;

    DamageInfo blow = Blow();
    blow.position = target.point;
    blow.direction = forward;
    blow.collider = target.collider;
    // Kept from before the strike, for the event after it.
    const Ref<Object> object = target.collider->Self();
    Character().Kick({-0.6f, 0.8f});
    Strike(blow);
    impact(blow.amount, object);
  }
}

}  // namespace Korvan
