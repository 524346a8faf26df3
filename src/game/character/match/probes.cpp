/*
 * Subscribes an empty handler to an object's impacts, and lets a scene list a character's
 * abilities and switch its jumping.
 */
#include "game/character/match/probes.h"

#include "engine/core/number_format.h"
#include "services/controller/health/health_events.h"
#include "services/controller/movement/abilities.h"

namespace Korvan {

void OnObjectImpactListener::Wake() {
  Events::OnObjectImpact.Of(Self()).Add(this, [] {});
}

void CharacterAbilityDemo::Describe(Type<CharacterAbilityDemo>& type) {
  using Self = CharacterAbilityDemo;
  KORVAN_FIELD_LIST(type, character)
  type.Operation("GetCharacterAbilities", &Self::GetCharacterAbilities)
      .Operation("AbilityChange", &Self::AbilityChange);
}

void CharacterAbilityDemo::GetCharacterAbilities() {
  // The list is filled before the check, so it is there even for a character that cannot jump.
  characterAbilities = character->GetAll<Ability>();
  if (!character->Get<JumpAbility>()) Log::Error("Character Jump Ability none");
}

void CharacterAbilityDemo::AbilityChange() {
  // Needs a character that has a JumpAbility. Two calls in a row leave it as it was.
  Ability& jump = *character->Get<JumpAbility>();
  jump.SetEnabled(!jump.Enabled());
  Log::Error("Character Jump Ability State {}", ToText(jump.Enabled()));
}

}  // namespace Korvan
