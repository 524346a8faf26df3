#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/ordered_map.h"
#include "services/device/protected.h"

// The fixed numbers. They live in code, and masked, so that no edit of a file or of memory changes them. `At`
// throws for a key that a table lacks.
namespace Korvan {

template <class Row>
using BalanceTable = const OrderedMap<std::string, Row>;

struct CharacterInformationBaseProperties {
  Protected<float> characterBaseHealth, characterBaseShield;
  // The percentage of damage that is ignored.
  Protected<float> characterBaseDurability;
  // Only shown; the three below are what a match uses.
  Protected<float> characterBaseAgile;
  Protected<float> characterBaseWalkSpeed, characterBaseRunSpeed, characterBaseJumpForce;
};

namespace CharacterInformation {

inline constexpr int kTopLevel = 21;
// By level; index 0 is unused.
using ExperienceSteps = std::array<Protected<float>, kTopLevel + 1>;

extern BalanceTable<CharacterInformationBaseProperties> CharacterBaseInfo;
extern BalanceTable<ExperienceSteps> CharacterLevelInfo;
// The ends of the menus' stat bars.
extern BalanceTable<Protected<int>> MaxUIInfo;

// Of the own character in the current match, or else the last one.
inline float characterDurabilityValue = 1;
inline int characterLevel = 1;
inline bool isOnline = false;
// Sets those three.
void GetCharacterProperties(int level, float durability, bool online);

// The stat rule: each ability level, the first too, compounds 2.3 %.
float Raised(float base, int abilityLevel);
float GetCharacterHealthAbility(std::string_view characterName, int abilityLevel);
float GetCharacterAgileAbility(std::string_view characterName, int abilityLevel);
float GetCharacterDurabilityAbility(std::string_view characterName, int abilityLevel);
float GetCharacterShieldAbility(std::string_view characterName, int abilityLevel);

}  // namespace CharacterInformation

// From experience to level. An empty name is the default character's.
namespace CharacterExtentions {

int getCharacterLevel(float exp, std::string_view chName = {});
float getCharacterNextLevelExp(float exp, std::string_view chName = {});
// Unlike the two above, this one sums the steps.
float GetCharacterCurrentLevelExp(float exp, std::string_view chName = {});
float GetCharacterSliderValueMapping(float oldMin, float oldMax, float newMin, float newMax, float val);

}  // namespace CharacterExtentions

struct ShootableItemMagazineInfo {
  // The rounds of one magazine, and the magazines of a fresh weapon.
  Protected<int> m_ItemBaseMagCapacity, m_ItemBaseMagSizeCapacity;

  int Total() const { return m_ItemBaseMagCapacity * m_ItemBaseMagSizeCapacity; }
  // What doesn't fit into the weapon.
  int Reserve() const { return Total() - m_ItemBaseMagCapacity; }
};
using GrenadeItemMagazineInfo = ShootableItemMagazineInfo;

namespace ItemInformation {

extern BalanceTable<ShootableItemMagazineInfo> shootableItemMagazineInfo;
extern BalanceTable<GrenadeItemMagazineInfo> grenadeItemMagazineInfo;
// In cash, for one weapon's refill during a match.
extern const Protected<int> onlineMagazinePrice;

// From whichever table has the item; zeros for the fists and melee weapons.
ShootableItemMagazineInfo MagazinesOf(std::string_view itemName);

}  // namespace ItemInformation

struct CharacterPrice {
  Protected<int> characterPrice;
  // True is gold.
  Protected<bool> goldOrCash;
  Protected<bool> isFree = false;
  Protected<int> upgradePrice = 500;
  Protected<bool> upgradePriceIsGold = false;
};

namespace CharacterPriceInfo {
extern BalanceTable<CharacterPrice> characterPriceInfo;
}

struct CharacterWeaponPriceInfo {
  Protected<int> weaponPrice;
  Protected<bool> weaponPriceIsGold;
  // In metal parts.
  Protected<int> weaponCraftPrice;
};

}  // namespace Korvan
