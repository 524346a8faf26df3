#pragma once

#include <string>

#include "game/character/definitions/kinds.h"
#include "game/character/weapons/item_inventory.h"

// Look-ups in the items that the scene's CharacterItemInventoryManager lists. Each gives nothing or false
// when no entry matches, or when there is no such list.
namespace Korvan::InventoryItemInfoManager {

const CharacterItemInventoryInfo* GetInventoryMainInfo(const std::string& name);
const CharacterItemInventoryInfo* GetInventoryMainInfoByCategory(CharacterWeaponCategory category);
const CharacterItemInventoryInfo* GetInventoryCurrentItem();
// Marks exactly that one.
void SetCharacterInventoryCurrentItem(const std::string& name);
Ref<Item> GetItem(const std::string& name);
bool HasInventoryInfo(const std::string& name);

}  // namespace Korvan::InventoryItemInfoManager
