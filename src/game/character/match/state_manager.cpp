/*
 * Carries the own character's state over to the match's controls. PlayerState hears each change,
 * stores it and shows the lock panel for anything but Idle; in a room it also adjusts pace,
 * sibling order and input. The joystick listener reads the same stored state to decide whether a
 * sprint signal may reach the character.
 */
#include "game/character/match/state_manager.h"

#include "engine/ui/button.h"
#include "game/character/hooks.h"
#include "game/character/match/setup.h"
#include "game/character/saved/saved_characters.h"
#include "services/controller/input/virtual_controls.h"
#include "services/controller/movement/abilities.h"
#include "services/controller/movement/locomotion.h"
#include "services/rooms/rooms.h"

namespace Korvan {
namespace {

constexpr float kCrawlingPace = 0.25f;
constexpr int kTouchPadIndex = 1;

void SetPace(float share) {
  // The share is taken of the stored full acceleration, not of the present one, so calls don't add
  // up: 0.2 gives 0.05 at a quarter however often it is set, and a share of 1 brings back 0.2.
  const auto& own = CharacterRuntimeItemInfoManager::Instance()->currentCharacterProperties;
  own.currentCharacterLocomotion->motorAcceleration = own.currentCharacterMotorAcceleration * share;
}

Ref<Component> ControlOf(const Object& object) {
  if (const auto button = object.Get<VirtualButton>()) return button;
  if (const auto stick = object.Get<VirtualJoystick>()) return stick;
  return object.Get<Button>();
}

}  // namespace

void CharacterStateManager::Describe(Type<CharacterStateManager>& type) {
  using Self = CharacterStateManager;
  KORVAN_FIELD_LIST(type, currentState, lockPanel, touchPad, joystick, joystickIndex, newInputManager, uiList)
  type.Operation("ChangeUIState", &Self::ChangeUIState);
}

void CharacterStateManager::Wake() {
  if (Claim()) CharacterInfoTest::characterStateEvent.Add(this, &CharacterStateManager::PlayerState);
}

void CharacterStateManager::PlayerState(CharacterState state) {
  currentState = state;
  // Puts the panel above the touch pad and joystick again, which crawling had moved out from under
  // it.
  if (state == CharacterState::Die) lockPanel->SetAsLastSibling();
  if (Rooms::InRoom()) FollowInRoom();
  // Asks currentState and not the parameter, so if the respawn hook raises a newer state before it
  // returns, the panel follows that one.
  lockPanel->SetActive(currentState != CharacterState::Idle);
}

void CharacterStateManager::FollowInRoom() {
  switch (currentState) {
    case CharacterState::Crawl:
      SetPace(kCrawlingPace);
      // Lifts the pad and then the stick over the lock, so that a downed player can still crawl.
      // It relies on both lying below the lock, as Idle leaves them.
      touchPad->SetSiblingIndex(lockPanel->SiblingIndex());
      joystick->SetSiblingIndex(touchPad->SiblingIndex());
      break;
    case CharacterState::Die:
      newInputManager->SetEnabled(false);
      CharacterHooks::RespawnCharacter();
      break;
    // Undoes what Crawl and Die changed alike, since either may come before it.
    case CharacterState::Idle:
      SetPace(1);
      touchPad->SetSiblingIndex(kTouchPadIndex);
      joystick->SetSiblingIndex(joystickIndex);
      newInputManager->SetEnabled(true);
      break;
  }
}

void CharacterStateManager::ChangeUIState() {
  for (const UIInfo& info : uiList) {
    const bool* enabled = info.stateList.Find(currentState);
    // A state missing from the control's list counts as disabled.
    if (const auto control = ControlOf(*info.uiObject)) control->SetEnabled(enabled && *enabled);
  }
}

void VirtualJoystickListener::Wake() {
  VirtualJoystick::characterSprintEvent.Add(this, &VirtualJoystickListener::JoystickListener);
}

void VirtualJoystickListener::JoystickListener(bool sprint) {
  const auto states = CharacterStateManager::Instance();
  // Without a state manager nothing blocks sprinting.
  isRunActive = !states || states->currentState == CharacterState::Idle;
  const Ref<Object> character = CharacterRuntimeItemInfoManager::Instance()->Character();
  if (!isRunActive || !character) return;
  Ability& ability = *character->Get<SpeedChangeAbility>();
  sprint ? ability.TryStart(/*ignorePriority=*/true) : ability.TryStop(/*forced=*/true);
}

}  // namespace Korvan
