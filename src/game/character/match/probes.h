#pragma once

#include <vector>

#include "services/controller/interactable.h"
#include "services/controller/movement/ability.h"

// Small components for trying the controller out in a scene.
namespace Korvan {

// Makes its object hear of weapons' impacts, so that they don't go to a parent. It does nothing with them.
class OnObjectImpactListener : public Component {
  void Wake() override;
};

// The same, on a character.
class MeleeHitEvent : public OnObjectImpactListener {};

class InteractOutput : public Component, public InteractTarget {
  bool CanInteract(Ref<Object>) override { return true; }
  void Interact(Ref<Object>) override { Log::Info("Interact!"); }
};

class CharacterAbilityDemo : public Component {
 public:
  static void Describe(Type<CharacterAbilityDemo>& type);

  void GetCharacterAbilities();
  // Allows or forbids jumping.
  void AbilityChange();

  Ref<Object> character;
  std::vector<Ref<Ability>> characterAbilities;
};

}  // namespace Korvan
