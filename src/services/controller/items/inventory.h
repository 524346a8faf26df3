#pragma once

#include <vector>

#include "services/controller/items/item.h"

namespace Korvan {

struct ItemAmount {
  ItemId identifier;
  int amount = 1;

  KORVAN_FIELDS(identifier, amount)
};

struct Pickup {
  // Each is made under the character unless one with its identifier is carried.
  std::vector<Shared<Template>> items;
  // Rounds that come with a new gun are loaded into it. Of an identifier listed twice, the last amount
  // counts.
  std::vector<ItemAmount> amounts;

  KORVAN_FIELDS(items, amounts)
};

// What a character carries. The items that are below it when it wakes are its own, and the first is in hand.
class Inventory : public Component {
 public:
  static constexpr int kNoItemSet = -1;
  static void Describe(Type<Inventory>& type);

  int Amount(const ItemId& identifier) const;
  // Never to below 0.
  void Adjust(const ItemId& identifier, int change);

  // A new item's components start later, in the order of the calls. `forceEquip` asks for the last item, at
  // once if `immediate`.
  void PickUp(const Pickup& pickup, bool immediate = true, bool forceEquip = false);
  // With an amount of 0 all of it goes, and so does the item, whose objects are destroyed.
  void Remove(const ItemId& identifier, int amount = 0);
  // Takes over an item that is already in the scene.
  void Add(const Ref<Item>& item);

  std::vector<Ref<Item>> Items() const;
  Ref<Item> FindItem(const ItemId& identifier) const;
  // The item in the one hand slot, also while an ability has put it away.
  Ref<Item> ActiveItem() const { return active; }

  // Each item is a set of its own, whose number never changes. A throwable that has run out is not valid; an
  // empty gun is.
  int ItemSetOf(const Ref<Item>& item, bool validOnly = false) const;
  Ref<Item> ItemOfSet(int set) const;

  // At once. Players go through the EquipAbility.
  void Hold(const Ref<Item>& item);
  void SetPutAway(bool value);

  void Wake() override;

 private:
  // Empty if such an item is carried already.
  Ref<Item> Make(const Shared<Template>& original);
  void Receive(const ItemAmount& received, const std::vector<Ref<Item>>& newItems);
  void Show() const;

  Ref<Object> hand;
  std::vector<Ref<Item>> sets;
  OrderedMap<ItemId, int> amounts;
  Ref<Item> active;
  bool putAway = false;
};

}  // namespace Korvan
