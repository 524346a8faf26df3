#pragma once

#include "services/controller/items/inventory.h"
#include "services/controller/movement/ability.h"

namespace Korvan {

class ShootableWeapon;

// An ability that works with the item in hand.
class ItemAbility : public Ability {
 public:
  void OnCreate() override { inventory = Get<Inventory>(); }

 protected:
  Ref<UsableItem> InHand() const;
  // Whether an ability of that kind is active.
  template <class T>
  bool Is() const {
    const Ref<T> other = Get<T>();
    return other && other->IsActive();
  }

  Ref<Inventory> inventory;
};

// Active from a use until the item is ready again.
class UseAbility : public ItemAbility {
 public:
  // The trigger is down in this frame. True if that used the item.
  bool Pull();
  void Update() override;

 private:
  bool CanStart() const override;
  void OnStarted() override;
  void OnStopped() override;

  Ref<UsableItem> used;
};

// Starts by itself whenever the gun in hand is empty and there is ammunition for it.
class ReloadAbility : public ItemAbility {
 public:
  void Update() override;

 private:
  bool CanStart() const override;
  void OnStarted() override;

  Ref<ShootableWeapon> gun;
  double doneAt = 0;
};

// Aiming down the sights.
class AimAbility : public ItemAbility {};

// Active while the hands change weapons.
class EquipAbility : public ItemAbility {
 public:
  static void Describe(Type<EquipAbility>& type);

  // The item comes into the hand in this frame's late update, so the last request of a frame wins. Unless
  // forced, it is refused during a use and under a higher priority.
  bool Equip(int itemSet, bool forced = false, bool immediate = false);
  // Forced, by identifier, for a wired call.
  void EquipItem(const ItemId& identifier);

  void LateUpdate() override;

 private:
  void Draw(const Ref<Item>& item);

  Ref<Item> requested;
  float seconds = 0.3f;
  double doneAt = 0;
  Cue draw;
};

// Puts the weapon away while an ability asks for that, and otherwise brings it back. It is over at once.
class EquipVerifierAbility : public ItemAbility {
 public:
  void Wake() override;

 private:
  void OnStarted() override;
};

}  // namespace Korvan
