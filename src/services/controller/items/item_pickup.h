#pragma once

#include "engine/physics/collider.h"
#include "services/controller/items/inventory.h"

namespace Korvan {

// Items lying in the scene, on a trigger. Once taken, its object is switched off.
class ItemPickup : public Component, public ContactListener {
 public:
  static void Describe(Type<ItemPickup>& type);

  void GiveTo(Inventory& inventory);

  Pickup pickup;
  bool pickUpOnEnter = true;
  bool forceEquip = true;
  Event<> onPickedUp;

 private:
  void OnTriggerEnter(Collider& other) override;

  Cue taken;
};

}  // namespace Korvan
