#pragma once

#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "services/controller/interactable.h"

// Weapons that lie on the ground until the own character, standing by one, presses to equip it. No screen of
// the game places them yet; the test scene "Ground Items" does.
namespace Korvan {

class ItemPickup;
class ItemPickupTrigger;
class SphereCollider;

// The scene's one controller of the equip and change buttons. A second one removes its own object.
class ItemPickUpController : public Component {
 public:
  static void Describe(Type<ItemPickUpController>& type);
  static Ref<ItemPickUpController> Instance() { return instance; }

  void EquipItem();
  void ChangeItem();
  bool RemoveItem(const std::string& itemName);
  // Showing the buttons is left to the scene.
  void EquipItemButtonControl() {}
  void HideButtons();

  Ref<ItemPickupTrigger> currentPickupTrigger;

  void Wake() override;

 private:
  static inline Ref<ItemPickUpController> instance;

  Ref<Object> equipItemButton, changeItemButton;
};

// On a ground item: its sphere is the approach, and its item pickup takes the item once equipping lets it.
class ItemPickupTrigger : public Component, public ContactListener {
 public:
  static void Describe(Type<ItemPickupTrigger>& type);

  // The pickup's own collider takes the character in; the approach waits.
  void ResetTrigger();
  // Lets the item pickup hand the item to the character inside it.
  void Release();

  const std::string& ItemName() const { return itemName; }

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  static bool IsOwnCharacter(Collider& other);
  SphereCollider* Approach() const;

  std::string itemName;
  Ref<Collider> triggerCollider, pickUpItemCollider;
  Ref<ItemPickup> itemPickup;
};

// An interaction target beside a ground item, that switches its own sphere on when used.
class ItemPickUpInteract : public Component, public InteractTarget {
 public:
  static void Describe(Type<ItemPickUpInteract>& type);

  bool CanInteract(Ref<Object>) override { return true; }
  void Interact(Ref<Object>) override { CollliderActive(); }
  void CollliderActive();

 private:
  std::vector<Ref<ItemPickup>> itemPickupList;
};

}  // namespace Korvan
