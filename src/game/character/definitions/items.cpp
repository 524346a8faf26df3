/*
 * Turns catalogue entries into what play needs: a pickup for the inventory, and the rate, damage,
 * clip size and range of a live weapon. The entry's definition subclass decides which of these
 * apply. Magazine sizes come from the balance tables, while the other figures come from the kept
 * asset.
 */
#include "game/character/definitions/items.h"

#include "game/character/definitions/balance.h"
#include "game/character/definitions/kept_asset.h"
#include "services/controller/items/shootable_weapon.h"

namespace Korvan {
namespace {

int Shown(float value) { return RoundToInt(value * CharacterItemManager::Instance()->multiplier); }

}  // namespace

float ShootableItemDefinition::GetItemBaseRange() const { return Shown(m_ItemBaseRange); }
float MeleeItemDefinition::GetItemDurability() const { return Shown(m_ItemDurability); }
int ItemInfo::GetItemBaseDamage() const { return Shown(m_itemBaseDamage); }
float ItemInfo::GetItemBaseRateOfFire() const { return Shown(m_itemBaseRateOfFire); }

void ItemInfo::Describe(Type<ItemInfo>& type) {
  using Self = ItemInfo;
  KORVAN_FIELD_LIST(type, m_itemGameName, m_itemGameInfo, imageCellCount, m_item, m_itemBaseType,
                    m_itemCategory, m_itemBaseDamage, m_itemBaseRateOfFire, m_itemBaseSlotCategory,
                    m_itemAmounts, m_itemGameplayImagePath, m_itemMenuImagePath, m_ItemDefinition)
}

Pickup ItemInfo::MakePickup() const {
  Pickup pickup;
  if (m_item) pickup.items.push_back(m_item);
  // From the balance table, which a player can't edit.
  const int magazine = ItemInformation::MagazinesOf(m_itemBaseType).m_ItemBaseMagCapacity;
  // Only the ammunition's amount is replaced: for RuntimeAssaultRifle_01 it becomes 35, whatever
  // the asset lists. The item itself keeps its listed amount.
  for (const auto& [listed, isAmmunition] : m_itemAmounts) {
    pickup.amounts.push_back({listed.identifier, isAmmunition ? magazine : listed.amount});
  }
  return pickup;
}

void ItemInfo::ApplyTo(UsableItem& weapon) const {
  if (As<BodyItemDefinition>()) return;
  weapon.useRate = m_itemBaseRateOfFire;
  // Being struck by a grenade costs nothing; its blast is the template's.
  weapon.damage = As<GrenadeItemDefinition>() ? 0 : m_itemBaseDamage;
  if (const auto* definition = As<ShootableItemDefinition>()) {
    // A shootable definition requires a ShootableWeapon; with any other weapon this cast throws
    // std::bad_cast, after the rate and damage have been written.
    auto& gun = dynamic_cast<ShootableWeapon&>(weapon);
    gun.SetClipSize(ItemInformation::shootableItemMagazineInfo.At(m_itemBaseType).m_ItemBaseMagCapacity);
    gun.range = definition->Range();
  }
}

void CharacterItemManager::Describe(Type<CharacterItemManager>& type) {
  using Self = CharacterItemManager;
  KORVAN_FIELD_LIST(type, heayvAmmoIdentifier, lightAmmoIdentifier, multiplier, itemInfo)
}

const Shared<CharacterItemManager>& CharacterItemManager::Instance() {
  return KeptAsset<CharacterItemManager>::Load("CharacterItemManager");
}

// The pointer leads into the kept asset, so callers must test it for null but don't own it.
const ItemInfo* CharacterItemManager::Find(std::string_view item) {
  const ItemInfo* found = Instance()->itemInfo.Find(item);
  if (!found) Log::Error("The catalogue has no item \"{}\"", item);
  return found;
}

}  // namespace Korvan
