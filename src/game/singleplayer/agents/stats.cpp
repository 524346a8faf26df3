/*
 * Computes the numbers of a character in two ways. CharacterStats derives hit points and damage
 * once, when it is made. CharacterStat keeps a base value and a sorted list of modifiers, and
 * works out the result only when Value is asked for after a change.
 */
#include "game/singleplayer/agents/stats.h"

#include <algorithm>

#include "engine/render/texture.h"

namespace Korvan {

void Faction::Describe(Type<Faction>& type) {
  using Self = Faction;
  KORVAN_FIELD_LIST(type, name, description, artwork, color, relationships)
}

namespace Drellmoor {

// A multiplier or increase that is not above 0 falls back to 1.75 or 5. Damage reads the stored
// multiplier, so that member must be declared first: attributes 2, 3, 4 and a multiplier of 0 give
// 24 hit points and 15.75 damage.
CharacterStats::CharacterStats(float statsMultiplier, int statLevelUpIncrease, int strength, int intelligence,
                               int faith, float movementSpeed)
    : StatsMultiplier(statsMultiplier > 0 ? statsMultiplier : 1.75f),
      StatsLevelUpIncrease(statLevelUpIncrease > 0 ? statLevelUpIncrease : 5),
      MovementSpeed(movementSpeed),
      strength(strength),
      intelligence(intelligence),
      faith(faith),
      maxHitPoints(static_cast<float>(strength * intelligence * faith)),
      attackDamage(StatsMultiplier * static_cast<float>(strength + intelligence + faith)) {}

void CharacterStats::LevelUp() {
  ++level;
  for (int* attribute : {&strength, &intelligence, &faith}) *attribute += StatsLevelUpIncrease;
}

namespace AI {

float CharacterStat::Value() const {
  // The flag tells of changed modifiers; the comparison catches direct writes to the public
  // baseValue.
  if (std::exchange(isDirty, false) || baseValue != lastBaseValue) _value = CalculateFinalValue();
  lastBaseValue = baseValue;
  return _value;
}

// A base of 10 with Flat 5, PercentAdd 0.1 and 0.2, and PercentMult 0.5 goes 15, 19.5, 29.25.
float CharacterStat::CalculateFinalValue() const {
  float value = baseValue;
  // Neighbouring additive percentages are summed and applied once.
  float percent = 0;
  for (const StatModifier& modifier : statModifiers) {
    if (modifier.type == StatModType::PercentAdd) {
      percent += modifier.value;
      continue;
    }
    // Applies the sum gathered so far before any other type. A custom order that puts one between
    // two additive percentages therefore splits their sum.
    value *= 1 + std::exchange(percent, 0);
    value = modifier.type == StatModType::Flat ? value + modifier.value : value * (1 + modifier.value);
  }
  value *= 1 + percent;
  return static_cast<float>(std::nearbyint(value * 1e4) / 1e4);
}

// Among equal orders the new one goes last, so they apply in the order they were added.
void CharacterStat::AddModifier(const StatModifier& modifier) {
  isDirty = true;
  statModifiers.insert(std::ranges::upper_bound(statModifiers, modifier.order, {}, &StatModifier::order),
                       modifier);
}

bool CharacterStat::RemoveModifier(const StatModifier& modifier) {
  // All four fields must match, and only the first such modifier goes.
  const auto found = std::ranges::find(statModifiers, modifier);
  if (found == statModifiers.end()) return false;
  statModifiers.erase(found);
  isDirty = true;
  return true;
}

// A null source removes the modifiers that were given without one.
bool CharacterStat::RemoveAllModifiersFromSource(const void* source) {
  const bool removed =
      std::erase_if(statModifiers, [&](const StatModifier& given) { return given.source == source; }) > 0;
  // Adds to the flag instead of replacing it, so an earlier change still waiting for Value is not
  // lost.
  isDirty |= removed;
  return removed;
}

}  // namespace AI
}  // namespace Drellmoor
}  // namespace Korvan
