/*
 * Holds what solo stages share: spawning the player, giving it the camera and HUD, and ending the
 * level. The spawned character comes back through an event to AssignGameObjectToCamera, not as a
 * return value.
 */
#include "game/singleplayer/levels/level.h"

#include "engine/content/scenes.h"
#include "game/character/match/character_info_controller.h"
#include "game/character/match/spawner.h"
#include "game/character/saved/saved_characters.h"
#include "game/shell/constants.h"
#include "game/singleplayer/levels/level_loader.h"
#include "services/controller/camera/camera_controller.h"

namespace Korvan {

void SoloStage::Describe(Type<SoloStage>& type) {
  type.Field("playerStartPoint", &SoloStage::playerStartPoint);
}

void SoloStage::Wake() {
  // Must happen before the player is spawned, or the event goes unheard. A subclass with its own
  // Wake has to call this one, as CaptureArea does.
  CharacterInfoController::characterSpawnEvent.Add(this, &SoloStage::AssignGameObjectToCamera);
}

void SoloStage::InstantiatePlayer() {
  CharacterSpawner::Spawn(CharacterRuntimeItemInfoManager::Instance()->CurrentKey(), *playerStartPoint);
}

void SoloStage::AssignGameObjectToCamera(const Ref<Object>& target) {
  target->SetActive(true);
  // The controller gets its character before it is switched on.
  camController->SetCharacter(target);
  camController->SetEnabled(true);
  canvasObject->SetActive(true);
}

void Level::Describe(Type<Level>& type) {
  type.Base<SoloStage>()
      .Operation("ZombieKilled", &Level::ZombieKilled)
      .Operation("Lose", &Level::Lose)
      .Operation("Menu", &Level::Menu);
}

// One grenade can kill both the last zombie and its thrower. In either order that is a win.
void Level::Lose() {
  if (!winCanvasObject->ActiveSelf()) loseCanvasObject->SetActive(true);
}

void Level::Win(LevelType series, int number) {
  // Takes down a lose screen that came up first; Lose itself handles the other order.
  loseCanvasObject->SetActive(false);
  winCanvasObject->SetActive(true);
  // Winning level 4 opens 5.
  Career::OpenLevel(series, number + 1);
  LevelLoader::Instance()->GiveRewardControl();
}

void Level::Menu() { Scenes::Load(Constants::Menu); }

}  // namespace Korvan
