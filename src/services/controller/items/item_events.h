#pragma once

#include "services/controller/items/item_id.h"
#include "services/controller/object_event.h"

namespace Korvan {

class Item;

// What a character's inventory and items do, raised on the character. All are synchronous.
namespace Events {

// Identifier, amount, immediate, force equip.
inline ObjectEvent<ItemId, int, bool, bool> OnInventoryPickupItemIdentifier;
// Identifier and the new amount.
inline ObjectEvent<ItemId, int> OnInventoryAdjustItemIdentifierAmount;
// Weapon, ammunition and the rounds now loaded.
inline ObjectEvent<Ref<Item>, ItemId, int> OnItemUseConsumableItemIdentifier;
// True as the item comes into the hand, false as it leaves.
inline ObjectEvent<Ref<Item>, bool> OnItemUpdateDominantItem;
// Item and hand slot, which is 0.
inline ObjectEvent<Ref<Item>, int> OnAbilityWillEquipItem, OnAbilityUnequipItemComplete,
    OnInventoryRemoveItem;
inline ObjectEvent<Ref<Item>> OnInventoryAddItem;
// A shot, swing or throw, with the point it was aimed at. UsableItem::Replay shows it on a remote copy.
inline ObjectEvent<Ref<Item>, Vec3> OnItemUse;

}  // namespace Events
}  // namespace Korvan
