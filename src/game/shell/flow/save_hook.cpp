/*
 * Decides after each scene load whether to upload the player's data.
 */
#include "game/shell/flow/save_hook.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "game/shell/constants.h"
#include "game/shell/hooks.h"

namespace Korvan {

void SaveAfterSceneLoad(const std::string& scene) {
  // The loading screen is only a stop on the way, so the save is left to the scene that follows.
  if (scene == Constants::LoadingSc) return Log::Info("LAODINGSCREEN NOT SAVING DATAs");
  Log::Info("NOT LOADINGSCREEN <color=green>SAVING DATA</color>");
  if (!ShellHooks::SignedInAnyNetwork()) {
    Log::Warning("SceneManager.sceneLoaded SaveUserData False: NotLoggedIn ");
  } else if (Time::Now() > 20) {
    ShellHooks::SaveUserData();
  } else {
    Log::Warning("SaveUserData sceneLoaded: Not Passed 20 Seconds");
  }
}

}  // namespace Korvan
