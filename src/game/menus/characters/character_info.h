#pragma once

#include <string>

#include "engine/core/component.h"
#include "services/device/protected.h"

namespace Korvan {

class Slider;
class Text;

// One character as the menu shows it. It sits on its roster row, and the other screens work on that one.
struct MenuCharacterInfo : Component {
  KORVAN_FIELDS(characterName, characterUIName)

  // Ownership, experience and levels, from the save.
  void Load();
  // The four stats at its ability level and at the top one, as the player sees them.
  void CalculateAbilities();

  std::string characterName, characterUIName;
  Protected<bool> isCharacterLock = true, isCurrentCharacter = false;
  Protected<int> characterLevel = 1, characterAbilityLevel = 1;
  Protected<float> characterExp = 0, characterNextExp = 0;
  Protected<int> characterHealthAbility, characterMaxHealthAbility;
  Protected<int> characterAgileAbility, characterMaxAgileAbility;
  Protected<int> characterDurabilityAbility, characterMaxDurabilityAbility;
  Protected<int> characterShieldAbility, characterMaxShieldAbility;
};

// The bars of a character's four stats.
struct MenuCharacterSliderInfo {
  Ref<Slider> characterHealthSlider, characterDurabilitySlider, characterAgileSlider, characterShieldSlider;
  Ref<Text> characterHealthSliderText, characterDurabilitySliderText, characterAgileSliderText,
      characterShieldSliderText;
  KORVAN_FIELDS(characterHealthSlider, characterDurabilitySlider, characterAgileSlider, characterShieldSlider,
                characterHealthSliderText, characterDurabilitySliderText, characterAgileSliderText,
                characterShieldSliderText)

  // On the scale that all characters share.
  void ShowAmongAll(const MenuCharacterInfo& character) const;
  // On the scale of its own best, and raised by that share.
  void ShowGrowth(const MenuCharacterInfo& character, float gain) const;
};

}  // namespace Korvan
