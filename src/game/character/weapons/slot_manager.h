#pragma once

#include <string>
#include <vector>

#include "game/character/weapons/character_item_info.h"
#include "game/shell/first_instance.h"
#include "services/controller/monitors/monitors.h"

namespace Korvan {

class CameraController;
class CrosshairMonitor;
class ShopButtonUIInfo;
class Text;

// One carried item. A throwable's count is its reserve.
struct CharacterWeaponSlotInfo {
  std::string weaponName;
  // In all, in the weapon, and in reserve.
  int weaponAmount = 0, weaponConsumableAmount = 0, weaponAdjustAmount = 0;
  Ref<CharacterItemInfo> itemInfo;

  // Reads the counts from the weapon and the inventory.
  void Recount();
  bool IsDryGun() const { return weaponAmount <= 0 && itemInfo->IsGun(); }
};

// Passes the own character's counts on to the slots.
class InventoryActionInfo : public ItemMonitor {
  void OnUseConsumableItemIdentifier(Ref<Item> item, const ItemId& identifier, int loaded) override;
  void OnAdjustItemIdentifierAmount(const ItemId& identifier, int amount) override;
};

// What the own character carries in a match, what is in its hand, and the shop that refills its guns.
class CharacterWeaponSlotManager : public FirstInstance<CharacterWeaponSlotManager> {
 public:
  static void Describe(Type<CharacterWeaponSlotManager>& type);

  // Null for what is not carried. Good until an item comes or goes.
  CharacterWeaponSlotInfo* Record(std::string_view itemName);
  // The first gun that fires that kind.
  CharacterWeaponSlotInfo* GetCurrentWeaponNameBySlotName(WeaponAmmoType type);
  Ref<Item> GetItem(std::string_view itemName);
  // Of a catalogue item's ammunition; empty if it needs none.
  static ItemId GetItemIdentifier(std::string_view itemName);
  // Logs how much of an item and of its ammunition is carried.
  void TestAmount(const std::string& itemName) const;

  // The item that completes the loadout goes into the hand.
  void AddWeaponInfo(const Ref<CharacterItemInfo>& item, const Ref<Object>& carrier);
  // Leaves the fists in its place, unless another weapon is about to take its slot.
  void RemoveItem(std::string itemName, bool isInSlot);
  // Takes a melee weapon from the ground, and hides `pickup`. With `isInSlot` it replaces the one carried, or
  // repairs it if it is the same.
  void ChangeMeleeWeapon(const std::string& meleeWeaponName, const Ref<Object>& pickup, bool isInSlot);

  // A slot's button: takes its weapon out, or puts it away.
  void ChangeWeapon(const std::string& slotName);
  // In the next frame.
  void ChangeWeaponTo(const Ref<CharacterItemInfo>& target, bool force) { Run(Switch(target, force)); }
  void EquipSetFist();

  void UpdateConsumableAmount(int amount, const ItemId& identifier);
  void UpdateAdjustAmount(int amount, const ItemId& identifier);
  // Up to what the weapon had when it was fresh. A gun in the hand is reloaded.
  void Refill(CharacterWeaponSlotInfo& record);

  void OpenShopPanel();
  // Every dry gun, or the one named.
  void BuyConsumableItem(bool isAllBuy, const std::string& item1);
  void CheckShopButton();

  void Update() override;

  Ref<Object> character;
  // In the order in which they came.
  std::vector<CharacterWeaponSlotInfo> itemInfoList;
  // The one in the hand.
  Ref<CharacterItemInfo> currentItemInfo;
  // The counts are being followed.
  bool isCompleted = false;

 private:
  CharacterWeaponSlotInfo* First(const std::function<bool(const CharacterWeaponSlotInfo&)>& matches);
  void IsCompleted();
  void SetCurrentItemInfo(const Ref<CharacterItemInfo>& item);
  Routine Switch(Ref<CharacterItemInfo> target, bool force);
  void StopUsing() const;
  void UpdateTotalAmount(CharacterWeaponSlotInfo& record);
  void ChangeSlot(int index);
  void AddBullet(const CharacterWeaponSlotInfo& record, int amount) const;
  std::vector<std::string> DryGuns() const;

  Ref<InventoryActionInfo> actionInfo;
  Ref<CameraController> cameraController;
  Ref<CrosshairMonitor> crosshair;
  Ref<Object> shopButton, shopPanel;
  Ref<Text> shopCash;
  std::vector<Ref<ShopButtonUIInfo>> shopItemPanelList;
  // Where an empty hand goes.
  int currentSlotIndex = CharacterItemInfo::kGunIndex;
  // A weapon that was picked up and goes into the hand once it has started.
  std::string awaited;
};

}  // namespace Korvan
