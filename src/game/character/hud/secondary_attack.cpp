/*
 * Switches one button object on or off from the stored setting, with a single method serving both
 * the first showing and the later change events.
 */
#include "game/character/hud/secondary_attack.h"

#include "game/backend/data/local_database.h"
#include "game/character/hooks.h"

namespace Korvan {

void GameplayUIController::Describe(Type<GameplayUIController>& type) {
  type.Field("secondaryAttackButton", &GameplayUIController::secondaryAttackButton);
}

void GameplayUIController::OnCreate() {
  // The listener ends with the HUD.
  CharacterHooks::SecondaryAttackButtonStateChanged.Add(this,
                                                        &GameplayUIController::SecondaryAttackButtonListener);
  // Sets the first state directly, without waiting for a change event.
  SecondaryAttackButtonListener();
}

void GameplayUIController::SecondaryAttackButtonListener() {
  if (secondaryAttackButton) secondaryAttackButton->SetActive(LocalDatabase::SecondaryAttackButton);
}

}  // namespace Korvan
