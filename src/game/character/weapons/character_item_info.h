#pragma once

#include <string>

#include "game/character/definitions/kinds.h"
#include "services/controller/items/item.h"

namespace Korvan {

struct ItemInfo;

// On every item: ties it to its entry in the catalogue, and wears a melee weapon out.
class CharacterItemInfo : public Component {
 public:
  // As any item starts, whoever carries it.
  static inline Event<Ref<CharacterItemInfo>> SetWeaponPropertiesEvent;
  // The slot index of guns, which the shop refills and an empty hand goes back to, and of everything else.
  static constexpr int kGunIndex = 0, kOtherIndex = 2;

  static void Describe(Type<CharacterItemInfo>& type);

  const ItemInfo& Entry() const;
  // Whether the own character carries it.
  bool IsMine() const;
  bool IsGun() const { return slotIndex == kGunIndex; }
  bool IsFists() const { return itemCategory == CharacterWeaponCategory::Body; }
  bool IsMelee() const { return itemCategory == CharacterWeaponCategory::MeleeWeapon; }

  // Gives a weapon that came with one magazine its numbers and its other magazines, or else takes that one.
  void Arm(bool withAmmunition = true);
  // Asks for it to be taken in hand. False if that is refused.
  bool Equip(bool forced = true, bool immediate = false) const;

  // Gives a melee weapon its durability, and starts counting its hits.
  void MeleeWeaponListener();
  void Repair() { SetDurability(tempMeleeWeaponDurability); }

  void Wake() override;
  void Start() override;

  // All of these come from the Item beside it and from the catalogue, as it wakes.
  std::string itemName;
  CharacterItemSlotMainCategory itemSlotCategory{};
  CharacterWeaponCategory itemCategory{};
  int slotIndex = kOtherIndex;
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
