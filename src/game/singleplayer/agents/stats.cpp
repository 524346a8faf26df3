#include "game/singleplayer/agents/stats.h"

#include <algorithm>

#include "engine/render/texture.h"

namespace Korvan {

void Faction::Describe(Type<Faction>& type) {
  using Self = Faction;
  KORVAN_FIELD_LIST(type, name, description, artwork, color, relationships)
}

namespace Drellmoor {

CharacterStats::CharacterStats(float statsMultiplier, int statLevelUpIncrease, int strength, int intelligence,
                               int faith, float movementSpeed)
    : statsMultiplier(statsMultiplier > 0 ? statsMultiplier : 1.75f),
      statLevelUpIncrease(statLevelUpIncrease > 0 ? statLevelUpIncrease : 5),
      strength(strength),
      intelligence(intelligence),
      faith(faith),
      maxHitPoints(static_cast<float>(strength * intelligence * faith)),
      movementSpeed(movementSpeed),
      attackDamage(this->statsMultiplier * static_cast<float>(strength + intelligence + faith)) {}

void CharacterStats::LevelUp() {
  ++level;
  for (int* attribute : {&strength, &intelligence, &faith}) *attribute += statLevelUpIncrease;
}

namespace AI {

float CharacterStat::Value() const {
  float value = baseValue;
  // Neighbouring additive percentages are summed and applied once.
  float percent = 0;
  for (const StatModifier& modifier : statModifiers) {
    if (modifier.type == StatModType::PercentAdd) {
      percent += modifier.value;
      continue;
    }
    value *= 1 + std::exchange(percent, 0);
    value = modifier.type == StatModType::Flat ? value + modifier.value : value * (1 + modifier.value);
  }
  value *= 1 + percent;
  return static_cast<float>(std::nearbyint(value * 1e4) / 1e4);
}

void CharacterStat::AddModifier(const StatModifier& modifier) {
  statModifiers.insert(std::ranges::upper_bound(statModifiers, modifier.order, {}, &StatModifier::order),
                       modifier);
}

bool CharacterStat::RemoveModifier(const StatModifier& modifier) {
  const auto found = std::ranges::find(statModifiers, modifier);
  if (found == statModifiers.end()) return false;
  statModifiers.erase(found);
  return true;
}

bool CharacterStat::RemoveAllModifiersFromSource(const void* source) {
  return std::erase_if(statModifiers, [&](const StatModifier& given) { return given.source == source; }) > 0;
}

}  // namespace AI
}  // namespace Drellmoor
}  // namespace Korvan
