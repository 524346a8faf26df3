/*
 * Gathers a character object and references to its parts in one plain struct, so that its holder
 * need not search the object again. Test a reference before use, since an empty one is a normal
 * state here.
 */
#pragma once

#include "engine/core/object.h"

namespace Korvan {

// Declared by name only, which is enough for a Ref member; code that calls into a part includes
// that part's own header.
class AnimatorMonitor;
class AttributeManager;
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
class SpeedChangeAbility;

// The parts of a character, looked up once. What its template lacks stays empty.
struct CharacterComponents {
  // Leaves every reference empty, for a holder that has no character yet.
  CharacterComponents() = default;
  explicit CharacterComponents(Object& character);

  Ref<Object> characterGo;
  Ref<AnimatorMonitor> animatorMonitor;
  Ref<Locomotion> characterLocomotion;
  Ref<PlayerInput> touchInput;
  Ref<LocomotionHandler> characterLocomotionHandler;
  Ref<PerspectiveMonitor> perspectiveMonitor;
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
};

}  // namespace Korvan
