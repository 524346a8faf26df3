#pragma once

#include <vector>

#include "engine/content/template.h"
#include "engine/core/component.h"
#include "services/controller/items/inventory.h"

namespace Korvan {

// Hands items straight to a character's inventory, for trying items out.
class PickUpItemDemo : public Component {
 public:
  static void Describe(Type<PickUpItemDemo>& type);

  void StartPickUp();
  void AddItem();
  void GetItemSet();

  const std::vector<Ref<Item>>& CharacterItems() const { return characterItem; }

 private:
  Inventory* InventoryOf() const;

  Ref<Object> m_Character;
  Shared<Template> m_ItemType;
  ItemId m_ItemTypeBullet;
  // A kind of item is carried once, so only the rounds have an amount that counts.
  int m_Amount = 1, m_AmountBullet = 1;
  // The inventory here numbers sets by itself; kept for scenes that name one.
  int slotId = -1;
  Shared<Template> pickUpItem;
  bool pickeUpImmediately = true, itemForceEquip = true;
  std::vector<Ref<Item>> characterItem;
  std::vector<ItemId> itemIdentifier;
};

}  // namespace Korvan
