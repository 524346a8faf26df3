/*
 * Moves a new player through the menu's tutorials and into the career, steered by three saved
 * values: the next tutorial's index, whether the tutorials are completed and whether the career is
 * unlocked. The grid reads them in Start, enables at most one tutorial button, and unlocks the
 * career when it first finds the tutorials completed. The progress marks and the invitation only
 * read the same values, as they are enabled, so they show a change the next time that happens. The
 * guide stands apart and keeps just its place among its panels.
 */
#include "game/singleplayer/tutorial/tutorial_menu.h"

#include "engine/ui/button.h"
#include "game/backend/data/saved/progress.h"
#include "game/shell/assets/asset_loader.h"
#include "game/shell/extensions/objects.h"
#include "game/singleplayer/levels/career.h"

namespace Korvan {

void TutorialLevelGridComponent::Describe(Type<TutorialLevelGridComponent>& type) {
  using Self = TutorialLevelGridComponent;
  KORVAN_FIELD_LIST(type, tutorialButtons, singlePlayerButton, singlePlayerLockIcon, tutorialButton)
}

void TutorialLevelGridComponent::Start() {
  _currentTutorialIndex = Database::TutorialLevelIndex;
  DisableAllTutorialButtons();
  // A career unlocked earlier needs only its tab shown again; otherwise the saved completion flag
  // decides whether to unlock it now.
  Database::LevelsUnlocked == 1 ? TutorialCompleted() : CheckForLevelsUnlocked();
  // The saved index counts from 1, so 3 enables tutorialButtons[2]. An index of 0, or one past the
  // end of the list, leaves all of them disabled.
  if (_currentTutorialIndex >= 1 && _currentTutorialIndex <= std::ssize(tutorialButtons))
    tutorialButtons[_currentTutorialIndex - 1]->SetInteractable(true);
}

void TutorialLevelGridComponent::DisableAllTutorialButtons() {
  for (const Ref<Button>& button : tutorialButtons) button->SetInteractable(false);
}

void TutorialLevelGridComponent::CheckForLevelsUnlocked() {
  if (Database::TutorialCompleted != 1) return;
  // A paid skip may have opened more already.
  for (const LevelType series : {LevelType::secure, LevelType::attack}) Career::OpenLevel(series, 1);
  // Saved so that the next Start takes the short path and does not open the first levels again.
  Database::LevelsUnlocked = 1;
  TutorialCompleted();
}

void TutorialLevelGridComponent::TutorialCompleted() {
  singlePlayerButton->SetInteractable(true);
  tutorialButton->SetInteractable(false);
  singlePlayerLockIcon->SetActive(false);
  singlePlayerButton->onClick();
}

void TutorialProgress::OnEnable() {
  const int next = Database::TutorialLevelIndex;
  // The three comparisons exclude each other: with 3 saved as next, tutorial 2 is won, 3 is next
  // and 4 lies ahead.
  SetAllActive(whenWon, tutorial < next);
  SetAllActive(whenNext, tutorial == next);
  SetAllActive(whenAhead, tutorial > next);
}

void TutorialInvitation::Describe(Type<TutorialInvitation>& type) {
  using Self = TutorialInvitation;
  KORVAN_FIELD_LIST(type, callout, beforeFirst, underWay, afterLast)
  type.Operation("Refresh", &Self::Refresh).Operation("Accept", &Self::Accept);
}

void TutorialInvitation::Refresh() {
  // The index starts at 1, so 2 is the first value that shows a tutorial behind the player.
  // Completion outranks it, which leaves exactly one of the three messages active.
  const bool begun = Database::TutorialLevelIndex > 1, completed = Database::TutorialCompleted == 1;
  callout->SetActive(Database::LevelsUnlocked != 1);
  beforeFirst->SetActive(!begun && !completed);
  underWay->SetActive(begun && !completed);
  afterLast->SetActive(completed);
}

void TutorialInvitation::Accept() {
  if (Database::TutorialCompleted == 1) callout->SetActive(false);
}

void MenuTutorialSystem::Describe(Type<MenuTutorialSystem>& type) {
  using Self = MenuTutorialSystem;
  KORVAN_FIELD_LIST(type, canvasAssetManager, panels)
  type.Operation("StartTutorial", &Self::StartTutorial).Operation("NextPanel", &Self::NextPanel);
}

void MenuTutorialSystem::StartTutorial() {
  canvasAssetManager->LoadAndOpen(/*autoActive=*/true);
  // Paging to the end leaves this at the panel count, so a guide opened again without the reset
  // would close at once.
  currentPanel = 0;
  NextPanel();
}

void MenuTutorialSystem::NextPanel() {
  SetAllActive(panels, false);
  // With three panels the fourth call finds currentPanel at 3 and closes the guide. An empty list
  // closes it on the first call.
  if (currentPanel >= std::ssize(panels)) return canvasAssetManager->Self().SetActive(false);
  panels[currentPanel++]->SetActive(true);
}

}  // namespace Korvan
