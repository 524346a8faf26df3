/*
 * Searches and marks the entries of the scene's item list, which stays owned by its manager. The
 * look-ups run through First, which asks Entries for the list anew and returns the first match in
 * list order.
 */
#include "game/menus/prototypes/item_look_ups.h"

#include <algorithm>

namespace Korvan::InventoryItemInfoManager {
namespace {

std::vector<CharacterItemInventoryInfo>* Entries() {
  const Ref<CharacterItemInventoryManager> manager = CharacterItemInventoryManager::Instance();
  return manager ? &manager->characterItemInventory : nullptr;
}

// The pointer leads into the manager's own vector, so a change to that list can invalidate it; use
// it at once.
const CharacterItemInventoryInfo* First(auto&& matches) {
  std::vector<CharacterItemInventoryInfo>* entries = Entries();
  if (!entries) return nullptr;
  const auto found = std::ranges::find_if(*entries, matches);
  return found == entries->end() ? nullptr : &*found;
}

}  // namespace

const CharacterItemInventoryInfo* GetInventoryMainInfo(const std::string& name) {
  return First([&](const CharacterItemInventoryInfo& entry) { return entry.itemName == name; });
}

const CharacterItemInventoryInfo* GetInventoryMainInfoByCategory(CharacterWeaponCategory category) {
  return First([&](const CharacterItemInventoryInfo& entry) {
    // Entries without itemInfo have no category and are passed over.
    return entry.itemInfo && entry.itemInfo->itemCategory == category;
  });
}

const CharacterItemInventoryInfo* GetInventoryCurrentItem() {
  return First([](const CharacterItemInventoryInfo& entry) { return entry.isCurrentItem; });
}

void SetCharacterInventoryCurrentItem(const std::string& name) {
  if (std::vector<CharacterItemInventoryInfo>* entries = Entries()) {
    // Writes the mark of every entry, so the old one is cleared in the same pass. A name that
    // matches nothing leaves no item current.
    for (CharacterItemInventoryInfo& entry : *entries) entry.isCurrentItem = entry.itemName == name;
  }
}

Ref<Item> GetItem(const std::string& name) {
  const CharacterItemInventoryInfo* entry = GetInventoryMainInfo(name);
  return entry ? entry->itemMainManager : Ref<Item>();
}

bool HasInventoryInfo(const std::string& name) { return GetInventoryMainInfo(name) != nullptr; }

}  // namespace Korvan::InventoryItemInfoManager
