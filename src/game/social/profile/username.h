#pragma once

#include <string>

#include "engine/core/asset.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace Korvan {

class Button;
class GameEvent;
class InputField;
class Text;
struct ChangeUsernameResponse;

// The popup that sells a new name. It is destroyed when it closes, so that every opening starts afresh.
class UsernameChanger : public Component {
 public:
  static constexpr int kPrice = 35;

  static void Describe(Type<UsernameChanger>& type);

  void ChangeUsername();

  void OnEnable() override;
  void Start() override;
  void OnDisable() override { Destroy(Self()); }

 private:
  void Request(const std::string& name);
  void ShowOutcome(const ChangeUsernameResponse& reply);
  void Tell(const std::string& message, bool good = false);
  void CountEmptyAttempt();

  Ref<InputField> input;
  Ref<Text> result;
  Shared<GameEvent> onNicknameChange;
  Ref<Object> actionPanel, banPanel;
  Ref<Button> saveButton;
  // For what went wrong, and for the new name.
  Color failColor, doneColor;

  int tapCount = 0;
  bool awaitsReply = false;
};

// Keeps the texts of the player's name and id number current, and asks for a session until there is one.
class NicknameChanger : public Component {
 public:
  static void Describe(Type<NicknameChanger>& type);

  void ChangeNickNameListener();

  void Wake() override;
  void Start() override { RunTask(UpdateNickname()); }

 private:
  Routine UpdateNickname();

  Ref<Text> nickName, idnumber;
};

}  // namespace Korvan
