#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/texture.h"
#include "services/controller/items/item_id.h"

// A list of what a character has had in hand, each with its ammunition: the rounds loaded and those in
// reserve.
namespace Korvan {

class Image;
class Inventory;
class Item;
class Text;
class UsableItem;

// One item that has been in hand.
struct InventoryItemInfo {
  std::string itemName;
  // The template it was made from; "" for one that came with the character.
  std::string itemPrefabName;
  bool isCurrentItem = false;
  Ref<Item> itemManager;
  ItemId itemIdentifier;
  ItemId consumableItemIdentifier;
  std::vector<Ref<UsableItem>> itemActions;
  float itemAmount = 0;
  // Rounds loaded, and in reserve. A use amount of -1 counts as 0.
  float itemUseConsumableAmount = 0;
  float itemAdjustConsumableSumAmount = 0;

  KORVAN_FIELDS(itemName, itemPrefabName, isCurrentItem, itemManager, itemIdentifier,
                consumableItemIdentifier, itemActions, itemAmount, itemUseConsumableAmount,
                itemAdjustConsumableSumAmount)
};

class InventoryDemoUIManager;

// Hears one character's inventory. One a scene.
class InventoryDemo : public Component {
 public:
  static Ref<InventoryDemo> Instance() { return instance; }
  static void Describe(Type<InventoryDemo>& type);

  void OnEquip(const Ref<Object>& owner, const Ref<Item>& item);
  void UpdateUseConsumableAmount(const Ref<Item>& item, const ItemId& identifier, int amount);
  void UpdateConsumableAdjustAmount(const ItemId& identifier, int amount);
  void UpdatePickupItemAmount(const ItemId& identifier, int amount);
  void UpdateInventory();

  bool HasItem(const std::string& name) const;
  // Empty when nothing is in hand.
  InventoryItemInfo GetCurrentItem() const;
  // By ammunition; empty when none uses it.
  Ref<Item> GetItem(const ItemId& consumable) const;
  const std::vector<InventoryItemInfo>& Records() const { return characterInventoryInfo; }

  void Wake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  InventoryItemInfo* Find(const std::string& name);
  InventoryItemInfo* FindByConsumable(const ItemId& consumable);
  // Loaded rounds and reserve, as they are now.
  void Reread(InventoryItemInfo& record) const;
  void RefreshCurrent();

  static inline Ref<InventoryDemo> instance;
  Ref<Object> character;
  Ref<Inventory> inventorybase;
  std::vector<InventoryItemInfo> characterInventoryInfo;
  std::string currentItem;
  Ref<InventoryDemoUIManager> uiManager;
};

// A picture for an item, by name.
struct InventoryItemUIInfo {
  std::string uiItemName;
  Shared<Sprite> sprite;
  Ref<Text> uiAmountText;

  KORVAN_FIELDS(uiItemName, sprite, uiAmountText)
};

// One place of the list.
class InventoryDemoUI : public Component {
 public:
  static void Describe(Type<InventoryDemoUI>& type);

  bool isEmpty = true;
  int slotID = 0;
  Ref<Text> itemName;
  Ref<Image> itemIcon;
  Ref<Text> itemAmount;
  Ref<Object> uiParent;
};

class InventoryDemoUIManager : public Component {
 public:
  static void Describe(Type<InventoryDemoUIManager>& type);

  // Shows the record's total, in a new place for a new name.
  void ItemUIControl(const InventoryItemInfo& record);

 private:
  void Show(InventoryDemoUI& slot, const InventoryItemInfo& record, const std::string& amount);

  std::vector<InventoryItemUIInfo> characterItemUIInfoList;
  std::vector<Ref<InventoryDemoUI>> uiGrid;
};

}  // namespace Korvan
