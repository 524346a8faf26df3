/*
 * Draws one character's detail screen and passes its buttons on to the managers that do the work.
 * A character arrives through ShowDetailCharacterEvent or straight from MenuCharacterManager, and
 * ShowDetailCharacter keeps it in currentShowCharacter before the helpers read it. The picture,
 * experience, stats, base weapon, action button and weapon slots are then filled in. Selecting
 * raises MenuCharacterUpdateEvent; buying, upgrading and opening a slot go to the matching manager
 * with the same character. A change made there comes back as another call of ShowDetailCharacter,
 * so the screen is redrawn as a whole.
 */
#include "game/menus/characters/character_detail.h"

#include "engine/core/number_format.h"
#include "engine/ui/ui.h"
#include "game/character/definitions/characters.h"
#include "game/character/definitions/items.h"
#include "game/character/saved/saved_characters.h"
#include "game/menus/characters/character_manager.h"
#include "game/menus/characters/character_purchases.h"
#include "game/menus/characters/roster.h"
#include "game/menus/characters/slot_access.h"
#include "game/menus/weapons/weapon_shop.h"
#include "game/menus/widgets/bars.h"
#include "game/menus/widgets/pictures.h"
#include "game/shell/language/translate.h"

namespace Korvan {
namespace {

// Open gives a working button without a lock, and the two level cases give a dead button with a
// lock and its level. Closed gives a dead button with no lock. The text is set in each case, so it
// reads "10 lvl" for Open and Closed too, while the lock object is off.
void ShowSlot(SlotAccess access, Button& button, Object& lock, Text& lockText) {
  button.SetInteractable(access == SlotAccess::Open);
  lock.SetActive(access == SlotAccess::FromLevel5 || access == SlotAccess::FromLevel10);
  lockText.SetText(access == SlotAccess::FromLevel5 ? Tr("5 lvl") : Tr("10 lvl"));
}

}  // namespace

// currentShowCharacter is not in these lists, as it has no value until ShowDetailCharacter sets
// it.
void MenuCharacterDetailManager::Describe(Type<MenuCharacterDetailManager>& type) {
  using Self = MenuCharacterDetailManager;
  KORVAN_FIELD_LIST(type, characterDetailPanel, characterDetailNameText, characterDetailInfoText,
                    characterDetailExpText, characterDetailNextExpText, characterDetailLevelText,
                    characterDetailExpSlider, characterDetailImage, characterDetailSliderReference,
                    characterEnergyListener)
  KORVAN_FIELD_LIST(type, weaponNameText, weaponImage, charaacterDetailDamageSlider,
                    charaacterDetailMagazineCapacitySlider, charaacterDetailMagazineCountSlider,
                    charaacterDetailRangeSlider, characterDetailRateOfFireSlider,
                    characterDetailDamageSliderText, characterDetailMagazineCapacitySliderText,
                    characterDetailMagazineCountSliderText, characterDetailRangeSliderText,
                    characterDetailRateOfFireSliderText, characterDetailMagazineCapacityPanel,
                    characterDetailMagazineCountPanel, characterDetailRangePanel)
  KORVAN_FIELD_LIST(type, characterSelectButton, characterBuyButton, characterUpgradeButton, selectedMark,
                    characterBuyGoldImage, characterBuyCashImage, characterBuyPriceText,
                    characterPrimaryItemButton, characterSecondaryItemButton, characterGrenadeItemButton,
                    characterInventoryItemButton, characterPrimaryItemLockPanel,
                    characterSecondaryItemLockPanel, characterGrenadeItemLockPanel,
                    characterPrimaryItemLockPanelText, characterSecondaryItemLockPanelText,
                    characterGrenadeItemLockPanelText)
  type.Operation("SelectCharacter", &Self::SelectCharacter)
      .Operation("BuyButton", &Self::BuyButton)
      .Operation("ShowUpgradePanel", &Self::ShowUpgradePanel)
      .Operation("OpenSlotPanel", &Self::OpenSlotPanel)
      .Operation("BackDetailPanelToMainPanel", &Self::BackDetailPanelToMainPanel);
}

// The event is static, so whoever raises it needs no reference to this screen.
void MenuCharacterDetailManager::Wake() {
  MenuCharacterManager::ShowDetailCharacterEvent.Add(this, &MenuCharacterDetailManager::ShowDetailCharacter);
}

// The order matters. ResetUI comes first because ButtonControl switches things on but leaves the
// other actions as they are, and the character is stored before the helpers that read it. The
// panel opens last, when its contents are complete. Load is not called here, so the character must
// already hold its current experience, levels and lock.
void MenuCharacterDetailManager::ShowDetailCharacter(Ref<MenuCharacterInfo> character) {
  ResetUI();
  currentShowCharacter = character;
  const std::string& key = character->characterName;
  const CharacterInfo& definition = CharacterInfoSystem::Of(key);

  characterDetailImage->SetSprite(CharacterPicture(key));
  characterDetailNameText->SetText(character->characterUIName);
  characterDetailInfoText->SetText(Tr(definition.characterDescriptions));
  characterDetailLevelText->SetText(ToText(character->characterLevel.Get()));
  ExperienceBar{characterDetailExpSlider, characterDetailExpText, characterDetailNextExpText}.Show(
      key, character->characterExp);

  // Load leaves the stats alone, so they are worked out here; otherwise the bars below would show
  // those of an earlier ability level.
  character->CalculateAbilities();
  ShowCharacterDetailAbilitySlider();
  // This is the weapon from the character's definition, whatever the player has put in the slots.
  ShowCharacterDetailWeaponSlider(definition.characterBaseWeaponName);
  ButtonControl();
  ItemButtonControl();
  characterEnergyListener->LoadSlider(key, character->isCharacterLock);
  characterDetailPanel->SetActive(true);
}

// A closed screen is left alone, since the next ShowDetailCharacter fills it anyway. An open one
// draws the values its roster row holds now, so ShowGranted updates the rows before it calls this.
void MenuCharacterDetailManager::Refresh() {
  if (characterDetailPanel->ActiveSelf()) ShowDetailCharacter(currentShowCharacter);
}

// Clears what the last character left on, such as a Buy button that would otherwise stay beside
// Select.
void MenuCharacterDetailManager::ResetUI() {
  for (const auto& action : {characterSelectButton, characterBuyButton, characterUpgradeButton, selectedMark})
    action->SetActive(false);
}

void MenuCharacterDetailManager::ShowCharacterDetailAbilitySlider() {
  characterDetailSliderReference.ShowAmongAll(*currentShowCharacter);
}

// The one weapon key finds the display name, the picture and the values of the bars.
void MenuCharacterDetailManager::ShowCharacterDetailWeaponSlider(const std::string& weapon) {
  weaponNameText->SetText(CharacterItemManager::Of(weapon).m_itemGameName);
  weaponImage->SetSprite(WeaponPicture(weapon));
  // Capacity, count and range are passed with a panel each, while damage and rate of fire have
  // just a slider and a text.
  const WeaponBars bars{
      .damage = {charaacterDetailDamageSlider, characterDetailDamageSliderText},
      .rateOfFire = {characterDetailRateOfFireSlider, characterDetailRateOfFireSliderText},
      .magazineCapacity = {charaacterDetailMagazineCapacitySlider, characterDetailMagazineCapacitySliderText},
      .magazineCount = {charaacterDetailMagazineCountSlider, characterDetailMagazineCountSliderText},
      .range = {charaacterDetailRangeSlider, characterDetailRangeSliderText},
      .magazineCapacityPanel = characterDetailMagazineCapacityPanel,
      .magazineCountPanel = characterDetailMagazineCountPanel,
      .rangePanel = characterDetailRangePanel,
  };
  bars.Show(weapon, WeaponBars::Range::InMetres);
}

// A locked character gets its price and the Buy button, an owned one that is not current gets
// Select, and the current one gets Upgrade or the selected mark. At character level 5, ability
// level 4 still shows Upgrade, and ability level 5 shows the mark.
void MenuCharacterDetailManager::ButtonControl() {
  const MenuCharacterInfo& character = *currentShowCharacter;
  const PriceTag tag{characterBuyGoldImage, characterBuyCashImage, characterBuyPriceText};
  if (character.isCharacterLock) {
    tag.Show(MenuCharacterBuyManager::PriceOf(character));
    return characterBuyButton->SetActive(true);
  }
  tag.Hide();
  // Past this line the character is the current one. CurrentAbilityLevel takes no name and answers
  // for the current character, so the comparison would be wrong for another.
  if (!character.isCurrentCharacter) return characterSelectButton->SetActive(true);
  // Experience caps the upgrades.
  const bool canUpgrade =
      CharacterRuntimeItemInfoManager::Instance()->CurrentAbilityLevel() < character.characterLevel;
  (canUpgrade ? characterUpgradeButton : selectedMark)->SetActive(true);
}

// The slot category of the base weapon and the character's level decide the access. Index 0 is the
// primary slot, 1 the secondary and 2 the grenade.
void MenuCharacterDetailManager::ItemButtonControl() {
  const MenuCharacterInfo& character = *currentShowCharacter;
  const std::string& weapon = CharacterInfoSystem::Of(character.characterName).characterBaseWeaponName;
  auto access =
      AccessToSlots(CharacterItemManager::Of(weapon).m_itemBaseSlotCategory, character.characterLevel);
  // An unowned character has a level too, from its definition, which could open slots or show
  // level locks. Closed overrides both.
  if (character.isCharacterLock) access.fill(SlotAccess::Closed);

  ShowSlot(access[0], *characterPrimaryItemButton, *characterPrimaryItemLockPanel,
           *characterPrimaryItemLockPanelText);
  ShowSlot(access[1], *characterSecondaryItemButton, *characterSecondaryItemLockPanel,
           *characterSecondaryItemLockPanelText);
  ShowSlot(access[2], *characterGrenadeItemButton, *characterGrenadeItemLockPanel,
           *characterGrenadeItemLockPanelText);
  // The inventory asks for more than the slots above: the character must be current as well as
  // owned.
  characterInventoryItemButton->SetInteractable(!character.isCharacterLock && character.isCurrentCharacter);
}

// MenuCharacterManager listens to this event. It stores and saves the choice, then calls
// ShowDetailCharacter, which picks the action button anew.
void MenuCharacterDetailManager::SelectCharacter() {
  MenuCharacterManager::MenuCharacterUpdateEvent(MenuCharacterUpdateType::SelectCharacter,
                                                 &*currentShowCharacter);
}

// Nothing is paid here. The panel receives the same roster character, so a purchase unlocks the
// very object this screen shows.
void MenuCharacterDetailManager::BuyButton() {
  MenuCharacterManager::Instance()->menuCharacterBuyManager->ShowBuyPanel(currentShowCharacter);
}

// ButtonControl offers this for the current character alone, and only while its ability level is
// below its level.
void MenuCharacterDetailManager::ShowUpgradePanel() {
  const auto menu = MenuCharacterManager::Instance();
  if (!menu) return Log::Error("Manager null!");
  menu->menuCharacterUpgradeManager->ShowUpgradePanel(currentShowCharacter);
}

// The type is passed on unchanged, so its values must be ones that OpenItemUI accepts.
void MenuCharacterDetailManager::OpenSlotPanel(const std::string& type) {
  MenuCharacterManager::Instance()->menuCharacterItemManager->OpenItemUI(type,
                                                                         currentShowCharacter->characterName);
}

// currentShowCharacter keeps its value, but with the panel off Refresh does nothing until a
// character is shown again.
void MenuCharacterDetailManager::BackDetailPanelToMainPanel() {
  characterDetailPanel->SetActive(false);
  MenuCharacterManager::Instance()->menuCharacterItemManager->ResetItem();
}

}  // namespace Korvan
