#pragma once

#include "game/shell/first_instance.h"

namespace Korvan {

class AnimatorMonitor;
class AttributeManager;
class AudioSource;
class Camera;
class CharacterHealth;
class CharacterInfoController;
class Crawl;
class DieAbility;
class HeightChangeAbility;
class Inventory;
class JumpAbility;
class Locomotion;
class LocomotionHandler;
class PerspectiveMonitor;
class PlayerInput;
class Respawner;
class Rigidbody;
class SpeedChangeAbility;

// The own character's components. One that its template lacks is empty.
struct CharacterComponents {
  static CharacterComponents Of(const Ref<Object>& character);

  Ref<Object> characterGo;
  Ref<AnimatorMonitor> animatorMonitor;
  Ref<PerspectiveMonitor> perspectiveMonitor;
  Ref<Locomotion> characterLocomotion;
  Ref<PlayerInput> touchInput;
  Ref<LocomotionHandler> characterLocomotionHandler;
  Ref<Inventory> inventory;
  Ref<AttributeManager> attributeManager;
  Ref<CharacterHealth> characterHealth;
  Ref<Respawner> characterRespawner;
  Ref<CharacterInfoController> characterInfoController;
  Ref<SpeedChangeAbility> characterSpeedAbility;
  Ref<Crawl> characterCrawlAbility;
  Ref<HeightChangeAbility> characterHeightChangeAbility;
  Ref<JumpAbility> characterJumpAbility;
  Ref<DieAbility> characterDieAbility;
  // These two come with OnOwnCharacterInstantiated.
  Ref<Rigidbody> rigidbody;
  Ref<AudioSource> audioSourceOnCharacter;
};

// Where a gameplay scene finds its camera, the own character and its managers. It ends with its scene.
class QMSceneManager : public FirstInstance<QMSceneManager> {
 public:
  static void Describe(Type<QMSceneManager>& type);

  void UpdateMainCamera();
  // The own character calls this as it starts.
  void GetCharacterReferences(const Ref<Object>& characterGo);

  void Start() override { UpdateMainCamera(); }

  Ref<Camera> mainCamera;
  Ref<Object> characterGameObject;
  Korvan::CharacterComponents CharacterComponents;
  // Thirty frames after the character's start.
  Event<Ref<Object>> OnOwnCharacterInstantiated;

  // The objects that carry these managers, which belong to later folders.
  Ref<Object> levelLoader, sceneModeManager, zombieContainer, spawnItemManager;

 private:
  Routine GatherLowPriorityReferences(Ref<Object> character);
};

}  // namespace Korvan
