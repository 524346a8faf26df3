#pragma once

#include <string>
#include <vector>

#include "game/character/definitions/kinds.h"
#include "game/shell/serialized_dictionary.h"

// The authored side of the nine characters. A getter named Get... gives the number that the player sees.
namespace Korvan {

enum class CharacterAbilitySpecificType { None, Health, WalkSpeed, RunSpeed, JumpPower, Shield };
KORVAN_ENUM(CharacterAbilitySpecificType, None, Health, WalkSpeed, RunSpeed, JumpPower, Shield)

struct CharacterAbilitySpecificIncAmount {
  CharacterAbilitySpecificType characterAbilitySpecificType{};
  float characterAbilitySpecificIncAmount = 0;
  KORVAN_FIELDS(characterAbilitySpecificType, characterAbilitySpecificIncAmount)

  int GetCharAbilitySpecIncAmount() const;
};

// One ability level.
struct CharacterAbilityBaseInfo {
  // Health on top of the definition's.
  int characterAbilityIncAmount = 0;
  std::vector<CharacterAbilitySpecificIncAmount> characterAbilitySpecificIncAmount;
  KORVAN_FIELDS(characterAbilityIncAmount, characterAbilitySpecificIncAmount)

  int GetCharAbilityIncAmount() const;
};

struct CharacterAbilityInfo {
  float characterHealthAbiliy = 100, characterAgileAbiliy = 100, characterResistanceAbiliy = 100;
  KORVAN_FIELDS(characterHealthAbiliy, characterAgileAbiliy, characterResistanceAbiliy)

  int GetHealthAbility() const;
  int GetAgileAbility() const;
  int GetResistanceAbility() const;
};

struct CharacterInfo {
  bool characterDefault = false;
  // As it is shown: "Alex".
  std::string characterName;
  // Shown while the player doesn't own the character.
  int characterLevel = 1;
  float characterExp = 0;
  int characterAbilityLevel = 1;
  // Of RT::CharacterSprite: the whole figure, and the portrait.
  std::string characterSpriteName, characterProfileName;
  CharacterAbilityInfo characterAbilitiesInfo;
  // A match takes these three from the balance tables instead.
  float characterWalkSpeed = 0.18f, characterRunSpeed = 2, characterJumpPower = 2;
  // In English; show it through Tr.
  std::string characterDescriptions;
  // What a new owner starts with.
  std::string characterBaseWeaponName;
  KORVAN_FIELDS(characterDefault, characterName, characterLevel, characterExp, characterAbilityLevel,
                characterSpriteName, characterProfileName, characterAbilitiesInfo, characterWalkSpeed,
                characterRunSpeed, characterJumpPower, characterDescriptions, characterBaseWeaponName)
};

using CharacterAbilityInfoDict = SerializedDictionary<int, CharacterAbilityBaseInfo>;
using CharacterInfoDict = SerializedDictionary<std::string, CharacterInfo>;

struct CharacterBaseInfo {
  CharacterAbilityInfoDict characterAbilityInfo;
  CharacterInfoDict characterInfo;
  KORVAN_FIELDS(characterAbilityInfo, characterInfo)
};

// The asset "CharacterBaseInfo".
class CharacterInfoSystem : public Asset {
 public:
  static void Describe(Type<CharacterInfoSystem>& type);
  // Loads it on first use and keeps it. Throws DataError when it is missing or broken.
  static const Shared<CharacterInfoSystem>& Instance();
  // Throws for an unknown key.
  static const CharacterInfo& Of(std::string_view character);
  // The definition's health and the level's increment: what a revival or a respawn heals up to.
  static float MaxHealth(std::string_view character, int abilityLevel);

  // Aids to authoring, which the game never runs. This one derives the speeds from the agility, and the
  // increments from the levels.
  void CalculateAbilities();
  void CalculateSpeed(float walkSpeed) const;
  void PercentDecreaseRunSpeed(float percent);

  // From a stored number to a shown one.
  float multiplier = 12.5f;
  CharacterBaseInfo characterBaseInfo;

 private:
  void LogAbilityMeans() const;

  float per = 0.01f;
};

}  // namespace Korvan
