#pragma once

#include "game/multiplayer/session/match_end.h"

namespace Korvan {

// The end screens' ways out. The adverts and the skip are the LevelLoader's.
class LevelEndManager : public Component {
 public:
  static void Describe(Type<LevelEndManager>& type);

  void Menu();
  void TryAgain();
  // After the last level of a series, that level again.
  void NextLevel();
};

class WinScreenAnimationController : public EndScreenAnimation {
 public:
  static void Describe(Type<WinScreenAnimationController>& type);

 private:
  Routine PlayAnimation() override;

  Ref<Graphic> youWinText, mainMenuImage, nextLevelImage, mainMenuText, nextLevelText;
  // Shown with the buttons.
  Ref<Object> nextLevelCost;
};

class LoseScreenAnimationController : public EndScreenAnimation {
 public:
  static void Describe(Type<LoseScreenAnimationController>& type);

 private:
  Routine PlayAnimation() override;

  // The headline.
  Ref<Graphic> youWinText;
};

}  // namespace Korvan
