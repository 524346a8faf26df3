/*
 * Runs using, reloading and changing the item in hand as abilities that keep out of each other's
 * way. A use does not start during a reload or a change, and a reload does not start during a
 * change. Equip only notes a request, unless it is immediate, and LateUpdate carries it out
 * through Inventory::Hold.
 */
#include "services/controller/items/item_abilities.h"

#include "engine/animation/animator.h"
#include "services/controller/items/item_events.h"
#include "services/controller/items/shootable_weapon.h"
#include "services/controller/movement/locomotion.h"

namespace Korvan {

Ref<UsableItem> ItemAbility::InHand() const {
  const Ref<Item> item = inventory->ActiveItem();
  return item ? item->Usable() : nullptr;
}

bool UseAbility::CanStart() const {
  const Ref<UsableItem> item = InHand();
  return item && item->IsReady() && item->HasAmmunition() && !Is<ReloadAbility>() && !Is<EquipAbility>();
}

bool UseAbility::Pull() {
  // When the last use is still active but the item is ready again, the next one follows directly,
  // without a stop and a new start in between.
  if (!IsActive()) return TryStart();
  if (!CanStart()) return false;
  OnStarted();
  return true;
}

void UseAbility::OnStarted() {
  // Elsewhere nothing is used, and OnStopped then has nothing to cancel.
  used = IsRunningHere() ? InHand() : nullptr;
  if (used) used->Use();
}

void UseAbility::OnStopped() {
  if (used) used->Cancel();
}

void UseAbility::Update() {
  if (IsRunningHere() && (!used || used != InHand() || used->IsReady())) TryStop();
}

bool ReloadAbility::CanStart() const {
  const auto inHand = InHand().As<ShootableWeapon>();
  return inHand && inHand->CanReload() && !Is<EquipAbility>();
}

void ReloadAbility::OnStarted() {
  gun = InHand().As<ShootableWeapon>();
  if (!gun) return;
  doneAt = Time::Now() + gun->reloadSeconds;
  gun->reload.Play(Character().Chest());
  if (const auto animator = Character().animator) animator->SetFloat("reloadSeconds", gun->reloadSeconds);
}

void ReloadAbility::Update() {
  if (Character().IsRemote()) return;
  if (!IsActive()) {
    const Ref<UsableItem> item = InHand();
    if (item && !item->HasAmmunition()) TryStart();
  } else if (!gun || gun.Get() != InHand().Get()) {
    // Another item came into the hand, so the reload ends without moving any rounds.
    TryStop();
  } else if (Time::Now() >= doneAt) {
    TryStop();
    gun->Reload();
  }
}

void EquipAbility::Describe(Type<EquipAbility>& type) {
  type.Base<Ability>()
      .Field("seconds", &EquipAbility::seconds)
      .Field("draw", &EquipAbility::draw)
      .Operation("EquipItem", &EquipAbility::EquipItem);
}

bool EquipAbility::Equip(int itemSet, bool forced, bool immediate) {
  const Ref<Item> item = inventory->ItemOfSet(itemSet);
  if (!item || !Enabled() || (!forced && (Is<UseAbility>() || IsOutranked()))) return false;
  // An immediate change also drops a request made earlier in the frame, which would otherwise
  // replace it in LateUpdate.
  requested = immediate ? nullptr : item;
  if (item == inventory->ActiveItem()) return true;
  Events::OnAbilityWillEquipItem.Raise(Self(), item, 0);
  if (immediate) inventory->Hold(item);
  return true;
}

void EquipAbility::EquipItem(const ItemId& identifier) {
  Equip(inventory->ItemSetOf(inventory->FindItem(identifier)), true);
}

void EquipAbility::LateUpdate() {
  const Ref<Item> item = std::exchange(requested, {});
  // The item may have been removed since the request, and then it has no holder.
  if (item && item->Holder() && item != inventory->ActiveItem()) Draw(item);
  if (IsRunningHere() && Time::Now() >= doneAt) TryStop();
}

void EquipAbility::Draw(const Ref<Item>& item) {
  inventory->Hold(item);
  // Set before the start, because LateUpdate compares it right after this call and an old time
  // would end the change at once.
  doneAt = Time::Now() + seconds;
  if (IsOutranked()) return;
  TryStart();
  Character().Gesture("equip");
  if (Character().IsActiveAndEnabled()) draw.Play(Character().Chest());
}

void EquipVerifierAbility::Wake() {
  Character().abilityActive.Add(this, [this](const Ref<Ability>& ability, bool) {
    if (ability->putsWeaponAway) TryStart(true);
  });
}

void EquipVerifierAbility::OnStarted() {
  // Asks about all abilities instead of the one that changed, so the weapon stays away while a
  // second one still wants that.
  inventory->SetPutAway(Character().AnyActive(&Ability::putsWeaponAway));
  TryStop();
}

}  // namespace Korvan
