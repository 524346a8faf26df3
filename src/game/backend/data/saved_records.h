#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/describe.h"
#include "services/device/protected.h"

// The records of the characters inside the player's save. Their field names are their keys.
namespace Korvan {

enum class CharacterUsableItemType { None, MetalPart, Food, Adrenaline, Medicine, LockPick };
KORVAN_ENUM(CharacterUsableItemType, None, MetalPart, Food, Adrenaline, Medicine, LockPick)

struct CharacterWeaponProperty {
  static void Describe(Type<CharacterWeaponProperty>&) {}
};

// From the slot's name to the item's key.
using CharacterRuntimeWeaponSlotInfo = OrderedMap<std::string, std::string>;
// The keys are the owned weapons; the values stay empty.
using CharacterRuntimeWeaponInfo = OrderedMap<std::string, std::optional<CharacterWeaponProperty>>;

// One owned character.
struct CharacterRuntimeInfo {
  Protected<float> characterRuntimeEXP = 0;
  Protected<int> characterRuntimeAbilityLevel = 1;
  std::optional<std::vector<int>> characteRuntimeWeaponCategory;
  CharacterRuntimeWeaponSlotInfo characterRuntimeWeaponSlotList;
  CharacterRuntimeWeaponInfo characterRuntimeWeaponInfo;
  std::vector<std::string> characterRuntimeWeaponCraftInfo;
  static void Describe(Type<CharacterRuntimeInfo>& type);
};
using CharacterRuntimeInfoDict = OrderedMap<std::string, CharacterRuntimeInfo>;

struct CharacterInfos {
  OrderedMap<std::string, int> characterWeaponAmount;
  CharacterRuntimeInfoDict characterRuntimeInfo;
  // Empty until the menu first chooses one.
  std::string CurrentCharacterName;
};

template <>
struct Codec<CharacterInfos> {
  static void Read(CharacterInfos& infos, const Json& json, Reader& reader);
  static Json Write(const CharacterInfos& infos);
};

// Times are seconds left, or -1 while that countdown isn't running.
struct CharacterEnergyDBInfo {
  Protected<int> energyAmount;
  Protected<float> energyRemainingTime = -1;
  Protected<float> energyUnlimitedTime = -1;
  KORVAN_FIELDS(energyAmount, energyRemainingTime, energyUnlimitedTime)
};
using CharacterEnergyInfoDictionary = OrderedMap<std::string, CharacterEnergyDBInfo>;

}  // namespace Korvan
