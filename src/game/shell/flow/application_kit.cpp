/*
 * Gives buttons their actions for quitting, opening an address and changing scene. A scene change
 * first quiets the playing audio sources, then tries the loading screen and falls back to a direct
 * load.
 */
#include "game/shell/flow/application_kit.h"

#include "engine/audio/audio_source.h"
#include "engine/content/scenes.h"
#include "engine/core/world.h"
#include "game/shell/flow/change_scene.h"
#include "services/device/browser.h"

namespace Korvan {

void ApplicationKit::Describe(Type<ApplicationKit>& type) {
  type.Operation("ExitApplication", &ApplicationKit::ExitApplication)
      .Operation("OpenURL", &ApplicationKit::OpenURL)
      .Operation("LoadScene", &ApplicationKit::LoadScene);
}

void ApplicationKit::ExitApplication() { World::RequestQuit(); }

void ApplicationKit::OpenURL(const std::string& address) { Device::OpenUrl(address); }

void ApplicationKit::LoadScene(const std::string& scene) {
  for (const Ref<AudioSource>& source : FindAll<AudioSource>()) {
    if (!source->IsPlaying()) continue;
    // "sound_click" is stopped, "music" only paused. The match is case-sensitive, so "Sound" is
    // paused too.
    source->Self().name.starts_with("sound") ? source->Stop() : source->Pause();
  }
  if (!ChangeScene(scene)) Scenes::Load(scene);
}

}  // namespace Korvan
