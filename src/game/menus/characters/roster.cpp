/*
 * Fills a roster card with one character's name, level, experience, price and energy, and keeps
 * the energy bar current both on the card and on a separate listener component. Both components
 * subscribe to energyChanged while enabled; the event carries a character's name, and a bar that
 * shows someone else ignores it. Both draw through the shared ShowEnergy helper. A card needs
 * menuCharacterInfo in place before LoadCharacter or an energy event, while a listener is told its
 * character by LoadSlider.
 */
#include "game/menus/characters/roster.h"

#include "engine/core/number_format.h"
#include "engine/ui/ui.h"
#include "game/character/energy/energy.h"
#include "game/character/saved/saved_characters.h"
#include "game/menus/characters/character_manager.h"
#include "game/menus/characters/character_purchases.h"
#include "game/menus/widgets/bars.h"

namespace Korvan {
namespace {

// Opacity of a locked character's portrait; an unlocked one is drawn at 1.
constexpr float kLockedAlpha = 0.4f;

// A character that is for sale shows the full bar that it comes with.
void ShowEnergy(const Bar& bar, const std::string& character, bool locked) {
  const int max = CharacterEnergyInfoSystem::MaxEnergy(character);
  // The saved energy is read only for an unlocked character. With a maximum of 20 and 7 left the
  // label reads "7/20"; locked, the same character reads "20/20".
  const int amount =
      locked ? max : CharacterEnergyTestManager::Instance()->DBInfo(character).energyAmount.Get();
  bar.Show(static_cast<float>(amount), max, fmt::format("{}/{}", amount, max));
}

}  // namespace

void MenuCharacterSelectUI::Describe(Type<MenuCharacterSelectUI>& type) {
  using Self = MenuCharacterSelectUI;
  KORVAN_FIELD_LIST(type, menuCharacterInfo, characterNameText, characterExpText, characterNextExpText,
                    characterLevelText, characterEnergySliderText, characterExpSlider, characterEnergySlider,
                    characterImage, characterSelectedImage, lockImage, priceTag)
  type.Operation("ShowDetailCharacter", &Self::ShowDetailCharacter);
}

void MenuCharacterSelectUI::OnEnable() {
  CharacterEnergyTestManager::energyChanged.Add(this, &MenuCharacterSelectUI::UpdateEnergy);
}

void MenuCharacterSelectUI::OnDisable() { CharacterEnergyTestManager::energyChanged.Remove(this); }

void MenuCharacterSelectUI::LoadCharacter() {
  MenuCharacterInfo& character = *menuCharacterInfo;
  // Loaded first, because everything below reads its values from this object.
  character.Load();
  UpdateSelectedImage();
  ShowEnergySlider();
  priceTag.Show(MenuCharacterBuyManager::PriceOf(character));
  characterNameText->SetText(character.characterUIName);
  characterLevelText->SetText(ToText(character.characterLevel.Get()));
  ExperienceBar{characterExpSlider, characterExpText, characterNextExpText}.Show(character.characterName,
                                                                                 character.characterExp);
}

void MenuCharacterSelectUI::UpdateSelectedImage() {
  MenuCharacterInfo& character = *menuCharacterInfo;
  // The result is written back to the info object, not only used here. When the selection moves,
  // both the old and the new card must run this again, since a card compares only its own
  // character.
  character.isCurrentCharacter =
      character.characterName == CharacterRuntimeItemInfoManager::Instance()->CurrentKey();
  characterImage->SetAlpha(character.isCharacterLock ? kLockedAlpha : 1);
  // The portrait and the selected image exclude each other; the lock is shown independently of
  // both.
  characterImage->Self().SetActive(!character.isCurrentCharacter);
  characterSelectedImage->SetActive(character.isCurrentCharacter);
  lockImage->SetActive(character.isCharacterLock);
}

void MenuCharacterSelectUI::ShowDetailCharacter() {
  MenuCharacterManager::ShowDetailCharacterEvent(menuCharacterInfo);
}

void MenuCharacterSelectUI::ShowEnergySlider() {
  ShowEnergy({characterEnergySlider, characterEnergySliderText}, menuCharacterInfo->characterName,
             menuCharacterInfo->isCharacterLock);
}

void MenuCharacterSelectUI::UpdateEnergy(const std::string& chName) {
  if (chName == menuCharacterInfo->characterName) ShowEnergySlider();
}

void MenuCharacterEnergyListener::Describe(Type<MenuCharacterEnergyListener>& type) {
  using Self = MenuCharacterEnergyListener;
  KORVAN_FIELD_LIST(type, energySlider, energySliderText)
}

void MenuCharacterEnergyListener::OnEnable() {
  CharacterEnergyTestManager::energyChanged.Add(this, &MenuCharacterEnergyListener::ChangedEnergy);
}

void MenuCharacterEnergyListener::OnDisable() { CharacterEnergyTestManager::energyChanged.Remove(this); }

void MenuCharacterEnergyListener::LoadSlider(const std::string& chName, bool locked) {
  // Both values are kept because later energy events redraw from them. An event brings only a
  // name, so a changed lock state needs another LoadSlider call.
  characterName = chName;
  isLock = locked;
  UpdateSlider();
}

void MenuCharacterEnergyListener::UpdateSlider() {
  ShowEnergy({energySlider, energySliderText}, characterName, isLock);
}

void MenuCharacterEnergyListener::ChangedEnergy(const std::string& chName) {
  if (chName == characterName) UpdateSlider();
}

}  // namespace Korvan
