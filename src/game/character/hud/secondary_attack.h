#pragma once

#include "engine/core/component.h"

namespace Korvan {

// Shows the match HUD's secondary-attack button while its setting is on, also when the setting changes.
class GameplayUIController : public Component {
 public:
  static void Describe(Type<GameplayUIController>& type);

  void OnCreate() override;
  void SecondaryAttackButtonListener();

  Ref<Object> secondaryAttackButton;
};

}  // namespace Korvan
