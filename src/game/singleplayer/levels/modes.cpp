/*
 * Carries the player's choice of game from the menu into the scene that plays it. The menu's side
 * stores a mode, and for offline games a level, and then changes scene. There, SceneModeManager
 * reads both back as it wakes, hides what the mode does not use and has the right loader build the
 * level. ModeManager works apart from this, from a stored preference of its own.
 */
#include "game/singleplayer/levels/modes.h"

#include "game/shell/constants.h"
#include "game/shell/extensions/objects.h"
#include "game/singleplayer/levels/career.h"
#include "game/singleplayer/levels/level_loader.h"
#include "game/singleplayer/tutorial/tutorial_level.h"
#include "services/device/preferences.h"

namespace Korvan {

void GameStarter::Describe(Type<GameStarter>& type) {
  type.Operation("StartOnlineMode", &GameStarter::StartOnlineMode)
      .Operation("StartOfflineMode", &GameStarter::StartOfflineMode)
      .Operation("StartOfflineAttackMode", &GameStarter::StartOfflineAttackMode)
      .Operation("StartTutorialMode", &GameStarter::StartTutorialMode);
}

void GameStarter::StartOnlineMode() {
  // The mode is stored before the scene changes, because the new scene reads it while waking.
  SetGameMode(GameMode::Online);
  Career::GoTo(Constants::Vuzad);
}

void GameStarter::StartOfflineMode(int level) {
  // Without energy the call does nothing at all, and the menu stays as it is.
  if (Career::HasEnergy()) Career::Play(LevelType::secure, level);
}

void GameStarter::StartOfflineAttackMode(int level) {
  if (Career::HasEnergy()) Career::Play(LevelType::attack, level);
}

void GameStarter::StartTutorialMode(int tutorial) {
  Career::Select(GameMode::Tutorial, tutorial);
  Career::GoTo(Constants::Vuzad);
}

void GameStartDemo::Describe(Type<GameStartDemo>& type) {
  type.Operation("StartCityMap", &GameStartDemo::StartCityMap);
}

void GameStartDemo::StartCityMap() { Career::GoTo(Constants::Vuzad); }

void SceneModeManager::Describe(Type<SceneModeManager>& type) {
  using Self = SceneModeManager;
  KORVAN_FIELD_LIST(type, disableWhenOffline, disableWhenTutorial, disableWhenOnline, levelLoader,
                    tutorialLoader)
}

// Level 1 is the fallback when none is stored. Any mode other than offline or tutorial falls
// through to the online case, which builds no level.
void SceneModeManager::Wake() {
  currentGameMode = CurrentGameMode();
  const int level = Career::CurrentLevel(/*fallback=*/1);
  if (currentGameMode == GameMode::Offline) return StartCareerLevel(level);
  if (currentGameMode == GameMode::Tutorial) return StartTutorial(level);
  // The session starts by itself.
  SetAllActive(disableWhenOnline, false);
}

void SceneModeManager::StartCareerLevel(int level) {
  Log::Info("Offline mode, creating level SA{}", level);
  SetAllActive(disableWhenOffline, false);
  // The key must be set before LoadLevel, which reads it. Level 4 becomes "sa4", which names both
  // the template and the row of the reward table.
  levelLoader->targetLevel = fmt::format("sa{}", level);
  levelLoader->LoadLevel();
}

// Both lists are hidden, so an object that should go in either kind of offline game needs to be
// only in the first.
void SceneModeManager::StartTutorial(int tutorial) {
  SetAllActive(disableWhenOffline, false);
  SetAllActive(disableWhenTutorial, false);
  tutorialLoader->targetTutorial = fmt::format("tut{}", tutorial);
  tutorialLoader->LoadTutorial();
}

void ModeManager::Describe(Type<ModeManager>& type) {
  using Self = ModeManager;
  KORVAN_FIELD_LIST(type, _currentMode, _enableOnOfflineComponentList, _disableOnOfflineComponentList)
}

void ModeManager::Wake() {
  // With no preference stored this is Online, which leaves the components as the scene set them.
  // The preference holds the enum's number, 0 for Offline and 1 for Online, so reordering the enum
  // would change what stored values mean.
  _currentMode =
      static_cast<ModeType>(Preferences::GetInt("CurrentMode", static_cast<int>(ModeType::Online)));
  if (_currentMode == ModeType::Offline) SetupOffline();
}

// Disabling comes second, so a component in both lists ends up disabled.
void ModeManager::SetupOffline() {
  for (const Ref<Component>& component : _enableOnOfflineComponentList) component->SetEnabled(true);
  for (const Ref<Component>& component : _disableOnOfflineComponentList) component->SetEnabled(false);
}

}  // namespace Korvan
