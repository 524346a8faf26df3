#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/describe.h"

namespace Korvan {

class Sprite;

// The numbers are also the default order.
enum class StatModType { Flat = 100, PercentAdd = 200, PercentMult = 300 };

struct StatModifier {
  float value = 0;
  StatModType type = StatModType::Flat;
  int order = static_cast<int>(type);
  // Only compared, to remove all that one source gave.
  const void* source = nullptr;

  bool operator==(const StatModifier&) const = default;
};

struct FactionRelationship {
  std::string main, other;

  KORVAN_FIELDS(main, other)
};

struct Faction {
  static void Describe(Type<Faction>& type);

  std::string name;
  std::string description;
  Shared<Sprite> artwork;
  Color color;
  std::vector<FactionRelationship> relationships;
};

namespace Drellmoor {

// A fixed block of stats, in which hit points and damage follow from the first attributes.
class CharacterStats {
 public:
  CharacterStats(float statsMultiplier, int statLevelUpIncrease, int strength, int intelligence, int faith,
                 float movementSpeed);
  // Hit points and damage stay as they are.
  void LevelUp();

  int Level() const { return level; }
  int Strength() const { return strength; }
  int Intelligence() const { return intelligence; }
  int Faith() const { return faith; }
  float MaxHitPoints() const { return maxHitPoints; }
  float AttackDamage() const { return attackDamage; }

  float StatsMultiplier;
  int StatsLevelUpIncrease;
  float MovementSpeed;
  float AttackRange = 0, DamageAngle = 0;

 private:
  int level = 0;
  int strength, intelligence, faith;
  float maxHitPoints, attackDamage;
};

namespace AI {

// A number with modifiers. Content writes {baseValue: 3}.
class CharacterStat {
 public:
  CharacterStat() = default;
  CharacterStat(std::string name, float baseValue) : name(std::move(name)), baseValue(baseValue) {}

  // Rounded to four places.
  float Value() const;
  std::span<const StatModifier> StatModifiers() const { return statModifiers; }
  void AddModifier(const StatModifier& modifier);
  bool RemoveModifier(const StatModifier& modifier);
  bool RemoveAllModifiersFromSource(const void* source);

  std::string name;
  float baseValue = 0;

  KORVAN_FIELDS(name, baseValue)

 private:
  float CalculateFinalValue() const;

  // Sorted by order.
  std::vector<StatModifier> statModifiers;
  // Agents read their stats in every frame, and change them hardly ever.
  mutable bool isDirty = true;
  mutable float lastBaseValue = 0, _value = 0;
};

struct SpecialAbility {
  std::string abilityName = "<<Not Set>>";
  std::string abilityKey;

  KORVAN_FIELDS(abilityName, abilityKey)
};

}  // namespace AI
}  // namespace Drellmoor
}  // namespace Korvan
