/*
 * Calls the character's inventory directly, without a pickup on the map in between. StartPickUp
 * and AddItem build a Pickup from the fields and pass on the same two flags, while GetItemSet
 * looks up the listed identifiers and keeps what it finds for CharacterItems.
 */
#include "game/multiplayer/pickups/pickup_demo.h"

#include "engine/core/log.h"

namespace Korvan {

void PickUpItemDemo::Describe(Type<PickUpItemDemo>& type) {
  using Self = PickUpItemDemo;
  KORVAN_FIELD_LIST(type, m_Character, m_ItemType, m_ItemTypeBullet, m_Amount, m_AmountBullet, slotId,
                    pickUpItem, pickeUpImmediately, itemForceEquip, itemIdentifier)
  type.Operation("StartPickUp", &Self::StartPickUp)
      .Operation("AddItem", &Self::AddItem)
      .Operation("GetItemSet", &Self::GetItemSet);
}

// Null without a character or without an Inventory on it, so callers test the result before use.
Inventory* PickUpItemDemo::InventoryOf() const {
  return m_Character ? m_Character->Get<Inventory>().Get() : nullptr;
}

void PickUpItemDemo::StartPickUp() {
  Inventory* inventory = InventoryOf();
  if (!inventory) return;
  Pickup pickup{.amounts = {{m_ItemTypeBullet, m_AmountBullet}}};
  // Without an item type the rounds are still handed over.
  if (m_ItemType) pickup.items.push_back(m_ItemType);
  inventory->PickUp(pickup, pickeUpImmediately, itemForceEquip);
  Log::Info("PickUpItem Demo!");
}

void PickUpItemDemo::AddItem() {
  Inventory* inventory = InventoryOf();
  if (!inventory || !pickUpItem) return;
  inventory->PickUp({.items = {pickUpItem}}, pickeUpImmediately, itemForceEquip);
  Log::Info("AddItem Demo!");
}

void PickUpItemDemo::GetItemSet() {
  // Cleared before the inventory check, so a missing inventory leaves an empty list and not the
  // last result.
  characterItem.clear();
  const Inventory* inventory = InventoryOf();
  if (!inventory) return;
  for (const ItemId& identifier : itemIdentifier) {
    if (const auto item = inventory->FindItem(identifier)) characterItem.push_back(item);
  }
}

}  // namespace Korvan
