#pragma once

#include <vector>

#include "game/character/definitions/kinds.h"
#include "game/shell/first_instance.h"
#include "game/shell/serialized_dictionary.h"

namespace Korvan {

class VirtualControls;

using UIStateDict = SerializedDictionary<CharacterState, bool>;

// A control, and the states in which it is enabled.
struct UIInfo {
  Ref<Object> uiObject;
  UIStateDict stateList;
  KORVAN_FIELDS(uiObject, stateList)
};

// Follows the own character's state, and locks the controls while it is downed or dead.
class CharacterStateManager : public FirstInstance<CharacterStateManager> {
 public:
  static void Describe(Type<CharacterStateManager>& type);

  CharacterState GetCurrentCharacterState() const { return currentState; }
  // Switches the controls of `uiList`.
  void ChangeUIState();

  void Wake() override;

  CharacterState currentState = CharacterState::Idle;

 private:
  void PlayerState(CharacterState state);
  void FollowInRoom();

  // Siblings. The lock covers those before it, and so their keys too.
  Ref<Object> lockPanel, touchPad, joystick;
  int joystickIndex = 2;
  Ref<VirtualControls> newInputManager;
  std::vector<UIInfo> uiList;
};

// Sprints while the stick is pushed far out or Shift is held.
class VirtualJoystickListener : public Component {
 public:
  void Wake() override;

  // The last signal was not blocked by the character's state.
  bool isRunActive = false;

 private:
  void JoystickListener(bool sprint);
};

}  // namespace Korvan
