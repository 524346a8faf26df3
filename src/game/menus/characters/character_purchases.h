#pragma once

#include "game/menus/characters/character_info.h"
#include "game/menus/widgets/money.h"

// Both panels stay open when the money runs short, so that the player comes back to them from the store.
namespace Korvan {

// Asks whether to buy a character, which then becomes the current one.
class MenuCharacterBuyManager : public Component {
 public:
  static void Describe(Type<MenuCharacterBuyManager>& type);
  static Price PriceOf(const MenuCharacterInfo& character);

  void ShowBuyPanel(Ref<MenuCharacterInfo> ch);
  void BuyButtonInPanel() { BuyCharacter(); }
  // Withdraws the question if it is about that character.
  void StopOffering(const std::string& characterName);

 private:
  void BuyCharacter();

  Ref<Object> buyPanel;
  Ref<Image> buyCharacterImage;
  Ref<Text> buyCharacterNameText, buyCharacterDescriptionText;
  PriceTag priceTag;
  Ref<MenuCharacterInfo> characterInfo;
};

// Shows what the next ability level brings, and sells it.
class MenuCharacterUpgradeManager : public Component {
 public:
  static void Describe(Type<MenuCharacterUpgradeManager>& type);

  void ShowUpgradePanel(Ref<MenuCharacterInfo> currentCharacter);
  void UpgradeCharacter();

 private:
  Price UpgradePrice() const;
  void LoadCurrentLevelSlider() const;
  void LoadNextLevelSlider() const;

  Ref<Object> menuCharacterUpgradePanel;
  MenuCharacterSliderInfo characterCurrentLevelSliderInfo, characterNextLevelSliderInfo;
  PriceTag priceTag;
  Ref<MenuCharacterInfo> current;
};

}  // namespace Korvan
