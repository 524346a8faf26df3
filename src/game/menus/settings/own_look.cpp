/*
 * Finds the own character's parts through the scene manager and holds the look rules that both
 * sensitivity pages share.
 */
#include "game/menus/settings/own_look.h"

#include <fmt/format.h>

#include "game/character/scene_locator.h"
#include "services/controller/input/player_input.h"
#include "services/controller/movement/ability.h"

namespace Korvan {

Ref<PlayerInput> OwnCharacterInput() {
  const Ref<QMSceneManager> scene = QMSceneManager::Instance();
  // The result can be empty even in a scene, so callers test it before use.
  return scene ? scene->CharacterComponents.touchInput : nullptr;
}

Ref<Locomotion> OwnCharacterLocomotion() {
  const Ref<QMSceneManager> scene = QMSceneManager::Instance();
  return scene ? scene->CharacterComponents.characterLocomotion : nullptr;
}

bool IsAim(const Ref<Ability>& ability) { return ability && ability->stateName == "Aim"; }

void ApplyLook(PlayerInput& input, bool aiming, float horizontal, float vertical, float scope) {
  // With 0.5 horizontal, 0.3 vertical and 0.2 scope, the input gets (0.5, 0.3), or (0.2, 0.2)
  // while aiming.
  input.lookSensitivity = aiming ? Vec2(scope, scope) : Vec2(horizontal, vertical);
}

std::string SensitivityText(float value) { return fmt::format("{:.2f}", value * 10); }

}  // namespace Korvan
