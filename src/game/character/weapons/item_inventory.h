/*
 * Holds item records in a plain list: nothing here keeps itemName, isCurrentItem or
 * itemMainManager in step with itemInfo, so whoever fills an entry has to set them together.
 */
#pragma once

#include <string>
#include <vector>

#include "game/character/weapons/character_item_info.h"
#include "game/shell/first_instance.h"

namespace Korvan {

struct CharacterItemInventoryInfo {
  Ref<CharacterItemInfo> itemInfo;
  std::string itemName;
  bool isCurrentItem = false;
  Ref<Item> itemMainManager;
  KORVAN_FIELDS(itemInfo, itemName, isCurrentItem, itemMainManager)
};

// Items that a scene lists for the inventory's look-ups.
class CharacterItemInventoryManager : public FirstInstance<CharacterItemInventoryManager> {
 public:
  KORVAN_FIELDS(characterItemInventory)

  std::vector<CharacterItemInventoryInfo> characterItemInventory;
};

}  // namespace Korvan
