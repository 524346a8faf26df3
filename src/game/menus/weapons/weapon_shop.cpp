/*
 * Lists the weapons of one slot that a character doesn't own yet, and shows the details of the
 * selected one. OpenItemUI rebuilds the rows and selects the first. A tap on a row raises
 * ClickedWeaponEvent, which moves the selection and refreshes the details and the two buttons. The
 * buttons open the panels of craftBuyManager, whose result returns as ItemUpdateEvent and unlocks
 * or removes rows. Progress is read from the saved record each time, so the rows keep no copy of
 * it beyond the lock picture.
 */
#include "game/menus/weapons/weapon_shop.h"

#include "engine/content/template.h"
#include "engine/core/number_format.h"
#include "engine/ui/ui.h"
#include "game/backend/data/saved/inventory.h"
#include "game/character/definitions/items.h"
#include "game/menus/weapons/weapon_purchases.h"
#include "game/menus/widgets/bars.h"
#include "game/menus/widgets/pictures.h"
#include "game/shell/language/translate.h"

namespace Korvan {

void MenuCharacterItemUI::Describe(Type<MenuCharacterItemUI>& type) {
  using Self = MenuCharacterItemUI;
  KORVAN_FIELD_LIST(type, weaponImage, weaponSelectImage, lockImage, metalPartText, weaponNameText,
                    weaponSlider)
  type.Operation("ShowWeaponInfo", &Self::ShowWeaponInfo);
}

void MenuCharacterItemUI::Start() {
  // Rows follow the metal part count by themselves, so spending parts on one weapon also updates
  // the bars of the others.
  Database::ChangedUsableItemEvent.Add(this, [this](CharacterUsableItemType type) {
    if (type == CharacterUsableItemType::MetalPart) ShowMetalParts();
  });
}

void MenuCharacterItemUI::Load(const std::string& wName, bool isLock) {
  // Set first, because ShowMetalParts looks up the craft price by this name.
  weaponName = wName;
  const ItemInfo& item = CharacterItemManager::Of(weaponName);
  weaponNameText->SetText(item.m_itemGameName);
  weaponImage->SetSprite(WeaponPicture(item.m_itemMenuImagePath));
  lockImage->SetActive(isLock);
  ShowMetalParts();
}

void MenuCharacterItemUI::ShowMetalParts() {
  const int cost = MenuCharacterItemCraftBuyManager::CraftPriceOf(weaponName).amount;
  const int parts = Database::CharacterMetalPart;
  // The label puts the cost first: with a cost of 45 and 120 parts in hand it reads "45/120".
  Bar{weaponSlider, metalPartText}.Show(static_cast<float>(parts), cost, fmt::format("{}/{}", cost, parts));
}

void MenuCharacterItemUI::ShowWeaponInfo() { MenuCharacterItemManager::ClickedWeaponEvent(this); }

void MenuCharacterItemManager::Describe(Type<MenuCharacterItemManager>& type) {
  using Self = MenuCharacterItemManager;
  KORVAN_FIELD_LIST(type, craftBuyManager, itemMainPanel, menuCharacterItemPrefab,
                    menuCharacterItemShowScroll, weaponPanel, weaponMainImage, weaponNameText, weaponInfoText,
                    weaponCraftButton, weaponBuyButton, weaponBuyPriceGoldImage, weaponBuyPriceCashImage,
                    weaponBuyPriceText, weaponCraftPriceText)
  KORVAN_FIELD_LIST(type, weaponMagazineSliderPanel, weaponMagazineCountSliderPanel, weaponRangeSliderPanel,
                    weaponMagazineCapacitySlider, weaponMagazineCountSlider, weaponRangeSlider,
                    weaponDamageSlider, weaponRateOfFireSlider, weaponMagazineCapacitySliderText,
                    weaponMagazineCountSliderText, weaponRangeText, weaponDamageSliderText,
                    weaponRateOfFireSliderText)
  type.Operation("OpenCraftPanel", &Self::OpenCraftPanel).Operation("OpenBuyPanel", &Self::OpenBuyPanel);
}

void MenuCharacterItemManager::Wake() {
  ClickedWeaponEvent.Add(this, &MenuCharacterItemManager::ShowItemDescriptions);
  ItemUpdateEvent.Add(this, &MenuCharacterItemManager::OnItemUpdated);
}

// itemType is a slot name, matched against each item's SlotName. Owned weapons are left out,
// crafted ones are listed unlocked, and the rest are listed locked. The old rows go first, which
// also clears the selection that belonged to them.
void MenuCharacterItemManager::OpenItemUI(const std::string& itemType, const std::string& chName) {
  ResetItem();
  currentCharacter = chName;
  for (const auto& [weapon, item] : CharacterItemManager::Instance()->itemInfo) {
    const WeaponProgress progress = ProgressWith(chName, weapon);
    if (item.SlotName() != itemType || progress == WeaponProgress::Owned) continue;
    LoadItem(weapon, progress == WeaponProgress::NotCrafted);
  }
  SelectFirst();
  // With nothing left to sell in this slot, the details are hidden, since no row was selected to
  // fill them.
  weaponPanel->SetActive(!weaponCurrentUI.empty());
  itemMainPanel->SetActive(true);
  menuCharacterItemShowScroll->SetVerticalPosition(1);
}

void MenuCharacterItemManager::LoadItem(const std::string& weapon, bool locked) {
  const Ref<Object> row = Instantiate(menuCharacterItemPrefab, menuCharacterItemShowScroll->content->Self());
  row->name = "WeaponUIName_" + weapon;
  weaponCurrentUI.push_back(row->Get<MenuCharacterItemUI>());
  weaponCurrentUI.back()->Load(weapon, locked);
}

void MenuCharacterItemManager::ResetItem() {
  while (!weaponCurrentUI.empty()) Remove(weaponCurrentUI.back());
}

void MenuCharacterItemManager::RemoveOwnedWeapons() {
  // Walks a copy of the list, because Remove erases from weaponCurrentUI and would upset a loop
  // over it.
  for (const auto& row : std::vector(weaponCurrentUI)) {
    if (ProgressWith(currentCharacter, row->weaponName) == WeaponProgress::Owned) Remove(row);
  }
  // A selection that survived is kept. Only if the selected row was removed does the first one
  // take its place.
  if (!currentWeaponUI) SelectFirst();
}

// Takes the row by value on purpose: ResetItem passes the list's own last element, and a reference
// to it would no longer be valid after the erase. Clearing currentWeaponUI keeps
// ShowItemDescriptions from deselecting a row that is gone.
void MenuCharacterItemManager::Remove(Ref<MenuCharacterItemUI> row) {
  std::erase(weaponCurrentUI, row);
  if (row == currentWeaponUI) currentWeaponUI = {};
  row->Self().SetActive(false);
  Destroy(row->Self());
}

void MenuCharacterItemManager::SelectFirst() {
  // With no rows there is no selection either, so ButtonControl turns both buttons off.
  weaponCurrentUI.empty() ? ButtonControl() : ShowItemDescriptions(weaponCurrentUI.front());
}

void MenuCharacterItemManager::ShowItemDescriptions(Ref<MenuCharacterItemUI> row) {
  // The old row is deselected before the new one is selected, so tapping the selected row again
  // leaves it selected.
  if (currentWeaponUI) currentWeaponUI->SetSelected(false);
  currentWeaponUI = row;
  row->SetSelected(true);
  // Needs currentWeaponUI to be the new row already, as it judges the buttons by that row's
  // weapon.
  ButtonControl();
  ShowItemDescriptionUI(row->weaponName);
}

void MenuCharacterItemManager::ShowItemDescriptionUI(const std::string& weapon) {
  const ItemInfo& item = CharacterItemManager::Of(weapon);
  weaponMainImage->SetSprite(WeaponPicture(weapon));
  weaponNameText->SetText(item.m_itemGameName);
  weaponInfoText->SetText(Tr(item.m_itemGameInfo));
  PriceTag{weaponBuyPriceGoldImage, weaponBuyPriceCashImage, weaponBuyPriceText}.Show(
      MenuCharacterItemCraftBuyManager::PriceOf(weapon));
  weaponCraftPriceText->SetText(ToText(MenuCharacterItemCraftBuyManager::CraftPriceOf(weapon).amount));
  // Only gathers references to this panel's own sliders, texts and panels, so that the shared
  // WeaponBars can fill them. The bars object itself is gone when the method ends.
  const WeaponBars bars{
      .damage = {weaponDamageSlider, weaponDamageSliderText},
      .rateOfFire = {weaponRateOfFireSlider, weaponRateOfFireSliderText},
      .magazineCapacity = {weaponMagazineCapacitySlider, weaponMagazineCapacitySliderText},
      .magazineCount = {weaponMagazineCountSlider, weaponMagazineCountSliderText},
      .range = {weaponRangeSlider, weaponRangeText},
      .magazineCapacityPanel = weaponMagazineSliderPanel,
      .magazineCountPanel = weaponMagazineCountSliderPanel,
      .rangePanel = weaponRangeSliderPanel,
  };
  bars.Show(weapon, WeaponBars::Range::Scaled);
}

void MenuCharacterItemManager::ButtonControl() {
  // At most one button is enabled: craft for a weapon not yet crafted, buy for a crafted one.
  // Without a selection both are off.
  const auto selectedIs = [&](WeaponProgress progress) {
    return currentWeaponUI && ProgressWith(currentCharacter, currentWeaponUI->weaponName) == progress;
  };
  weaponCraftButton->SetInteractable(selectedIs(WeaponProgress::NotCrafted));
  weaponBuyButton->SetInteractable(selectedIs(WeaponProgress::Crafted));
}

// Passes the selection on as it is, and the craft panel reads its weapon name at once. A row must
// therefore be selected, which ButtonControl ensures by enabling the button only then.
void MenuCharacterItemManager::OpenCraftPanel() {
  craftBuyManager->OpenCraftPanel(currentWeaponUI, currentCharacter);
}

void MenuCharacterItemManager::OpenBuyPanel() {
  craftBuyManager->OpenBuyPanel(currentWeaponUI, currentCharacter);
}

void MenuCharacterItemManager::OnItemUpdated(MenuCharacterItemUpdateType type, Ref<MenuCharacterItemUI> row) {
  // A crafted weapon keeps its row, loses the lock and moves the offer from crafting to buying.
  if (type == MenuCharacterItemUpdateType::ItemCrafted) {
    row->UnlockWeapon();
    ButtonControl();
  } else {
    // A bought weapon leaves the list. The rows to remove are found from the saved record and not
    // from the row passed in.
    RemoveOwnedWeapons();
  }
}

}  // namespace Korvan
