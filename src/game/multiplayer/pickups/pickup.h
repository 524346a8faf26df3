#pragma once

#include <memory>
#include <string>

#include "engine/physics/collider.h"
#include "game/character/definitions/kinds.h"
#include "services/rooms/network_view.h"

// Supplies that lie on the map. One waits on a spawn point, appears, is taken, and waits on another.
namespace Korvan {

class PickupItemManager;

enum class PickupItemType { None, Ammo, Health, MeleeWeapon };
KORVAN_ENUM(PickupItemType, None, Ammo, Health, MeleeWeapon)

// What a pickup gives.
struct PickupItemInfo : Reflected {
  explicit PickupItemInfo(PickupItemType type = PickupItemType::None) : pickupItemType(type) {}
  static void Describe(Type<PickupItemInfo>&) {}

  PickupItemType pickupItemType;
};

struct AmmoPickupItemInfo : PickupItemInfo {
  AmmoPickupItemInfo() : PickupItemInfo(PickupItemType::Ammo) {}

  // Of all that the gun can carry.
  float maxPercentAmmo = 0;
  WeaponAmmoType ammoType{};
  KORVAN_FIELDS(maxPercentAmmo, ammoType)
};

struct HealthPickupItemInfo : PickupItemInfo {
  HealthPickupItemInfo() : PickupItemInfo(PickupItemType::Health) {}

  float percentHealth = 0;
  KORVAN_FIELDS(percentHealth)
};

struct MeleeWeaponPickupItemInfo : PickupItemInfo {
  MeleeWeaponPickupItemInfo() : PickupItemInfo(PickupItemType::MeleeWeapon) {}

  std::string meleeWeaponName;
  KORVAN_FIELDS(meleeWeaponName)
};

class SpawnPointPickupItem : public Component {
 public:
  KORVAN_FIELDS(spawnID, isEmpty)

  // Its place among the manager's points.
  int spawnID = -1;
  bool isEmpty = true;
};

// On a pickup's body, which is active while it can be taken. Hiding the body is what takes it.
class PickUpItemTrigger : public Component, public ContactListener {
 public:
  // The own character has walked in; it has walked out, or the pickup has gone.
  static inline Event<Ref<PickUpItemTrigger>> pickUpItemEvent, pickUpItemTriggerEvent;

  KORVAN_FIELDS(pickupItemInfo, isTrigger)

  // Arms it again as that kind, placed on that point.
  void GeneratePickUpItem(Ref<Object> spawn, PickupItemType itemType, int id);

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnDisable() override;

  // Where a SpawnItemManager put it last.
  Ref<Object> spawnTransform;
  std::unique_ptr<PickupItemInfo> pickupItemInfo;
  int spawnId = -1;
  bool isTrigger = true;
  // The own character has been in it since the room last spoke of it.
  bool isMineTrigger = false;
};

// On a pickup's root: keeps it alike on all clients. The master, or an offline player, drives it.
class PickupItemPun : public Component {
 public:
  static constexpr int kNowhere = -1;

  static void Describe(Type<PickupItemPun>& type);
  // The room's, or offline the game's.
  static float Clock();

  // Puts it on that point for everybody, to appear at that time.
  void Initialize(int index, float time);
  // Its body has been hidden or shown here.
  void SendActiveItem(bool state);
  // What the master tells a newcomer.
  void SetCurrentState(bool state, int index, float time);

  PickUpItemTrigger& Trigger() const { return *itemChildObject->Get<PickUpItemTrigger>(); }
  // Visible or waiting. A taken one is not, until the master has answered.
  bool IsPlaced() const { return static_cast<bool>(spawnPoint); }
  bool IsVisible() const { return itemChildObject->IsActive(); }

  void Update() override;

  int spawnID = kNowhere;
  float activeTime = 0;

 private:
  void ActiveItem();
  void SendItemInitialize(const Rooms::Sender& sender, int index, float time);
  void SendObjectActive(const Rooms::Sender& sender, bool state, int index);
  void Show(bool state);
  bool Occupy(int index);
  void Vacate();

  Ref<PickupItemManager> pickupItemManager;
  Ref<Object> itemChildObject;
  // Empty once it has been taken.
  Ref<SpawnPointPickupItem> spawnPoint;
  // It waits for `activeTime`.
  bool isTimer = false;
};

// Turns and bobs its object, to catch the eye.
class Hovering : public Component {
 public:
  void Wake() override { rest = Self().LocalPosition(); }
  void Update() override;

 private:
  Vec3 rest{0};
};

}  // namespace Korvan
