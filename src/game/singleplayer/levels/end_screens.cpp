/*
 * Handles what follows a finished level: the buttons that leave it and the animations of both end
 * screens. Retrying or going on in the career passes the energy gate first, while the tutorial
 * skips it. The animations are routines, in which an awaited step holds up the next and a step
 * given to Run does not.
 */
#include "game/singleplayer/levels/end_screens.h"

#include <algorithm>

#include "engine/content/scenes.h"
#include "engine/ui/element.h"
#include "game/shell/constants.h"
#include "game/singleplayer/levels/career.h"
#include "game/singleplayer/tutorial/tutorial_level.h"
#include "services/device/preferences.h"
#include "services/rooms/rooms.h"

namespace Korvan {

void LevelEndManager::Describe(Type<LevelEndManager>& type) {
  type.Operation("Menu", &LevelEndManager::Menu)
      .Operation("TryAgain", &LevelEndManager::TryAgain)
      .Operation("NextLevel", &LevelEndManager::NextLevel);
}

void LevelEndManager::Menu() {
  if (Rooms::IsConnected()) Rooms::Disconnect();
  Career::GoTo(Constants::Menu);
}

void LevelEndManager::TryAgain() {
  // The mode is tested first, so in the tutorial the gate is not asked and its popup stays shut.
  if (CurrentGameMode() == GameMode::Tutorial || Career::HasEnergy()) Career::GoTo(Scenes::Current());
}

void LevelEndManager::NextLevel() {
  if (CurrentGameMode() == GameMode::Tutorial)
    return TutorialLevel::GoOnAfter(Preferences::GetInt("TutIndex"));
  if (!Career::HasEnergy()) return;
  const LevelType series = Career::CurrentSeries();
  // In a series of ten, level 9 leads to 10, and level 10 gives min(11, 10), which is 10 again.
  Career::Play(series, std::min(Career::CurrentLevel() + 1, Career::LastLevel(series)));
}

void WinScreenAnimationController::Describe(Type<WinScreenAnimationController>& type) {
  using Self = WinScreenAnimationController;
  type.Base<EndScreenAnimation>();
  KORVAN_FIELD_LIST(type, youWinText, mainMenuImage, nextLevelImage, mainMenuText, nextLevelText,
                    nextLevelCost)
}

Routine WinScreenAnimationController::PlayAnimation() {
  constexpr float kPanelX = 400;
  co_await Announce(youWinText, /*underlineSeconds=*/1);
  // Only the right panel is awaited, so both slide together and the buttons start to fade in once
  // it has arrived.
  Run(SlideTo(leftPanel, -kPanelX));
  co_await SlideTo(rightPanel, kPanelX);
  for (const Ref<Graphic>& part : {mainMenuImage, nextLevelImage, mainMenuText, nextLevelText})
    Run(FadeTo(part, 1));
  if (nextLevelCost) nextLevelCost->SetActive(true);
}

void LoseScreenAnimationController::Describe(Type<LoseScreenAnimationController>& type) {
  type.Base<EndScreenAnimation>().Field("youWinText", &LoseScreenAnimationController::youWinText);
}

Routine LoseScreenAnimationController::PlayAnimation() {
  constexpr float kSeconds = 2;
  co_await Announce(youWinText, kSeconds);
  // Neither slide is awaited, so the routine ends while the panels are still moving.
  Run(SlideTo(leftPanel, 0, kSeconds));
  Run(SlideTo(rightPanel, 0, kSeconds));
}

}  // namespace Korvan
