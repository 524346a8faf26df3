/*
 * Turns the save and the game's definitions into the numbers that the character screens show, and
 * draws the four stats. Load must come before CalculateAbilities, which needs the ability level,
 * and that before either Show method. The kStats table ties each stat to its formula, its fields
 * and its bar, so the methods share one loop.
 */
#include "game/menus/characters/character_info.h"

#include "game/character/definitions/balance.h"
#include "game/character/definitions/characters.h"
#include "game/character/saved/saved_characters.h"
#include "game/menus/widgets/bars.h"

namespace Korvan {
namespace {

using Info = MenuCharacterInfo;
using Sliders = MenuCharacterSliderInfo;

// The pointers to members name a field without an object; the object is supplied at the call.
struct Stat {
  const char* name;
  float (*atLevel)(std::string_view character, int abilityLevel);
  Protected<int> Info::* value;
  Protected<int> Info::* best;
  Ref<Slider> Sliders::* slider;
  Ref<Text> Sliders::* text;

  Bar BarIn(const Sliders& bars) const { return {bars.*slider, bars.*text}; }
};

// The name is also the key into MaxUIInfo, so it must match an entry there.
constexpr Stat kStats[] = {
    {"Health", CharacterInformation::GetCharacterHealthAbility, &Info::characterHealthAbility,
     &Info::characterMaxHealthAbility, &Sliders::characterHealthSlider, &Sliders::characterHealthSliderText},
    {"Durability", CharacterInformation::GetCharacterDurabilityAbility, &Info::characterDurabilityAbility,
     &Info::characterMaxDurabilityAbility, &Sliders::characterDurabilitySlider,
     &Sliders::characterDurabilitySliderText},
    {"Agile", CharacterInformation::GetCharacterAgileAbility, &Info::characterAgileAbility,
     &Info::characterMaxAgileAbility, &Sliders::characterAgileSlider, &Sliders::characterAgileSliderText},
    {"Shield", CharacterInformation::GetCharacterShieldAbility, &Info::characterShieldAbility,
     &Info::characterMaxShieldAbility, &Sliders::characterShieldSlider, &Sliders::characterShieldSliderText},
};

}  // namespace

// Having a record in the save is what makes a character owned.
void MenuCharacterInfo::Load() {
  const auto& owned = CharacterRuntimeItemInfoManager::Instance()->characterInfos.characterRuntimeInfo;
  const CharacterRuntimeInfo* record = owned.Find(characterName);
  isCharacterLock = record == nullptr;
  if (record) {
    characterAbilityLevel = record->characterRuntimeAbilityLevel;
    characterExp = record->characterRuntimeEXP;
    // The level is not read from the record but follows from the experience, which must be
    // assigned first.
    characterLevel = CharacterExtentions::getCharacterLevel(characterExp, characterName);
  } else {
    const CharacterInfo& definition = CharacterInfoSystem::Of(characterName);
    characterExp = definition.characterExp;
    characterLevel = definition.characterLevel;
  }
  // An unowned character is asked about with 0 experience, whatever its definition holds.
  characterNextExp =
      CharacterExtentions::getCharacterNextLevelExp(record ? characterExp.Get() : 0, characterName);
}

// Both values get the same multiplier and rounding, so they can be compared on one bar.
void MenuCharacterInfo::CalculateAbilities() {
  const float multiplier = CharacterInfoSystem::Instance()->multiplier;
  for (const Stat& stat : kStats) {
    this->*stat.value = RoundToInt(stat.atLevel(characterName, characterAbilityLevel) * multiplier);
    this->*stat.best = RoundToInt(stat.atLevel(characterName, CharacterInformation::kTopLevel) * multiplier);
  }
}

void MenuCharacterSliderInfo::ShowAmongAll(const MenuCharacterInfo& character) const {
  for (const Stat& stat : kStats) {
    stat.BarIn(*this).Show(character.*stat.value, CharacterInformation::MaxUIInfo.At(stat.name));
  }
}

// The cast drops the fraction: a value of 200 with a gain of 0.023 gives 204.6 and shows 204. A
// gain of 0 shows the value itself.
void MenuCharacterSliderInfo::ShowGrowth(const MenuCharacterInfo& character, float gain) const {
  for (const Stat& stat : kStats) {
    const auto value = static_cast<float>(character.*stat.value);
    stat.BarIn(*this).Show(static_cast<int>(value + value * gain), character.*stat.best);
  }
}

}  // namespace Korvan
