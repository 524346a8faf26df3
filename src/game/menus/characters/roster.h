#pragma once

#include "game/menus/characters/character_info.h"
#include "game/menus/widgets/money.h"

namespace Korvan {

class Image;

// One character's card in the roster.
class MenuCharacterSelectUI : public Component {
 public:
  static void Describe(Type<MenuCharacterSelectUI>& type);

  void LoadCharacter();
  void UpdateSelectedImage();
  void ShowDetailCharacter();

  void OnEnable() override;
  void OnDisable() override;

  Ref<MenuCharacterInfo> menuCharacterInfo;

 private:
  void ShowEnergySlider();
  void UpdateEnergy(const std::string& chName);

  Ref<Text> characterNameText, characterExpText, characterNextExpText, characterLevelText,
      characterEnergySliderText;
  Ref<Slider> characterExpSlider, characterEnergySlider;
  // The portrait, and what takes its place for the current character.
  Ref<Image> characterImage;
  Ref<Object> characterSelectedImage, lockImage;
  // On the lock.
  PriceTag priceTag;
};

// The energy bar of the character that a screen shows.
class MenuCharacterEnergyListener : public Component {
 public:
  static void Describe(Type<MenuCharacterEnergyListener>& type);

  void LoadSlider(const std::string& chName, bool locked);

  void OnEnable() override;
  void OnDisable() override;

 private:
  void UpdateSlider();
  void ChangedEnergy(const std::string& chName);

  std::string characterName;
  Ref<Slider> energySlider;
  Ref<Text> energySliderText;
  bool isLock = true;
};

}  // namespace Korvan
