/*
 * Perform only starts a coroutine, which waits out the wind-up and then launches a copy of the
 * projectile child at the target. The ammunition is the holder's count of this item's own
 * identifier, so without a holder there is none. A throw that isn't for real still flies, but
 * costs nothing.
 */
#include "services/controller/items/throwable_item.h"

#include "services/controller/items/inventory.h"
#include "services/controller/items/projectile.h"
#include "services/controller/movement/locomotion.h"

namespace Korvan {

void ThrowableItem::Describe(Type<ThrowableItem>& type) {
  type.Base<UsableItem>()
      .Field("range", &ThrowableItem::range)
      .Field("projectile", &ThrowableItem::projectile);
}

bool ThrowableItem::HasAmmunition() const {
  return item->Holder() && item->Holder()->Amount(item->identifier) > 0;
}

void ThrowableItem::RemoveLoadedRounds() {
  // The one in the hand.
  if (HasAmmunition()) item->Holder()->Adjust(item->identifier, -1);
}

void ThrowableItem::Perform(Vec3 target, bool forReal) { Run(Throw(target, forReal)); }

Routine ThrowableItem::Throw(Vec3 target, bool forReal) {
  co_await Seconds(WindUp("throw"));
  const Vec3 from = LaunchPoint((item->Model() ? *item->Model() : Self()).Position());
  cue.Play(from);
  const auto grenade = Instantiate(projectile, from, Character().LookRotation())->Get<Projectile>();
  // The copy is inactive like its pattern, so it is activated before the launch.
  grenade->Self().SetActive(true);
  grenade->Launch(grenade->VelocityTo(target), Blow(), forReal);
  if (forReal) RemoveLoadedRounds();
}

}  // namespace Korvan
