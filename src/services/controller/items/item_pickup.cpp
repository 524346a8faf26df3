/*
 * Hands its contents to the inventory of a character that enters the trigger, or to one given by a
 * caller, and then switches itself off.
 */
#include "services/controller/items/item_pickup.h"

#include "services/controller/movement/locomotion.h"

namespace Korvan {

void ItemPickup::Describe(Type<ItemPickup>& type) {
  type.Field("pickup", &ItemPickup::pickup)
      .Field("pickUpOnEnter", &ItemPickup::pickUpOnEnter)
      .Field("forceEquip", &ItemPickup::forceEquip)
      .Field("taken", &ItemPickup::taken)
      .Field("onPickedUp", &ItemPickup::onPickedUp);
}

void ItemPickup::GiveTo(Inventory& inventory) {
  inventory.PickUp(pickup, false, forceEquip);
  taken.Play(Self().Position());
  // Off before the listeners are told, so one that switches it on again has the last word.
  Self().SetActive(false);
  onPickedUp();
}

void ItemPickup::OnTriggerEnter(Collider& other) {
  const Ref<Locomotion> character = Locomotion::OwnerOf(other);
  // Other colliders have no owner and are ignored; a character that enters must have an inventory.
  if (pickUpOnEnter && character) GiveTo(*character->Get<Inventory>());
}

}  // namespace Korvan
