/*
 * Links an item to its catalogue entry and wears melee weapons out. Wake copies what the other
 * methods rely on, and Start then hands the item to the scene's setup and to the listeners of
 * SetWeaponPropertiesEvent. Arm and MeleeWeaponListener give it its numbers. From then on each
 * counted hit goes through SetDurability to the HUD, and the weapon is removed when nothing is
 * left.
 */
#include "game/character/weapons/character_item_info.h"

#include "engine/core/random.h"
#include "game/character/definitions/balance.h"
#include "game/character/definitions/items.h"
#include "game/character/hud/weapon_hud.h"
#include "game/character/match/character_info_controller.h"
#include "game/character/match/game_mode.h"
#include "game/character/match/setup.h"
#include "game/character/weapons/slot_manager.h"
#include "services/controller/items/item_abilities.h"
#include "services/controller/items/melee_weapon.h"

namespace Korvan {
namespace {

void LogUnarmedStart() { Log::Info("4. tutorial bölümü. Cephane verilmeyecek!"); }

}  // namespace

void CharacterItemInfo::Describe(Type<CharacterItemInfo>& type) {
  using Self = CharacterItemInfo;
  KORVAN_FIELD_LIST(type, meleeWeaponDurability, minMaxPercetDurability)
}

void CharacterItemInfo::Wake() {
  itemMainManager = Get<Item>();
  usableItem = itemMainManager->Usable();
  itemName = itemBaseIdentifier = itemMainManager->identifier;

  // Entry looks the item up by itemName, which therefore has to be set first.
  const ItemInfo& entry = Entry();
  itemSlotCategory = entry.m_itemBaseSlotCategory;
  itemCategory = entry.m_itemCategory;
  // Everything that is not a gun keeps kOtherIndex.
  if (entry.As<ShootableItemDefinition>()) slotIndex = kGunIndex;
  itemConsumableIdentifier = CharacterWeaponSlotManager::GetItemIdentifier(itemName);
}

void CharacterItemInfo::Start() {
  // It may have been removed in the frame that brought it.
  if (!itemMainManager->Holder()) return;
  // The setup goes first, so listeners of the event get an item that it has already dealt with.
  if (const auto setup = CharacterInfoTest::Instance()) setup->SetItemProperties(this);
  SetWeaponPropertiesEvent(this);
}

const ItemInfo& CharacterItemInfo::Entry() const { return CharacterItemManager::Of(itemName); }

bool CharacterItemInfo::IsMine() const {
  const auto character = Self().GetInParents<CharacterInfoController>();
  return character && character->isMine;
}

void CharacterItemInfo::Arm(bool withAmmunition) {
  if (IsFists()) return;
  Entry().ApplyTo(*usableItem);
  // Melee weapons end here: they have their numbers, but no ammunition.
  if (itemConsumableIdentifier.empty()) return;
  if (withAmmunition) {
    // Only the reserve is added, as one magazine is loaded already: of four magazines with 30
    // rounds each, that makes 90.
    itemMainManager->Holder()->Adjust(itemConsumableIdentifier,
                                      ItemInformation::MagazinesOf(itemName).Reserve());
  } else {
    usableItem->RemoveLoadedRounds();
    LogUnarmedStart();
  }
}

bool CharacterItemInfo::Equip(bool forced, bool immediate) const {
  // The item must be in an inventory when this is called.
  const Inventory& inventory = *itemMainManager->Holder();
  return inventory.Get<EquipAbility>()->Equip(inventory.ItemSetOf(itemMainManager), forced, immediate);
}

void CharacterItemInfo::MeleeWeaponListener() {
  const auto* definition = Entry().As<MeleeItemDefinition>();
  if (!definition) return;
  // Set before the check below, so the menu's weapon has its durability too.
  meleeWeaponDurability = tempMeleeWeaponDurability = definition->m_ItemDurability;
  // The menu's model has no HUD, and nothing to hit.
  if (!CharacterWeaponSlotManager::Instance()) return;
  if (StartsWithoutAmmunition()) {
    LogUnarmedStart();
    // This alone doesn't remove the weapon; the first counted hit takes it below 0 and does.
    SetDurability(0);
  }
  usableItem.As<MeleeWeapon>()->impact.Add(this, &CharacterItemInfo::MeleeWeaponImpactGameObjectListener);
}

void CharacterItemInfo::MeleeWeaponImpactGameObjectListener(float /*damage*/, const Ref<Object>& hitObject) {
  // A weapon that was just removed may still report a hit, and has no holder then.
  if (!hitObject || hitObject->tag != "Enemy" || !itemMainManager->Holder()) return;
  const float wear = Random::Range(minMaxPercetDurability.x, minMaxPercetDurability.y);
  // The wear is a share of the full durability, not of what is left. At 200, a hit takes 20 to 24,
  // so the weapon lasts nine or ten hits.
  SetDurability(meleeWeaponDurability - wear * tempMeleeWeaponDurability / 100);
  if (meleeWeaponDurability > 0) return;
  Log::Info("Yakın dövüş silahın dayanıklılığı bitti!!!");
  CharacterWeaponSlotManager::Instance()->RemoveItem(itemName, /*isInSlot=*/false);
}

void CharacterItemInfo::SetDurability(float durability) {
  meleeWeaponDurability = durability;
  // The casts cut off the fraction, so 0.6 shows as 0 while the weapon can still be used.
  CharacterWeaponUIManager::Instance()->ChangeMeleeWeaponAmount(itemName, static_cast<int>(durability),
                                                                static_cast<int>(tempMeleeWeaponDurability));
}

}  // namespace Korvan
