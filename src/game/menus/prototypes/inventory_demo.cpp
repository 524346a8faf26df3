/*
 * Keeps a record for an item from the first time its character equips it, and shows its rounds,
 * loaded plus reserve, in a grid of slots. Inventory events reach the handlers bound in Start,
 * which update a record and hand one to the UI manager's ItemUIControl. Records and slots are
 * matched by the item's identifier, used as its name, while ammunition events find their record by
 * the ammunition's identifier. OnEquip has to run before amounts can be reread, since it fetches
 * the inventory.
 */
#include "game/menus/prototypes/inventory_demo.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/number_format.h"
#include "engine/ui/ui.h"
#include "game/menus/widgets/pictures.h"
#include "services/controller/items/inventory.h"
#include "services/controller/items/item_events.h"
#include "services/controller/items/shootable_weapon.h"
#include "services/controller/items/throwable_item.h"

namespace Korvan {
namespace {

// A gun's rounds, or a throwable itself; nothing for fists and melee weapons.
ItemId AmmunitionOf(const Item& item) {
  // A gun is tested first, so an item with both parts counts by its rounds. FindByConsumable and
  // Reread both take the empty identifier to mean no ammunition.
  if (const Ref<ShootableWeapon> gun = item.Get<ShootableWeapon>()) return gun->ammunition;
  if (item.Get<ThrowableItem>()) return item.identifier;
  return {};
}

}  // namespace

void InventoryDemo::Describe(Type<InventoryDemo>& type) {
  using Self = InventoryDemo;
  KORVAN_FIELD_LIST(type, character, uiManager)
}

void InventoryDemo::Wake() {
  // A later instance removes itself and returns before touching the shared reference, so the first
  // one stays registered.
  if (instance && instance.Get() != this) return Destroy(Self());
  instance = this;
}

void InventoryDemo::OnDestroy() {
  // The test matters for a duplicate that Wake turned away: its end must not clear the reference
  // to the instance still in use.
  if (instance.Get() == this) instance = {};
}

void InventoryDemo::Start() {
  Events::OnAbilityWillEquipItem.Of(character).Add(
      this, [this](const Ref<Item>& item, int) { OnEquip(character, item); });
  Events::OnItemUseConsumableItemIdentifier.Of(character).Add(
      this, [this](const Ref<Item>& item, const ItemId& identifier, int loaded) {
        UpdateUseConsumableAmount(item, identifier, loaded);
      });
  Events::OnInventoryAdjustItemIdentifierAmount.Of(character).Add(
      this,
      [this](const ItemId& identifier, int amount) { UpdateConsumableAdjustAmount(identifier, amount); });
  Events::OnInventoryPickupItemIdentifier.Of(character).Add(
      this, [this](const ItemId& identifier, int amount, bool, bool) {
        UpdatePickupItemAmount(identifier, amount);
      });
}

// The pointer leads into the vector and holds until the next push_back, so it must not be kept.
InventoryItemInfo* InventoryDemo::Find(const std::string& name) {
  const auto found = std::ranges::find(characterInventoryInfo, name, &InventoryItemInfo::itemName);
  return found == characterInventoryInfo.end() ? nullptr : &*found;
}

InventoryItemInfo* InventoryDemo::FindByConsumable(const ItemId& consumable) {
  // Melee items are recorded with an empty ammunition identifier; without this test an empty
  // look-up would match the first of them.
  if (consumable.empty()) return nullptr;
  const auto found =
      std::ranges::find(characterInventoryInfo, consumable, &InventoryItemInfo::consumableItemIdentifier);
  return found == characterInventoryInfo.end() ? nullptr : &*found;
}

void InventoryDemo::Reread(InventoryItemInfo& record) const {
  // With the item gone or no inventory fetched yet, the last known amounts stay.
  if (!record.itemManager || !inventorybase) return;
  const Ref<UsableItem> usable = record.itemManager->Usable();
  record.itemUseConsumableAmount = usable ? static_cast<float>(usable->LoadedRounds()) : 0;
  record.itemAdjustConsumableSumAmount =
      record.consumableItemIdentifier.empty()
          ? 0
          : static_cast<float>(inventorybase->Amount(record.consumableItemIdentifier));
}

void InventoryDemo::OnEquip(const Ref<Object>& owner, const Ref<Item>& item) {
  character = owner;
  inventorybase = owner->Get<Inventory>();
  const std::string& name = item->identifier;
  bool added = false;
  if (!Find(name)) {
    Log::Info("{} envarterde yok. Envanter güncelleniyor.", item->Self().name);
    InventoryItemInfo record{.itemName = name,
                             .itemPrefabName = item->Source(),
                             .itemManager = item,
                             .itemIdentifier = item->identifier,
                             .consumableItemIdentifier = AmmunitionOf(*item),
                             .itemAmount = static_cast<float>(inventorybase->Amount(item->identifier))};
    if (const Ref<UsableItem> usable = item->Usable()) record.itemActions.push_back(usable);
    Reread(record);
    characterInventoryInfo.push_back(std::move(record));
    added = true;
  }
  // Done while currentItem still names the old item. Equipping the same item again leaves its mark
  // alone.
  if (InventoryItemInfo* previous = Find(currentItem); previous && currentItem != name)
    previous->isCurrentItem = false;
  currentItem = name;
  // Looked up afresh because push_back may have moved the records; the name is in the list by now,
  // so the result is not null.
  InventoryItemInfo& current = *Find(name);
  current.isCurrentItem = true;
  if (added && uiManager) uiManager->ItemUIControl(current);
}

void InventoryDemo::RefreshCurrent() {
  if (InventoryItemInfo* current = Find(currentItem); current && uiManager)
    uiManager->ItemUIControl(*current);
}

void InventoryDemo::UpdateUseConsumableAmount(const Ref<Item>&, const ItemId& identifier, int amount) {
  if (InventoryItemInfo* record = FindByConsumable(identifier))
    record->itemUseConsumableAmount = static_cast<float>(amount);
  RefreshCurrent();
}

void InventoryDemo::UpdateConsumableAdjustAmount(const ItemId& identifier, int amount) {
  if (InventoryItemInfo* record = FindByConsumable(identifier)) {
    record->itemAdjustConsumableSumAmount = static_cast<float>(amount);
  }
  RefreshCurrent();
}

// The event's amount is ignored: both numbers are read again from the item and the inventory. The
// record is shown at once even when its item is not the one in hand.
void InventoryDemo::UpdatePickupItemAmount(const ItemId& identifier, int) {
  InventoryItemInfo* record = FindByConsumable(identifier);
  if (!record) return;
  Reread(*record);
  if (uiManager) uiManager->ItemUIControl(*record);
}

void InventoryDemo::UpdateInventory() {
  for (InventoryItemInfo& record : characterInventoryInfo) Reread(record);
  RefreshCurrent();
}

bool InventoryDemo::HasItem(const std::string& name) const {
  return std::ranges::find(characterInventoryInfo, name, &InventoryItemInfo::itemName) !=
         characterInventoryInfo.end();
}

InventoryItemInfo InventoryDemo::GetCurrentItem() const {
  const auto found = std::ranges::find(characterInventoryInfo, currentItem, &InventoryItemInfo::itemName);
  return found == characterInventoryInfo.end() ? InventoryItemInfo{} : *found;
}

Ref<Item> InventoryDemo::GetItem(const ItemId& consumable) const {
  if (consumable.empty()) return {};
  const auto found =
      std::ranges::find(characterInventoryInfo, consumable, &InventoryItemInfo::consumableItemIdentifier);
  return found == characterInventoryInfo.end() ? Ref<Item>() : found->itemManager;
}

void InventoryDemoUI::Describe(Type<InventoryDemoUI>& type) {
  using Self = InventoryDemoUI;
  KORVAN_FIELD_LIST(type, isEmpty, slotID, itemName, itemIcon, itemAmount, uiParent)
}

void InventoryDemoUIManager::Describe(Type<InventoryDemoUIManager>& type) {
  using Self = InventoryDemoUIManager;
  KORVAN_FIELD_LIST(type, characterItemUIInfoList, uiGrid)
}

void InventoryDemoUIManager::Show(InventoryDemoUI& slot, const InventoryItemInfo& record,
                                  const std::string& amount) {
  slot.isEmpty = false;
  slot.itemName->SetText(record.itemName);
  slot.itemIcon->SetSprite(WeaponPicture(record.itemIdentifier));
  // Sizes the image to the sprite just set, so it has to follow SetSprite.
  slot.itemIcon->SetNativeSize();
  slot.itemAmount->SetText(amount);
}

void InventoryDemoUIManager::ItemUIControl(const InventoryItemInfo& record) {
  if (record.itemName.empty()) return;
  // With 30 loaded and 90 in reserve the text is 120; with -1 loaded it is 90, not 89.
  const float loaded = record.itemUseConsumableAmount == -1 ? 0 : record.itemUseConsumableAmount;
  const std::string amount = ToText(static_cast<int>(loaded + record.itemAdjustConsumableSumAmount));

  const auto known =
      std::ranges::find(characterItemUIInfoList, record.itemName, &InventoryItemUIInfo::uiItemName);
  if (known != characterItemUIInfoList.end()) {
    // Null when the grid was full as the name was first listed.
    if (known->uiAmountText) known->uiAmountText->SetText(amount);
    for (const Ref<InventoryDemoUI>& slot : uiGrid) {
      if (!slot->isEmpty && slot->itemName->GetText() == record.itemName) slot->itemAmount->SetText(amount);
    }
    return;
  }
  const auto free =
      std::ranges::find_if(uiGrid, [](const Ref<InventoryDemoUI>& slot) { return slot->isEmpty; });
  // The name is listed even without a free slot, with an empty text reference, so the next call
  // for it takes the branch above.
  characterItemUIInfoList.push_back({record.itemName, WeaponPicture(record.itemIdentifier),
                                     free == uiGrid.end() ? Ref<Text>() : (*free)->itemAmount});
  if (free != uiGrid.end()) Show(**free, record, amount);
  // Comes after Show, which clears isEmpty, so that the newly filled slot is made visible while
  // unused ones are hidden.
  for (const Ref<InventoryDemoUI>& slot : uiGrid) slot->uiParent->SetActive(!slot->isEmpty);
}

}  // namespace Korvan
