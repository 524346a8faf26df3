#pragma once

#include <vector>

#include "engine/core/component.h"
#include "game/character/match/game_mode.h"

namespace Korvan {

class LevelLoader;
class TutorialManager;

// What the menu's buttons call to start a game. Only the career asks for energy.
class GameStarter : public Component {
 public:
  static void Describe(Type<GameStarter>& type);

  void StartOnlineMode();
  void StartOfflineMode(int level);
  void StartOfflineAttackMode(int level);
  void StartTutorialMode(int tutorial);
};

class GameStartDemo : public Component {
 public:
  static void Describe(Type<GameStartDemo>& type);

  // In whichever mode was stored last.
  void StartCityMap();
};

// Makes "Vuzad" the game that the menu chose. It stands first in the scene, so what it hides never wakes.
class SceneModeManager : public Component {
 public:
  static void Describe(Type<SceneModeManager>& type);

  void Wake() override;

  GameMode currentGameMode = GameMode::Offline;

 private:
  void StartCareerLevel(int level);
  void StartTutorial(int tutorial);

  // A tutorial is offline too.
  std::vector<Ref<Object>> disableWhenOffline, disableWhenTutorial, disableWhenOnline;
  Ref<LevelLoader> levelLoader;
  Ref<TutorialManager> tutorialLoader;
};

// Switches components for offline play, if the preference "CurrentMode" asks for it.
class ModeManager : public Component {
 public:
  enum class ModeType { Offline, Online };
  KORVAN_NESTED_ENUM(ModeType, Offline, Online)

  static void Describe(Type<ModeManager>& type);

  void Wake() override;

 private:
  void SetupOffline();

  ModeType _currentMode = ModeType::Online;
  std::vector<Ref<Component>> _enableOnOfflineComponentList, _disableOnOfflineComponentList;
};

}  // namespace Korvan
