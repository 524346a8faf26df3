/*
 * Works out the current character's stats from base values and ability level, and hands them to
 * the given object's components. Stat does the sum for all of them, and Fill sets an attribute's
 * maximum and value together. The object only receives the numbers: whose they are comes from the
 * saved state, so it should be the current character's.
 */
#include "game/character/match/stats.h"

#include "game/character/definitions/balance.h"
#include "game/character/saved/saved_characters.h"
#include "services/controller/health/health.h"
#include "services/controller/movement/abilities.h"
#include "services/controller/movement/locomotion.h"

namespace Korvan::CharacterStats {
namespace {

using Base = CharacterInformationBaseProperties;

float Stat(std::string_view name, Protected<float> Base::* stat) {
  const auto& saved = CharacterRuntimeItemInfoManager::Instance();
  const int level = saved->CurrentAbilityLevel();
  // `stat` picks the field to read, while `name` serves the log alone. The current key has to be
  // in CharacterBaseInfo.
  const float base = CharacterInformation::CharacterBaseInfo.At(saved->CurrentKey()).*stat;
  const float value = CharacterInformation::Raised(base, level);
  Log::Info("Karakterin {0} değeri {1} , karakterin yükseltme değeri {2}", name, value, level);
  return value;
}

void Fill(Attribute& attribute, float value) {
  // The maximum goes first. If the attribute caps its value, a raise from 100 to 120 would
  // otherwise stop at 100.
  attribute.SetMax(value);
  attribute.SetValue(value);
}

void SetCharacterAgilityWalk(const Object& character) {
  const float walk = Stat("yürüme", &Base::characterBaseWalkSpeed);
  const Vec3 acceleration{walk, 0, walk};
  character.Get<Locomotion>()->motorAcceleration = acceleration;
  // Kept as the full pace, from which crawling takes its share and to which getting up returns.
  CharacterRuntimeItemInfoManager::Instance()->currentCharacterProperties.currentCharacterMotorAcceleration =
      acceleration;
}

void SetCharacterAgilityJump(const Object& character) {
  character.Get<JumpAbility>()->force = Stat("zıplama", &Base::characterBaseJumpForce);
}

}  // namespace

void SetCharacterHealth(const Object& character) {
  Fill(character.Get<Health>()->HealthAttribute(), Stat("can", &Base::characterBaseHealth));
}

float SetCharacterDurability(const Object& character) {
  const float durability = Stat("dayanıklılık", &Base::characterBaseDurability);
  Fill(character.Get<AttributeManager>()->At("Shield"), Stat("zırh", &Base::characterBaseShield));
  return durability;
}

void SetCharacterAgility(const Object& character) {
  character.Get<SpeedChangeAbility>()->multiplier = Stat("koşma", &Base::characterBaseRunSpeed);
  SetCharacterAgilityWalk(character);
  SetCharacterAgilityJump(character);
}

}  // namespace Korvan::CharacterStats
