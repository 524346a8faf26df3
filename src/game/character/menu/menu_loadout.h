#pragma once

#include <string>
#include <vector>

#include "services/controller/monitors/monitors.h"

// The weapons of the character on the menu's stage.
namespace Korvan {

class CharacterItemInfo;
class Inventory;

struct MenuCharacterWeaponProperties {
  Ref<CharacterItemInfo> characterItemInfo;
  // Rounds loaded, in reserve, and both.
  int consumableAmount = 0, adjustAmount = 0, totalAmount = 0;
};

// Keeps a record of each item that the model carries, the fists too.
class MenuCharacterWeaponSlotSystem : public Component {
 public:
  // The new amount of an ammunition: loaded if the flag is set, else in reserve.
  static inline Event<int, ItemId, bool> UseItemIdentifierEvent;

  static void Describe(Type<MenuCharacterWeaponSlotSystem>& type);

  const std::vector<MenuCharacterWeaponProperties>& CurrentWeaponProperties() const { return records; }
  // An empty record while there is none.
  MenuCharacterWeaponProperties CurrentWeaponProperty() const;
  // Every item that the model carries has started.
  bool IsCompleted() const;

  // Starts over, for a new model.
  void ResetWeapons(const Ref<Object>& model);
  void AddWeaponInfo(const Ref<CharacterItemInfo>& item, int totalAmount);
  // Takes everything but the fists from the model, with the ammunition.
  void RemoveItem();
  void EquipSetFist();
  Routine ChangeWeapon(std::string itemName);

  void Wake() override;

 private:
  void UpdateConsumableAmount(int amount, const ItemId& identifier, bool consumable);
  void SetCurrentWeapon();

  Ref<Inventory> inventory;
  std::vector<MenuCharacterWeaponProperties> records;
  Ref<CharacterItemInfo> current;
};

// Passes the model's counts on to the slot system, and logs what it takes up and puts away.
class MenuCharacterItemActionListener : public ItemMonitor {
 private:
  void OnPickupItemIdentifier(const ItemId& identifier, int amount, bool, bool) override;
  void OnEquipItem(Ref<Item> item, int slot) override;
  void OnUnequipItem(Ref<Item> item, int slot) override;
  void OnUseConsumableItemIdentifier(Ref<Item>, const ItemId& identifier, int loaded) override;
  void OnAdjustItemIdentifierAmount(const ItemId& identifier, int amount) override;
};

// Gives each model that starts on the stage the current character's saved loadout.
class MenuCharacterWeaponManager : public Component {
 public:
  // The inventory screen raises this when the equipped weapons have changed.
  static inline Event<> InventoryChanged;

  static void Describe(Type<MenuCharacterWeaponManager>& type);

  // Arms the same model anew.
  void SetItem();
  void ChangeWeaponTest(const std::string& name);

  void Wake() override;

 private:
  void OnAttachCharacter(const Ref<Object>& model);
  void SetCharacterWeapons();
  void SetItemProperties(const Ref<CharacterItemInfo>& item);

  Ref<MenuCharacterWeaponSlotSystem> menuCharacterWeaponSlotSystem;
  Ref<MenuCharacterItemActionListener> actionListener;
  Ref<Object> character;
};

}  // namespace Korvan
