#pragma once

#include <vector>

#include "engine/core/component.h"

namespace Korvan {

class AssetLoaderManager;
class Button;

// The menu's list of tutorials. It offers only the next one, and opens the career after the last.
class TutorialLevelGridComponent : public Component {
 public:
  static void Describe(Type<TutorialLevelGridComponent>& type);

  void DisableAllTutorialButtons();
  void CheckForLevelsUnlocked();
  // Trades the tutorial's tab for the career's.
  void TutorialCompleted();

  void Start() override;

 private:
  // From 1.
  int _currentTutorialIndex = 1;
  std::vector<Ref<Button>> tutorialButtons;
  Ref<Button> singlePlayerButton, tutorialButton;
  Ref<Object> singlePlayerLockIcon;
};

// Shows whether a tutorial has been won, comes next or lies further ahead.
class TutorialProgress : public Component {
 public:
  KORVAN_FIELDS(tutorial, whenWon, whenNext, whenAhead)

  void OnEnable() override;

 private:
  int tutorial = 1;
  std::vector<Ref<Object>> whenWon, whenNext, whenAhead;
};

// Points a new player to the career's page, until that has opened the career.
class TutorialInvitation : public Component {
 public:
  static void Describe(Type<TutorialInvitation>& type);

  void Refresh();
  // As the page opens.
  void Accept();

  void OnEnable() override { Refresh(); }

 private:
  Ref<Object> callout;
  // One of these shows in it.
  Ref<Object> beforeFirst, underWay, afterLast;
};

// The guide: panels that the player pages through.
class MenuTutorialSystem : public Component {
 public:
  static void Describe(Type<MenuTutorialSystem>& type);

  void StartTutorial();
  // After the last panel it closes the guide.
  void NextPanel();

 private:
  Ref<AssetLoaderManager> canvasAssetManager;
  std::vector<Ref<Object>> panels;
  // The one that comes next.
  int currentPanel = 0;
};

}  // namespace Korvan
