/*
 * Sells characters and ability levels. Each panel remembers the character it was opened for, shows
 * the price, and on confirmation takes the payment before it touches the save. The result is
 * announced through MenuCharacterUpdateEvent, and MenuCharacterManager redraws the screens from
 * there. A failed payment changes no record and raises no event.
 */
#include "game/menus/characters/character_purchases.h"

#include "engine/ui/ui.h"
#include "game/character/definitions/balance.h"
#include "game/character/definitions/characters.h"
#include "game/character/saved/saved_characters.h"
#include "game/menus/characters/character_manager.h"
#include "game/menus/widgets/pictures.h"
#include "game/shell/language/translate.h"

namespace Korvan {
namespace {

// Applied to the rounded stat, so the preview can be 1 off.
constexpr float kGainPerLevel = 0.023f;

}  // namespace

void MenuCharacterBuyManager::Describe(Type<MenuCharacterBuyManager>& type) {
  using Self = MenuCharacterBuyManager;
  KORVAN_FIELD_LIST(type, buyPanel, buyCharacterImage, buyCharacterNameText, buyCharacterDescriptionText,
                    priceTag)
  type.Operation("BuyButtonInPanel", &Self::BuyButtonInPanel);
}

// The detail screen, this panel and the payment all take the price from here, so what is shown is
// what is charged.
Price MenuCharacterBuyManager::PriceOf(const MenuCharacterInfo& character) {
  const CharacterPrice& row = CharacterPriceInfo::characterPriceInfo.At(character.characterName);
  return Price::InMoney(row.characterPrice, row.goldOrCash);
}

void MenuCharacterBuyManager::ShowBuyPanel(Ref<MenuCharacterInfo> ch) {
  characterInfo = ch;
  buyCharacterImage->SetSprite(CharacterPicture(ch->characterName));
  buyCharacterNameText->SetText(ch->characterUIName);
  buyCharacterDescriptionText->SetText(Tr(CharacterInfoSystem::Of(ch->characterName).characterDescriptions));
  priceTag.Show(PriceOf(*ch));
  buyPanel->SetActive(true);
}

// characterInfo is unset until the panel is first shown, hence the test. A question about another
// character stays open.
void MenuCharacterBuyManager::StopOffering(const std::string& characterName) {
  if (characterInfo && characterInfo->characterName == characterName) buyPanel->SetActive(false);
}

void MenuCharacterBuyManager::BuyCharacter() {
  if (!PriceOf(*characterInfo).PayOrOfferStore()) return Log::Error("Yeterli para yok!");

  // The record and the current name must be in place before the event, because its listener saves
  // and shows this character as the current one without setting the name itself.
  MenuCharacterManager::AddCharacterToRuntimeDatabase(characterInfo->characterName);
  MenuCharacterManager::MenuCharacterUpdateEvent(MenuCharacterUpdateType::BuyCharacter, &*characterInfo);
  buyPanel->SetActive(false);
  Log::Info("Karakter satın alındı.");
}

void MenuCharacterUpgradeManager::Describe(Type<MenuCharacterUpgradeManager>& type) {
  using Self = MenuCharacterUpgradeManager;
  KORVAN_FIELD_LIST(type, menuCharacterUpgradePanel, characterCurrentLevelSliderInfo,
                    characterNextLevelSliderInfo, priceTag)
  type.Operation("UpgradeCharacter", &Self::UpgradeCharacter);
}

// The price depends on the character alone, so each of its upgrades costs the same.
Price MenuCharacterUpgradeManager::UpgradePrice() const {
  const CharacterPrice& row = CharacterPriceInfo::characterPriceInfo.At(current->characterName);
  return Price::InMoney(row.upgradePrice, row.upgradePriceIsGold);
}

// The stats must have been calculated already, as the sliders use the stored values. The detail
// screen does so before it offers the upgrade.
void MenuCharacterUpgradeManager::ShowUpgradePanel(Ref<MenuCharacterInfo> currentCharacter) {
  current = currentCharacter;
  LoadCurrentLevelSlider();
  LoadNextLevelSlider();
  priceTag.Show(UpgradePrice());
  menuCharacterUpgradePanel->SetActive(true);
}

// A gain of 0 draws today's values on the same scale as the preview, so the two sets can be
// compared.
void MenuCharacterUpgradeManager::LoadCurrentLevelSlider() const {
  characterCurrentLevelSliderInfo.ShowGrowth(*current, 0);
}

// With 0.023, a stat of 1000 is previewed as 1023.
void MenuCharacterUpgradeManager::LoadNextLevelSlider() const {
  characterNextLevelSliderInfo.ShowGrowth(*current, kGainPerLevel);
}

void MenuCharacterUpgradeManager::UpgradeCharacter() {
  const auto& saved = CharacterRuntimeItemInfoManager::Instance();
  // A reference into the saved data, so the increment below changes the record itself.
  CharacterRuntimeInfo& record = saved->characterInfos.characterRuntimeInfo.At(current->characterName);
  if (!UpgradePrice().PayOrOfferStore()) return Log::Error("Yükseltme için yeterli para yok!");

  ++record.characterRuntimeAbilityLevel;
  // Saved before the event, whose listener loads the row again and finds the new level.
  saved->SaveDictionaryToDatabase();
  MenuCharacterManager::MenuCharacterUpdateEvent(MenuCharacterUpdateType::UpgradeCharacter, &*current);
  menuCharacterUpgradePanel->SetActive(false);
}

}  // namespace Korvan
