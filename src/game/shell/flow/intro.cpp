/*
 * Plays the opening clip and moves on to the menu. Wake either starts the clip or, if it was
 * watched earlier in the run, goes straight to Finish, which is also where PlayClip ends.
 */
#include "game/shell/flow/intro.h"

#include "engine/audio/movie_player.h"
#include "engine/content/scenes.h"
#include "engine/ui/image.h"
#include "game/shell/constants.h"
#include "game/shell/flow/change_scene.h"
#include "game/shell/flow/save_hook.h"
#include "game/shell/memory.h"

namespace Korvan {

void Intro::Describe(Type<Intro>& type) {
  type.Field("videoPlayer", &Intro::videoPlayer)
      .Field("image", &Intro::image)
      .Field("blackImage", &Intro::blackImage)
      .Field("imageCloseTime", &Intro::imageCloseTime)
      .Field("IntroFinished", &Intro::introFinished)
      .Operation("Play", &Intro::Play)
      .Operation("URL", &Intro::Play);
}

void Intro::Wake() {
  CollectGarbage();
  alreadyWatched ? Finish() : Play();
  // Registered with a lasting owner, so saving after scene loads goes on once the intro's scene is
  // gone.
  Scenes::loaded.Add(Owner::Forever(), SaveAfterSceneLoad);
}

void Intro::Play() {
  Log::Info("Playing the clip {}", videoPlayer->source);
  // PlayClip waits for playback to end; a looping clip would keep it from reaching Finish.
  videoPlayer->loop = false;
  Run(PlayClip());
}

// A clip that cannot be prepared does not play, and so ends the intro at once.
Routine Intro::PlayClip() {
  videoPlayer->Prepare();
  // Failure has to end the wait too, or the intro would hang on a clip that never becomes ready.
  co_await Until([this] { return videoPlayer->IsPrepared() || videoPlayer->HasFailed(); });
  videoPlayer->Play();
  image->SetTexture(videoPlayer->Picture());
  for (float time = 0; videoPlayer->IsPlaying(); co_await NextFrame()) {
    time += Time::Delta();
    if (time > imageCloseTime) blackImage->SetActive(false);
    Log::Info("ViodePlayer is playing...");
  }
  Finish();
}

void Intro::Finish() {
  Log::Info("bitti");
  // The flag is static, so it outlives this component and a later Intro skips the clip.
  alreadyWatched = true;
  introFinished();
  ChangeScene(Constants::Menu);
}

}  // namespace Korvan
