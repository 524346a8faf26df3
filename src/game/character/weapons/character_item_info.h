#pragma once

#include <string>

#include "game/character/definitions/item_kinds.h"
#include "services/controller/items/item.h"

namespace Korvan {

// On every item: ties it to its entry in the catalogue, and wears a melee weapon out.
class CharacterItemInfo : public Component {
 public:
  // As any item starts, whoever carries it.
  static inline Event<Ref<CharacterItemInfo>> SetWeaponPropertiesEvent;

  static void Describe(Type<CharacterItemInfo>& type);

  // Whether the own character carries it.
  bool IsMine() const;
  bool IsFists() const { return itemCategory == CharacterWeaponCategory::Body; }

  // Gives a melee weapon its durability, and starts counting its hits.
  void MeleeWeaponListener();
  void Repair() { SetDurability(tempMeleeWeaponDurability); }

  void Wake() override;
  void Start() override;

  // The catalogue's key. The rest is filled from that entry as the item wakes.
  std::string itemName;
  CharacterItemSlotMainCategory itemSlotCategory = CharacterItemSlotMainCategory::None;
  CharacterWeaponCategory itemCategory = CharacterWeaponCategory::Default;
  // 0 for a gun, which the shop refills and an empty hand goes back to; 2 for anything else.
  int slotIndex = 2;
  Ref<Item> itemMainManager;
  Ref<UsableItem> usableItem;
  ItemId itemBaseIdentifier;
  // A throwable's is its own; fists and melee weapons have none.
  ItemId itemConsumableIdentifier;

  // What is left, and of how much.
  float meleeWeaponDurability = 0;
  float tempMeleeWeaponDurability = 0;

 private:
  void MeleeWeaponImpactGameObjectListener(float damage, const Ref<Object>& hitObject);
  void SetDurability(float durability);

  // The wear of one hit, in percent of the whole.
  Vec2 minMaxPercetDurability{10, 12};
};

}  // namespace Korvan
