/*
 * Declares the component behind the detail screen: one shared character reference and the widgets
 * that are filled from it. ShowDetailCharacter sets that reference and the other methods work on
 * it, so it must run before the button handlers.
 */
#pragma once

#include "game/menus/characters/character_info.h"

namespace Korvan {

class Button;
class Image;
class MenuCharacterEnergyListener;

// All about one character, and what the player can do with it. It listens, so it sits outside its panel.
class MenuCharacterDetailManager : public Component {
 public:
  static void Describe(Type<MenuCharacterDetailManager>& type);

  // Shows the given character in place of the last one and opens the panel if it was closed.
  void ShowDetailCharacter(Ref<MenuCharacterInfo> character);
  // Draws the open screen again.
  void Refresh();

  void SelectCharacter();
  void BuyButton();
  void ShowUpgradePanel();
  void OpenSlotPanel(const std::string& type);
  void BackDetailPanelToMainPanel();

  void Wake() override;

 private:
  void ResetUI();
  void ShowCharacterDetailAbilitySlider();
  void ShowCharacterDetailWeaponSlider(const std::string& weapon);
  void ButtonControl();
  void ItemButtonControl();

  // The roster row's own object, not a copy, so changes made by a purchase or an upgrade show up
  // here. The button handlers use it without a test.
  Ref<MenuCharacterInfo> currentShowCharacter;
  Ref<Object> characterDetailPanel;
  Ref<Text> characterDetailNameText, characterDetailInfoText, characterDetailExpText,
      characterDetailNextExpText, characterDetailLevelText;
  Ref<Slider> characterDetailExpSlider;
  Ref<Image> characterDetailImage;
  // Held by value, which is why character_info.h is included rather than the type declared ahead.
  MenuCharacterSliderInfo characterDetailSliderReference;
  Ref<MenuCharacterEnergyListener> characterEnergyListener;

  // The base weapon.
  Ref<Text> weaponNameText;
  Ref<Image> weaponImage;
  // Describe lists these names with the same spelling, so a rename has to be made in both places.
  Ref<Slider> charaacterDetailDamageSlider, charaacterDetailMagazineCapacitySlider,
      charaacterDetailMagazineCountSlider, charaacterDetailRangeSlider, characterDetailRateOfFireSlider;
  Ref<Text> characterDetailDamageSliderText, characterDetailMagazineCapacitySliderText,
      characterDetailMagazineCountSliderText, characterDetailRangeSliderText,
      characterDetailRateOfFireSliderText;
  Ref<Object> characterDetailMagazineCapacityPanel, characterDetailMagazineCountPanel,
      characterDetailRangePanel;

  // One of these four shows.
  Ref<Object> characterSelectButton, characterBuyButton, characterUpgradeButton, selectedMark;
  // On for a locked character and hidden for an owned one.
  Ref<Object> characterBuyGoldImage, characterBuyCashImage;
  Ref<Text> characterBuyPriceText;

  Ref<Button> characterPrimaryItemButton, characterSecondaryItemButton, characterGrenadeItemButton,
      characterInventoryItemButton;
  // ShowSlot sets each lock together with its button.
  Ref<Object> characterPrimaryItemLockPanel, characterSecondaryItemLockPanel, characterGrenadeItemLockPanel;
  Ref<Text> characterPrimaryItemLockPanelText, characterSecondaryItemLockPanelText,
      characterGrenadeItemLockPanelText;
};

}  // namespace Korvan
