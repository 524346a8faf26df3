/*
 * Gathers the own character's components and the main camera in one place for the scene. The
 * character hands itself over through GetCharacterReferences, which looks up most components at
 * once. A routine adds the last two thirty frames later and then raises
 * OnOwnCharacterInstantiated. Code that needs the rigidbody or the audio source has to wait for
 * that event.
 */
#include "game/character/scene_locator.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "game/character/match/abilities.h"
#include "game/character/match/character_info_controller.h"
#include "game/shell/waits.h"
#include "services/controller/camera/camera_controller.h"
#include "services/controller/health/attributes.h"
#include "services/controller/health/health.h"
#include "services/controller/input/locomotion_handler.h"
#include "services/controller/input/player_input.h"
#include "services/controller/items/inventory.h"
#include "services/controller/movement/abilities.h"
#include "services/controller/movement/animator_monitor.h"
#include "services/controller/movement/locomotion.h"
#include "services/controller/movement/respawner.h"

namespace Korvan {

// The character must not be null. The initializers have to keep the order of the struct's fields,
// as C++ demands, so a new field goes to the same place in both.
CharacterComponents CharacterComponents::Of(const Ref<Object>& character) {
  return {
      .characterGo = character,
      .animatorMonitor = character->Get<AnimatorMonitor>(),
      .perspectiveMonitor = character->Get<PerspectiveMonitor>(),
      .characterLocomotion = character->Get<Locomotion>(),
      .touchInput = character->Get<PlayerInput>(),
      .characterLocomotionHandler = character->Get<LocomotionHandler>(),
      .inventory = character->Get<Inventory>(),
      .attributeManager = character->Get<AttributeManager>(),
      .characterHealth = character->Get<CharacterHealth>(),
      .characterRespawner = character->Get<Respawner>(),
      .characterInfoController = character->Get<CharacterInfoController>(),
      .characterSpeedAbility = character->Get<SpeedChangeAbility>(),
      .characterCrawlAbility = character->Get<Crawl>(),
      .characterHeightChangeAbility = character->Get<HeightChangeAbility>(),
      .characterJumpAbility = character->Get<JumpAbility>(),
      .characterDieAbility = character->Get<DieAbility>(),
  };
}

void QMSceneManager::Describe(Type<QMSceneManager>& type) {
  using Self = QMSceneManager;
  KORVAN_FIELD_LIST(type, levelLoader, sceneModeManager, zombieContainer, spawnItemManager,
                    OnOwnCharacterInstantiated)
  type.Operation("UpdateMainCamera", &Self::UpdateMainCamera);
}

// What is kept is the camera of this moment. When another one becomes the main camera, this has to
// be called again.
void QMSceneManager::UpdateMainCamera() { mainCamera = Camera::Main(); }

void QMSceneManager::GetCharacterReferences(const Ref<Object>& characterGo) {
  characterGameObject = characterGo;
  // Inside the class the plain name means the member, hence the namespace. The whole struct is
  // replaced, so the rigidbody and audio source of a former character are empty until the routine
  // fills them.
  CharacterComponents = Korvan::CharacterComponents::Of(characterGo);
  // A character that this one replaces is not announced any more.
  StopRoutines();
  // Started after StopRoutines, which would end this one too.
  Run(GatherLowPriorityReferences(characterGo));
}

// Takes the reference by value, because the routine outlives the call that starts it.
Routine QMSceneManager::GatherLowPriorityReferences(Ref<Object> character) {
  co_await EndsOfFrames(30);
  // The character may be gone after the wait, and is then not announced.
  if (!character) co_return;
  CharacterComponents.rigidbody = character->Get<Rigidbody>();
  CharacterComponents.audioSourceOnCharacter = character->Get<AudioSource>();
  // Raised last, so that listeners find both late components in place.
  OnOwnCharacterInstantiated(character);
}

}  // namespace Korvan
