/*
 * Gives the character on the menu's stage its saved loadout and keeps count of each weapon's
 * rounds. A spawn event makes the manager reset the slot system for the new model and pick up the
 * catalogue's entries. Each item then comes back through SetItemProperties, where it is armed and
 * recorded; once every item has a record, the one in hand becomes current. The action listener
 * turns changes of amount into one shared event, from which the records are updated.
 */
#include "game/character/menu/menu_loadout.h"

#include <algorithm>

#include "game/character/definitions/balance.h"
#include "game/character/definitions/items.h"
#include "game/character/hooks.h"
#include "game/character/match/character_info_controller.h"
#include "game/character/saved/saved_characters.h"
#include "game/character/weapons/character_item_info.h"
#include "services/controller/items/item_abilities.h"

namespace Korvan {
namespace {

using Slots = MenuCharacterWeaponSlotSystem;
using Manager = MenuCharacterWeaponManager;

// What the catalogue has of the current character's loadout.
std::vector<const ItemInfo*> SavedLoadout() {
  std::vector<const ItemInfo*> loadout;
  // No record, or no weapon that the catalogue knows, gives an empty list.
  if (const CharacterRuntimeInfo* record = CharacterRuntimeItemInfoManager::Instance()->CurrentRecord()) {
    for (const auto& [slot, weapon] : record->characterRuntimeWeaponSlotList) {
      if (const ItemInfo* entry = CharacterItemManager::Find(weapon)) loadout.push_back(entry);
    }
  }
  return loadout;
}

void LogMagazines(const CharacterItemInfo& item) {
  // The figures are looked up by the item's name and are not its present rounds. An item that is
  // neither gun nor grenade logs nothing.
  const auto magazines = ItemInformation::MagazinesOf(item.itemName);
  const int rounds = magazines.m_ItemBaseMagCapacity, count = magazines.m_ItemBaseMagSizeCapacity;
  if (item.IsGun()) {
    Log::Info("Total Amount {} magCapacity {}", magazines.Total(), rounds);
    Log::Info("ItemName {0},{1}, magCapacity {2} magCapacitySize {3}", item.itemName,
              item.usableItem->useRate, rounds, count);
  } else if (item.itemCategory == CharacterWeaponCategory::Grenade) {
    Log::Error("magCapacity {0}, magCapacitySize {1}, totalAmount {2}", rounds, count, magazines.Total());
  }
}

}  // namespace

void Slots::Describe(Type<Slots>& type) {
  type.Operation("RemoveItem", &Slots::RemoveItem).Operation("EquipSetFist", &Slots::EquipSetFist);
}

// The event belongs to the class, so the action listener can raise it without knowing the slot
// system.
void Slots::Wake() { UseItemIdentifierEvent.Add(this, &Slots::UpdateConsumableAmount); }

MenuCharacterWeaponProperties Slots::CurrentWeaponProperty() const {
  // Gives a copy, so changing it leaves the records as they are. If the current item has no
  // record, the result is empty.
  const auto found = std::ranges::find(records, current, &MenuCharacterWeaponProperties::characterItemInfo);
  return found == records.end() ? MenuCharacterWeaponProperties{} : *found;
}

void Slots::ResetWeapons(const Ref<Object>& model) {
  inventory = model->Get<Inventory>();
  // Records of the old model have to go before the new one's items report, or IsCompleted would
  // count them against the new inventory.
  records.clear();
  current = {};
}

// Compares with the inventory as it is now: with the fists and two weapons in it, this turns true
// at the third record.
bool Slots::IsCompleted() const { return inventory && records.size() == inventory->Items().size(); }

void Slots::AddWeaponInfo(const Ref<CharacterItemInfo>& item, int totalAmount) {
  Log::Info("ItemName {} totalAmount {}", item->itemName, totalAmount);
  // Splits the total into what is loaded and what is left: 120 with 30 loaded is recorded as 30,
  // 90 and 120.
  const int loaded = item->usableItem->LoadedRounds();
  records.push_back({item, loaded, totalAmount - loaded, totalAmount});
  if (IsCompleted()) SetCurrentWeapon();
}

void Slots::SetCurrentWeapon() { current = inventory->ActiveItem()->Get<CharacterItemInfo>(); }

void Slots::UpdateConsumableAmount(int amount, const ItemId& identifier, bool consumable) {
  // Matches by the kind of rounds, not by the weapon, and takes the first record that fits.
  // Records whose item is gone are passed over.
  const auto record = std::ranges::find_if(records, [&](const MenuCharacterWeaponProperties& each) {
    return each.characterItemInfo && each.characterItemInfo->itemConsumableIdentifier == identifier;
  });
  if (record == records.end()) return;
  // While items are still reporting, the current one is left alone. Afterwards the item whose
  // amount changed becomes current.
  if (IsCompleted()) current = record->characterItemInfo;
  (consumable ? record->consumableAmount : record->adjustAmount) = amount;
  // Only one of the two parts was replaced, so the total is summed again: 30 and 90 make 120, and
  // after one shot 29 and 90 make 119.
  record->totalAmount = record->consumableAmount + record->adjustAmount;
  if (record->totalAmount <= 0) Log::Info("Mermi bitti.Diğer iteme geçiş yapılıyor...");
}

void Slots::RemoveItem() {
  if (!inventory) return;
  for (const Ref<Item>& item : inventory->Items()) {
    if (item->identifier == kFists) {
      Log::Info("AllItems {}", item->identifier);
      continue;
    }
    // The rounds go first, since their identifier is read from the weapon that the next line
    // removes.
    inventory->Remove(item->Get<CharacterItemInfo>()->itemConsumableIdentifier);
    inventory->Remove(item->identifier);
  }
  // The fists stay in the inventory, so their record stays too, and the two counts still agree for
  // IsCompleted.
  std::erase_if(records, [](const auto& record) { return !record.characterItemInfo->IsFists(); });
  SetCurrentWeapon();
}

void Slots::EquipSetFist() { Run(ChangeWeapon(kFists)); }

// The name is taken by value, because a coroutine may run on after the caller's string is gone.
Routine Slots::ChangeWeapon(std::string itemName) {
  const Ref<Item> item = inventory ? inventory->FindItem(itemName) : nullptr;
  if (!item) co_return;
  Log::Info("Silah değiştiriliyor... {}", itemName);
  inventory->Get<UseAbility>()->TryStop(/*forced=*/true);
  co_await NextFrame();
  // A frame has passed, so the item may have been destroyed or have left its holder. The current
  // weapon changes only if equipping succeeds.
  if (item && item->Holder() && item->Get<CharacterItemInfo>()->Equip(/*forced=*/true, /*immediate=*/true)) {
    SetCurrentWeapon();
  }
}

void MenuCharacterItemActionListener::OnPickupItemIdentifier(const ItemId& identifier, int amount, bool,
                                                             bool) {
  Log::Error("OnPickupItemIdentifier itemIdentifier {} Amount {}", identifier, amount);
}

void MenuCharacterItemActionListener::OnEquipItem(Ref<Item> item, int slot) {
  Log::Error("OnEquipItem item {} slotID {}", item->identifier, slot);
}

void MenuCharacterItemActionListener::OnUnequipItem(Ref<Item> item, int slot) {
  Log::Error("OnUnequipItem item {} slotID {}", item->identifier, slot);
}

void MenuCharacterItemActionListener::OnUseConsumableItemIdentifier(Ref<Item>, const ItemId& identifier,
                                                                    int loaded) {
  // The flag says which part of the record to replace: true for the loaded rounds, false for the
  // rest.
  Slots::UseItemIdentifierEvent(loaded, identifier, true);
}

void MenuCharacterItemActionListener::OnAdjustItemIdentifierAmount(const ItemId& identifier, int amount) {
  Slots::UseItemIdentifierEvent(amount, identifier, false);
}

void Manager::Describe(Type<Manager>& type) {
  using Self = Manager;
  KORVAN_FIELD_LIST(type, menuCharacterWeaponSlotSystem, actionListener)
  type.Operation("SetItem", &Self::SetItem).Operation("ChangeWeaponTest", &Self::ChangeWeaponTest);
}

void Manager::Wake() {
  CharacterInfoController::characterSpawnEvent.Add(this, &Manager::OnAttachCharacter);
  CharacterItemInfo::SetWeaponPropertiesEvent.Add(this, &Manager::SetItemProperties);
  // A changed inventory is not patched onto the model. The character is respawned, and its spawn
  // event leads back to OnAttachCharacter.
  InventoryChanged.Add(this, [] { CharacterHooks::RespawnMenuCharacter(); });
}

void Manager::OnAttachCharacter(const Ref<Object>& model) {
  character = model;
  // Both helpers are pointed at the new model before any weapon is picked up, so that they are
  // ready when its items report.
  menuCharacterWeaponSlotSystem->ResetWeapons(model);
  actionListener->OnAttachCharacter(model);
  Log::Error("Character {}", model->name);
  SetCharacterWeapons();
}

void Manager::SetItem() {
  if (!character) return;
  // The old weapons go first, or they would stay beside the new ones.
  menuCharacterWeaponSlotSystem->RemoveItem();
  SetCharacterWeapons();
}

void Manager::SetCharacterWeapons() {
  const std::vector<const ItemInfo*> loadout = SavedLoadout();
  // Taking the minimum below needs at least one entry.
  if (loadout.empty()) return;
  // The gun is the one on show, in whatever order the slots were filled.
  const ItemInfo* shown = std::ranges::min(loadout, {}, &ItemInfo::m_itemBaseSlotCategory);
  for (const ItemInfo* entry : loadout) {
    Log::Info("Yeni item ekleniyor... {}", entry->m_itemBaseType);
    // Every entry is picked up, but only the one on show is forced into the hand.
    character->Get<Inventory>()->PickUp(entry->MakePickup(), /*immediate=*/true,
                                        /*forceEquip=*/entry == shown);
  }
}

void Manager::SetItemProperties(const Ref<CharacterItemInfo>& item) {
  // A model that has just been replaced lives to the frame's end, and its items may still start.
  if (!character || !item->Self().IsInside(*character)) return;
  Log::Info("ItemName {}", item->itemName);
  // Arming comes before AddWeaponInfo, which reads how many rounds are loaded by then.
  item->Arm(/*withAmmunition=*/true);
  LogMagazines(*item);
  item->MeleeWeaponListener();
  menuCharacterWeaponSlotSystem->AddWeaponInfo(item, ItemInformation::MagazinesOf(item->itemName).Total());
}

void Manager::ChangeWeaponTest(const std::string& name) {
  Run(menuCharacterWeaponSlotSystem->ChangeWeapon(name));
}

}  // namespace Korvan
