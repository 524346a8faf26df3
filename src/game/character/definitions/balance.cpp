/*
 * Holds the fixed numbers as constant tables keyed by character or item name, and the rules that
 * read them. The ability getters compound a base stat through Raised, while the experience
 * functions walk one list of steps, either as thresholds or as lengths to add up. In the base
 * table the speeds keep a fixed ratio to agility: walking is 0.004 a point, so 56 gives 0.224. No
 * code here derives them, so a changed agility needs changed speeds beside it.
 */
#include "game/character/definitions/balance.h"

#include "engine/core/log.h"
#include "game/character/definitions/kinds.h"

namespace Korvan {
namespace CharacterInformation {

// clang-format off
BalanceTable<CharacterInformationBaseProperties> CharacterBaseInfo{
    //                  health shield dur. agile  walk    run        jump
    {"Character_Alex",     {100, 20,  6, 56, 0.224f, 0.960008f, 0.207984f}},
    {"Character_Alice",    { 80, 35, 11, 55, 0.22f,  0.942865f, 0.20427f}},
    {"Character_Gabriel",  { 95, 27, 29, 41, 0.164f, 0.702863f, 0.152274f}},
    {"Character_Lily",     {153,  9,  9, 48, 0.192f, 0.822864f, 0.178272f}},
    {"Character_Max",      {120, 29, 14, 45, 0.18f,  0.771435f, 0.16713f}},
    {"Character_Michelle", { 92,  8,  7, 63, 0.252f, 1.080009f, 0.233982f}},
    {"Character_Mike",     { 90, 16, 30, 43, 0.172f, 0.737149f, 0.159702f}},
    {"Character_Rick",     { 83, 10, 15, 59, 0.236f, 1.011437f, 0.219126f}},
    {"Character_Rico",     { 65, 20,  5, 69, 0.276f, 1.182867f, 0.256266f}},
};

// Gives every character the same steps, under the keys of CharacterBaseInfo. That table must stay
// above this one, because objects of one source file are initialised in order and this reads it at
// startup.
BalanceTable<ExperienceSteps> CharacterLevelInfo = [] {
  const ExperienceSteps steps{
      0, 0, 800, 1160, 1682, 2439.9f, 3536.405f, 5127.787f, 7435.2915f, 10781.173f, 14554.583f, 19648.688f,
      26525.729f, 35809.73f, 48343.14f, 65263.24f, 81579.05f, 97894.86f, 117473.83f, 140968.6f, 169162.31f,
      202994.77f};
  OrderedMap<std::string, ExperienceSteps> table;
  for (const auto& [key, stats] : CharacterBaseInfo) table.Append(key, steps);
  return table;
}();
// clang-format on

BalanceTable<Protected<int>> MaxUIInfo{
    {"Health", 3125}, {"Durability", 750}, {"Agile", 625},
    {"Shield", 1500}, {"Damage", 1875},    {"RateOfFire", 250},
};

void GetCharacterProperties(int level, float durability, bool online) {
  characterLevel = level;
  characterDurabilityValue = durability;
  isOnline = online;
}

// A level of zero or less returns the base untouched. 100 becomes 102.3 at level 1 and about
// 104.65 at level 2. The finite check ends the loop once a huge level has overflowed the value.
float Raised(float base, int abilityLevel) {
  // Step by step, since the numbers on screen depend on each rounding.
  for (int level = 0; level < abilityLevel && std::isfinite(base); ++level) base += base * 2.3f / 100;
  return base;
}

float GetCharacterHealthAbility(std::string_view characterName, int abilityLevel) {
  const float base = CharacterBaseInfo.At(characterName).characterBaseHealth;
  const float health = Raised(base, abilityLevel);
  Log::Info("BaseHealth {}", base);
  Log::Info("CurrentHealth {}", health);
  return health;
}

float GetCharacterAgileAbility(std::string_view characterName, int abilityLevel) {
  return Raised(CharacterBaseInfo.At(characterName).characterBaseAgile, abilityLevel);
}

float GetCharacterDurabilityAbility(std::string_view characterName, int abilityLevel) {
  return Raised(CharacterBaseInfo.At(characterName).characterBaseDurability, abilityLevel);
}

float GetCharacterShieldAbility(std::string_view characterName, int abilityLevel) {
  return Raised(CharacterBaseInfo.At(characterName).characterBaseShield, abilityLevel);
}

}  // namespace CharacterInformation

namespace CharacterExtentions {
namespace {

using CharacterInformation::kTopLevel;

const CharacterInformation::ExperienceSteps& StepsOf(std::string_view name) {
  return CharacterInformation::CharacterLevelInfo.At(name.empty() ? kDefaultCharacter : name);
}

}  // namespace

// Reads the steps as total experience: 1000 passes 0 and 800 but not 1160, which gives level 2.
// Negative experience gives 0. The test against kTopLevel comes first, so the index never leaves
// the array.
int getCharacterLevel(float exp, std::string_view chName) {
  const auto& steps = StepsOf(chName);
  int level = 0;
  while (level < kTopLevel && exp >= steps[level + 1]) ++level;
  return level;
}

// At the top level the index stays at 21, so the result is that level's own threshold.
float getCharacterNextLevelExp(float exp, std::string_view chName) {
  return StepsOf(chName)[std::min(getCharacterLevel(exp, chName) + 1, kTopLevel)];
}

// Takes each step as the length of a level, without its fraction, and returns the highest running
// sum that exp has reached. For 2000 the sums run 800, 1960, 3642, so the result is 1960.
float GetCharacterCurrentLevelExp(float exp, std::string_view chName) {
  float start = 0;
  for (const float step : StepsOf(chName)) {
    const float next = start + std::trunc(step);
    if (exp < next) break;
    start = next;
  }
  return start;
}

// Linear: 980 between 800 and 1160 becomes 0.5 between 0 and 1. Nothing is clamped, and the old
// ends must differ because their distance is the divisor.
float GetCharacterSliderValueMapping(float oldMin, float oldMax, float newMin, float newMax, float val) {
  return (newMax - newMin) * (val - oldMin) / (oldMax - oldMin) + newMin;
}

}  // namespace CharacterExtentions

namespace ItemInformation {

// A row of {35, 3} makes 105 rounds in all, 70 of them in reserve.
BalanceTable<ShootableItemMagazineInfo> shootableItemMagazineInfo{
    {"RuntimeAssaultRifle_01", {35, 3}},  {"RuntimeAssaultRifle_02", {30, 3}},
    {"RuntimeAssaultRifle_03", {35, 3}},  {"RuntimeHybrid_01", {15, 3}},
    {"RuntimeHybrid_02", {25, 3}},        {"RuntimeHybrid_03", {6, 5}},
    {"RuntimeMachineGun_02", {60, 3}},    {"RuntimePistol_01", {24, 4}},
    {"RuntimeRevolver_01", {6, 5}},       {"RuntimeRevolver_02", {6, 5}},
    {"RuntimeRocketLauncher_01", {1, 3}}, {"RuntimeShotgun_01", {3, 8}},
    {"RuntimeSniperRifle_01", {5, 3}},    {"RuntimeSubMGun_01", {40, 3}},
    {"RuntimeSubMGun_02", {25, 4}},       {"RuntimeSubMGun_03", {30, 4}},
};

BalanceTable<GrenadeItemMagazineInfo> grenadeItemMagazineInfo{
    {"RuntimeGrenade_01", {1, 3}},
    {"RuntimeBombPropane_01", {1, 3}},
};

const Protected<int> onlineMagazinePrice = 150;

// One loop can search both tables because their row types are the same type under two names.
ShootableItemMagazineInfo MagazinesOf(std::string_view itemName) {
  for (const auto* table : {&shootableItemMagazineInfo, &grenadeItemMagazineInfo}) {
    if (const auto* magazines = table->Find(itemName)) return *magazines;
  }
  return {};
}

}  // namespace ItemInformation

namespace CharacterPriceInfo {

constexpr bool kGold = true, kCash = false;

BalanceTable<CharacterPrice> characterPriceInfo{
    {"Character_Alex", {.characterPrice = 0, .goldOrCash = kGold, .isFree = true}},
    {"Character_Alice", {7000, kCash}},
    {"Character_Gabriel", {5250, kCash}},
    {"Character_Lily", {1300, kGold}},
    {"Character_Max", {1500, kGold}},
    {"Character_Michelle", {1700, kGold}},
    {"Character_Mike", {6000, kCash}},
    {"Character_Rick", {1700, kGold}},
    {"Character_Rico", {5250, kCash}},
};

}  // namespace CharacterPriceInfo
}  // namespace Korvan
