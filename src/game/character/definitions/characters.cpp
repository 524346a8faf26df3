/*
 * Reads the authored character asset, which stays loaded after its first use, and turns its stored
 * numbers into shown ones through the asset's multiplier. MaxHealth joins a character's own health
 * with the increment of its ability level. The authoring aids at the end work on the object they
 * are called on: some rewrite its speeds and increments in place, the others only log.
 */
#include "game/character/definitions/characters.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/character/definitions/balance.h"
#include "game/character/definitions/kept_asset.h"

namespace Korvan {
namespace {

// What one point of agility is worth.
constexpr float kWalkGain = 0.001353f, kRunGain = 0.015f, kJumpGain = 0.000835f;
constexpr float kUsualAgility = 56;
constexpr int kHealthPerLevel = 7;

// With the default multiplier of 12.5, a stored 56 is shown as 700.
int Shown(float value) { return RoundToInt(value * CharacterInfoSystem::Instance()->multiplier); }

void SetIncrement(CharacterAbilityBaseInfo& level, CharacterAbilitySpecificType kind, float amount) {
  auto& increments = level.characterAbilitySpecificIncAmount;
  // Replaces the entry of that kind or appends one, so running CalculateAbilities again leaves no
  // duplicates, and entries of other kinds stay as they are.
  const auto found =
      std::ranges::find(increments, kind, &CharacterAbilitySpecificIncAmount::characterAbilitySpecificType);
  (found == increments.end() ? increments.emplace_back() : *found) = {kind, amount};
}

}  // namespace

int CharacterAbilitySpecificIncAmount::GetCharAbilitySpecIncAmount() const {
  return Shown(characterAbilitySpecificIncAmount);
}
int CharacterAbilityBaseInfo::GetCharAbilityIncAmount() const { return Shown(characterAbilityIncAmount); }
int CharacterAbilityInfo::GetHealthAbility() const { return Shown(characterHealthAbiliy); }
int CharacterAbilityInfo::GetAgileAbility() const { return Shown(characterAgileAbiliy); }
int CharacterAbilityInfo::GetResistanceAbility() const { return Shown(characterResistanceAbiliy); }

void CharacterInfoSystem::Describe(Type<CharacterInfoSystem>& type) {
  using Self = CharacterInfoSystem;
  KORVAN_FIELD_LIST(type, multiplier, characterBaseInfo, per)
}

const Shared<CharacterInfoSystem>& CharacterInfoSystem::Instance() {
  return KeptAsset<CharacterInfoSystem>::Load("CharacterBaseInfo");
}

const CharacterInfo& CharacterInfoSystem::Of(std::string_view character) {
  return Instance()->characterBaseInfo.characterInfo.At(character);
}

float CharacterInfoSystem::MaxHealth(std::string_view character, int abilityLevel) {
  // Levels outside 1 to 21 count as the nearest end. The asset needs an entry for each level in
  // that range, since At is asked for it directly.
  const int level = std::clamp(abilityLevel, 1, CharacterInformation::kTopLevel);
  return Of(character).characterAbilitiesInfo.characterHealthAbiliy +
         Instance()->characterBaseInfo.characterAbilityInfo.At(level).characterAbilityIncAmount;
}

void CharacterInfoSystem::CalculateAbilities() {
  for (auto& [key, character] : characterBaseInfo.characterInfo) {
    // Agility 56 gives exactly the base speeds. With 66 the ten extra points make walking 0.19353,
    // running 2.15 and jumping 0.22835.
    const float points = character.characterAbilitiesInfo.characterAgileAbiliy - kUsualAgility;
    character.characterWalkSpeed = 0.18f + points * kWalkGain;
    character.characterRunSpeed = 2 + points * kRunGain;
    character.characterJumpPower = 0.22f + points * kJumpGain;
  }
  LogAbilityMeans();

  int increment = 0;
  for (auto& [number, level] : characterBaseInfo.characterAbilityInfo) {
    // A running total in the dictionary's order, so the levels must be listed in ascending order
    // without gaps: level 2 gets 7, level 3 gets 14.
    level.characterAbilityIncAmount = number > 1 ? increment += kHealthPerLevel : 0;
    SetIncrement(level, CharacterAbilitySpecificType::WalkSpeed, kWalkGain);
    SetIncrement(level, CharacterAbilitySpecificType::RunSpeed, kRunGain);
    SetIncrement(level, CharacterAbilitySpecificType::JumpPower, kJumpGain);
  }
}

void CharacterInfoSystem::LogAbilityMeans() const {
  int sum = 0, agility = 0;
  for (const auto& [key, character] : characterBaseInfo.characterInfo) {
    const auto [health, agile, resistance] = character.characterAbilitiesInfo;
    sum += static_cast<int>(health) + static_cast<int>(agile) + static_cast<int>(resistance);
    agility += static_cast<int>(agile);
  }
  // The divisors are fixed for nine characters with three abilities each, so a change in the
  // number of characters needs both changed.
  Log::Info("Mean ability {}, mean agility {}", sum / 27, agility / 9);

  float percent = 2;
  for (int line = 0; line < 20; ++line) {
    Log::Info("Yüzde {} yeni değer {}", percent, RoundToInt(percent * 52 / 100 + 52));
    percent += 1.6f * line;
  }
}

void CharacterInfoSystem::CalculateSpeed(float walkSpeed) const {
  for (const int units : {131, 132}) Log::Info("Yüzde {} Sonuç {}", per, walkSpeed + per * units);
  const float last = walkSpeed + per * 132;
  Log::Error("Başlangıç hızı : {} Son hız {} Aradaki fark {}", walkSpeed, last, last - walkSpeed);
  Log::Error("20. Leveldeki hız artışı(Toplam 133 birim arttı.) {}", 0.17955f);
}

// Repeated calls compound: 10 percent takes a speed of 2 to 1.8, then to 1.62.
void CharacterInfoSystem::PercentDecreaseRunSpeed(float percent) {
  for (auto& [key, character] : characterBaseInfo.characterInfo) {
    character.characterRunSpeed -= character.characterRunSpeed * percent / 100;
  }
}

}  // namespace Korvan
