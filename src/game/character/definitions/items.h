#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/character/definitions/kinds.h"
#include "services/controller/items/inventory.h"

// The catalogue of everything that a character can carry. A getter named Get... gives the number that the
// player sees.
namespace Korvan {

// Its subclass tells what kind of item it is.
struct ItemDefinition : Reflected {
  static void Describe(Type<ItemDefinition>&) {}
};

struct ShootableItemDefinition : ItemDefinition {
  ItemId m_ItemConsumableType;
  int m_ItemBaseMagCapacity = 0, m_ItemBaseMagSizeCapacity = 0;
  float m_ItemBaseRange = 0.1f;
  WeaponAmmoType m_ItemBaseAmmoCategory{};
  KORVAN_FIELDS(m_ItemConsumableType, m_ItemBaseMagCapacity, m_ItemBaseMagSizeCapacity, m_ItemBaseRange,
                m_ItemBaseAmmoCategory)

  // In metres; a base range of -1 is as far as anything reaches.
  float Range() const { return m_ItemBaseRange == -1 ? 100 : m_ItemBaseRange; }
  float GetItemBaseRange() const;
};

struct MeleeItemDefinition : ItemDefinition {
  float m_ItemDurability = 0;
  KORVAN_FIELDS(m_ItemDurability)

  float GetItemDurability() const;
};

struct GrenadeItemDefinition : ItemDefinition {};
struct BodyItemDefinition : ItemDefinition {};

struct CharacterItemUsableInfo {
  ItemAmount m_itemDefiniton;
  // It is the item's ammunition.
  bool m_itemIUsable = false;
  KORVAN_FIELDS(m_itemDefiniton, m_itemIUsable)
};

struct ItemInfo {
  static void Describe(Type<ItemInfo>& type);

  // Null unless the item is of that kind: As<ShootableItemDefinition>().
  template <class Definition>
  const Definition* As() const {
    return dynamic_cast<const Definition*>(m_ItemDefinition.get());
  }
  // "Slot1".
  std::string SlotName() const { return std::string(EnumName(m_itemBaseSlotCategory)); }
  int GetItemBaseDamage() const;
  float GetItemBaseRateOfFire() const;

  // The item with one magazine, for Inventory::PickUp.
  Pickup MakePickup() const;
  // Writes the rate, the damage and a gun's clip size and range into the live weapon.
  void ApplyTo(UsableItem& weapon) const;

  // The name is a proper one. The description is in English; show it through Tr.
  std::string m_itemGameName, m_itemGameInfo;
  // Its width in the inventory, from 1 to 3.
  int imageCellCount = 1;
  // Empty for the fists, which come with the character.
  Shared<Template> m_item;
  ItemId m_itemBaseType;
  CharacterWeaponCategory m_itemCategory{};
  int m_itemBaseDamage = 0;
  // Seconds between uses.
  float m_itemBaseRateOfFire = 0.1f;
  CharacterItemSlotMainCategory m_itemBaseSlotCategory{};
  // The item itself and then, if it has any, one magazine of its ammunition.
  std::vector<CharacterItemUsableInfo> m_itemAmounts;
  // Below "Sprites/GameController/" and "Sprites/WeaponMenuSprites/".
  std::string m_itemGameplayImagePath, m_itemMenuImagePath;
  std::unique_ptr<ItemDefinition> m_ItemDefinition;
};

// The asset "CharacterItemManager".
class CharacterItemManager : public Asset {
 public:
  static void Describe(Type<CharacterItemManager>& type);
  // Loads it on first use and keeps it. Throws DataError when it is missing or broken.
  static const Shared<CharacterItemManager>& Instance();
  // Throws for an unknown key.
  static const ItemInfo& Of(std::string_view item) { return Instance()->itemInfo.At(item); }
  // For a key that comes from a save or a peer: logs an unknown one and gives null.
  static const ItemInfo* Find(std::string_view item);

  ItemId heayvAmmoIdentifier, lightAmmoIdentifier;
  // From a stored number to a shown one.
  float multiplier = 12.5f;
  OrderedMap<std::string, ItemInfo> itemInfo;
};

}  // namespace Korvan
