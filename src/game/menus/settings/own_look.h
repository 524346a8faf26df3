#pragma once

#include <string>

#include "engine/core/component.h"

namespace Korvan {

class Ability;
class Locomotion;
class PlayerInput;

// The own character's look input and movement, as the settings pages reach them. Empty outside a scene that
// has an own character.
Ref<PlayerInput> OwnCharacterInput();
Ref<Locomotion> OwnCharacterLocomotion();

// Whether an ability is the one that aims the scope.
bool IsAim(const Ref<Ability>& ability);

// While aiming both look axes take the scope sensitivity.
void ApplyLook(PlayerInput& input, bool aiming, float horizontal, float vertical, float scope);

// Sensitivities are shown ten times larger, with two decimals: 0.4 reads "4.00".
std::string SensitivityText(float value);

}  // namespace Korvan
