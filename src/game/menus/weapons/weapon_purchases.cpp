/*
 * Holds the weapon prices and carries out the two steps to a weapon: crafting it with metal parts,
 * then buying it with gold or cash. Opening a panel stores the shop row and the character, and the
 * confirming method works on that stored pair. Each step is checked against the saved record,
 * paid, recorded and only then announced through ItemUpdateEvent. The order matters, because the
 * shop reads the record again when the event arrives.
 */
#include "game/menus/weapons/weapon_purchases.h"

#include <algorithm>

#include "engine/core/number_format.h"
#include "engine/ui/ui.h"
#include "game/character/saved/saved_characters.h"
#include "game/menus/weapons/weapon_shop.h"
#include "game/menus/widgets/pictures.h"

namespace Korvan {
namespace {

constexpr bool kGold = true, kCash = false;

// Gives the record itself and not a copy, so that CraftWeapon can add to it in place.
CharacterRuntimeInfo& RecordOf(const std::string& character) {
  return CharacterRuntimeItemInfoManager::Instance()->characterInfos.characterRuntimeInfo.At(character);
}

}  // namespace

// A row holds the purchase price, its currency and the metal parts for crafting: RuntimeAxe_01
// takes 45 parts to craft and then 650 gold to buy. The shop looks up the price of each weapon it
// lists, so a new weapon needs a row here too.
BalanceTable<CharacterWeaponPriceInfo> MenuCharacterItemCraftBuyManager::CharacterWeaponPriceInfo = {
    {"RuntimeAssaultRifle_01", {3300, kCash, 50}}, {"RuntimeAssaultRifle_02", {850, kGold, 55}},
    {"RuntimeAssaultRifle_03", {4550, kCash, 55}}, {"RuntimeAxe_01", {650, kGold, 45}},
    {"RuntimeBat_01", {3550, kCash, 35}},          {"RuntimeButcher_01", {2500, kCash, 30}},
    {"RuntimeFireAxe_01", {3000, kCash, 45}},      {"RuntimeHybrid_01", {5800, kCash, 50}},
    {"RuntimeHybrid_02", {1100, kGold, 65}},       {"RuntimeHybrid_03", {900, kGold, 55}},
    {"RuntimeMachete_01", {675, kGold, 45}},       {"RuntimeMachineGun_02", {5600, kCash, 60}},
    {"RuntimePistol_01", {4200, kCash, 45}},       {"RuntimeRevolver_01", {4000, kCash, 40}},
    {"RuntimeRevolver_02", {900, kGold, 45}},      {"RuntimeRocketLauncher_01", {6800, kCash, 65}},
    {"RuntimeShotgun_01", {3800, kCash, 45}},      {"RuntimeSniperRifle_01", {1300, kGold, 70}},
    {"RuntimeSubMGun_01", {900, kGold, 50}},       {"RuntimeSubMGun_02", {5200, kCash, 45}},
    {"RuntimeSubMGun_03", {750, kGold, 50}},       {"RuntimeBombPropane_01", {300, kGold, 20}},
    {"RuntimeGrenade_01", {1800, kCash, 15}},      {"RuntimeSword_01", {500, kGold, 40}},
};

WeaponProgress ProgressWith(const std::string& character, const std::string& weapon) {
  const CharacterRuntimeInfo& record = RecordOf(character);
  // Ownership is tested first, so a weapon that is also on the crafted list still counts as Owned.
  if (record.characterRuntimeWeaponInfo.Contains(weapon)) return WeaponProgress::Owned;
  const bool crafted = std::ranges::count(record.characterRuntimeWeaponCraftInfo, weapon) > 0;
  return crafted ? WeaponProgress::Crafted : WeaponProgress::NotCrafted;
}

Price MenuCharacterItemCraftBuyManager::CraftPriceOf(const std::string& weapon) {
  return {CharacterWeaponPriceInfo.At(weapon).weaponCraftPrice, NotEnoughInfo::MetalPart};
}

Price MenuCharacterItemCraftBuyManager::PriceOf(const std::string& weapon) {
  const auto& row = CharacterWeaponPriceInfo.At(weapon);
  return Price::InMoney(row.weaponPrice, row.weaponPriceIsGold);
}

void MenuCharacterItemCraftBuyManager::Describe(Type<MenuCharacterItemCraftBuyManager>& type) {
  using Self = MenuCharacterItemCraftBuyManager;
  KORVAN_FIELD_LIST(type, craftPanel, buyPanel, craftPriceText, weaponImageInCraftPanel,
                    weaponImageInBuyPanel, priceTag)
  type.Operation("CraftWeapon", &Self::CraftWeapon).Operation("BuyWeapon", &Self::BuyWeapon);
}

void MenuCharacterItemCraftBuyManager::OpenCraftPanel(Ref<MenuCharacterItemUI> ui,
                                                      const std::string& chName) {
  // Kept for CraftWeapon, which gets no arguments. The row must exist, as its weapon name is read
  // right away.
  currentUI = ui;
  characterName = chName;
  weaponImageInCraftPanel->SetSprite(WeaponPicture(ui->weaponName));
  craftPriceText->SetText(ToText(CraftPriceOf(ui->weaponName).amount));
  craftPanel->SetActive(true);
}

void MenuCharacterItemCraftBuyManager::OpenBuyPanel(Ref<MenuCharacterItemUI> ui, const std::string& chName) {
  currentUI = ui;
  characterName = chName;
  weaponImageInBuyPanel->SetSprite(WeaponPicture(ui->weaponName));
  priceTag.Show(PriceOf(ui->weaponName));
  buyPanel->SetActive(true);
}

// Reads the progress when the button is pressed, not when the panel opened. A second press on a
// weapon just crafted therefore finds Crafted instead of NotCrafted and charges nothing. Without a
// row the answer is false.
bool MenuCharacterItemCraftBuyManager::WeaponIs(WeaponProgress progress) const {
  return currentUI && ProgressWith(characterName, currentUI->weaponName) == progress;
}

void MenuCharacterItemCraftBuyManager::CraftWeapon() {
  craftPanel->SetActive(false);
  if (!WeaponIs(WeaponProgress::NotCrafted)) return;
  // If the price isn't paid, the step ends before anything is recorded, and the weapon stays
  // NotCrafted.
  if (!CraftPriceOf(currentUI->weaponName).PayOrOfferStore()) return Log::Info("Yeterli parçacık yok!");

  RecordOf(characterName).characterRuntimeWeaponCraftInfo.push_back(currentUI->weaponName);
  CharacterRuntimeItemInfoManager::Instance()->SaveDictionaryToDatabase();
  // Comes after the record has changed: the shop's listener asks ProgressWith which button to
  // enable, and would otherwise still offer crafting.
  MenuCharacterItemManager::ItemUpdateEvent(MenuCharacterItemUpdateType::ItemCrafted, currentUI);
}

void MenuCharacterItemCraftBuyManager::BuyWeapon() {
  buyPanel->SetActive(false);
  if (!WeaponIs(WeaponProgress::Crafted)) return;
  if (!PriceOf(currentUI->weaponName).PayOrOfferStore()) return Log::Info("Yeterli para yok!");

  // Must precede the event, on which the shop drops the rows whose weapons the record now shows as
  // Owned.
  CharacterRuntimeItemInfoManager::Instance()->AddNewWeaponToCharacter(characterName,
                                                                       {currentUI->weaponName});
  MenuCharacterItemManager::ItemUpdateEvent(MenuCharacterItemUpdateType::ItemBuyed, currentUI);
}

}  // namespace Korvan
