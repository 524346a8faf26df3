#pragma once

#include <vector>

#include "game/multiplayer/pickups/pickup.h"
#include "game/shell/first_instance.h"

namespace Korvan {

// Places the pickups below it on the spawn points below it, hands out what they give, and keeps the own
// player's health packs.
class PickupItemManager : public FirstInstance<PickupItemManager> {
 public:
  static void Describe(Type<PickupItemManager>& type);

  // The first placement, once in a room's life.
  void InitializeItem();
  // A taken pickup stays hidden if no point is free.
  void ChangePosition(PickupItemPun& item);
  // Empty for an unknown id.
  Ref<SpawnPointPickupItem> GetSpawnPointByIndex(int index) const;

  // The weakest pack first.
  void UseHealth();
  // The swap button.
  void ChangeMeleeWeapon();

  void OnCreate() override;
  void Wake() override;

  bool isFirstSpawn = false;

 private:
  using Pickups = std::vector<Ref<PickupItemPun>>;

  void Scatter(const Pickups& pickups, std::string_view kind);
  void TakeOver();
  int GetSpawnIndex() const;
  float DrawAppearanceTime() const;
  void GreetNewcomer(const Rooms::Player& player);
  void SendPickupItemStateRaise(int id, bool ammo, int actor) const;
  void SetPickupItem(const Rooms::RoomEvent& event);

  void PickUpItem(const Ref<PickUpItemTrigger>& trigger);
  void PickUpItemTriggerControl(const Ref<PickUpItemTrigger>& trigger);
  // These tell whether the pickup is taken.
  bool GiveAmmo(const AmmoPickupItemInfo& box);
  bool GiveHealth(const HealthPickupItemInfo& pack);
  void MeleeWeaponControl(const Ref<PickUpItemTrigger>& trigger);
  void MeleeWeaponTriggerExit();
  void MeleeWeaponUIControl(bool show) const { meleeWeaponPickupChangeButton->SetActive(show); }
  void HealthControl() const;
  int healthItemCount() const { return static_cast<int>(healthPercentList.size()); }

  std::vector<Ref<SpawnPointPickupItem>> spawnPoints;
  Pickups ammoObjects, healthObjects, meleeObjects;
  float minRespawnTime = 10, maxRespawnTime = 20;
  std::vector<int> healthPercentList;
  // The melee weapon on offer.
  Ref<PickUpItemTrigger> pickupItemTrigger;
  Ref<Object> meleeWeaponPickupChangeButton;
};

}  // namespace Korvan
