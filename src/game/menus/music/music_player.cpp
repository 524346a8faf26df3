/*
 * Plays a list of clips through one audio source, driven by a coroutine that picks the next clip,
 * starts it and waits for it to end. The routine handle is shared by the controls: FinishMusic and
 * Resume replace the coroutine, StopMusics cancels it. MenuMuzik shuffles its clips and starts the
 * loop by itself, while RandomMusicPlay waits for a call of FinishMusic. The stored mute setting
 * decides whether music sounds at the start and whether it may resume.
 */
#include "game/menus/music/music_player.h"

#include <climits>
#include <random>

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "game/backend/data/local_database.h"
#include "game/shell/extensions/collections.h"
#include "game/shell/extensions/objects.h"

namespace Korvan {

// A line marked as an error is logged as one by the older style alone; otherwise it is plain
// information.
void MusicQueue::Say(std::string_view line, bool asError) const {
  if (asError && style.older) return Log::Error("{}{}", style.title, line);
  Log::Info("{}{}", style.title, line);
}

void MusicQueue::SetClip() {
  // A new clip ends the old one, even a paused one.
  source->Stop();
  source->clip = clips[static_cast<std::size_t>(index)];
}

void MusicQueue::FinishMusic() {
  // Keeps an empty list out of the loop, where the index is taken modulo the number of clips.
  if (clips.empty() || !source) return;
  // A second loop would play on through every pause.
  InvokeSystem::CheckAndStopRoutines(std::span(&routine, 1));
  routine = Run(EndlessPlayMusic());
}

Routine MusicQueue::EndlessPlayMusic() {
  for (;;) {
    // Moves on before playing, and wraps at the end: with three clips and index 0, the order is 1,
    // 2, 0, 1.
    index = (index + 1) % static_cast<int>(clips.size());
    SetClip();
    if (isPlaying) {
      Say("Music is unpausing.");
      source->UnPause();
      // Where unpausing did not set the source going, the new clip is started from its beginning.
      if (!source->IsPlaying()) source->Play();
    } else {
      Say("Music is playing.");
      source->Play();
    }
    const float length = source->clip->Length();
    Say(fmt::format("Index is -> {}", index));
    Say(fmt::format("Waiting for {} seconds", length));
    co_await RealSeconds(length);
    // The length alone may fall short of the real end, so the next clip also waits until the
    // source is silent.
    co_await Until([this] { return !source->IsPlaying(); });
  }
}

Routine MusicQueue::MusicStarter(float seconds) {
  co_await RealSeconds(seconds);
  co_await EndlessPlayMusic();
}

// Pauses, so the position is kept for Resume. The routine is cancelled too, or its wait would run
// out during the pause and bring in the next clip.
void MusicQueue::StopMusics() {
  if (source && source->IsPlaying()) {
    Say("Music is pausing...");
    isPlaying = true;
    source->Pause();
  } else {
    Say("Music is not playing...");
  }
  InvokeSystem::CheckAndStopRoutines(std::span(&routine, 1));
}

void MusicQueue::Resume() {
  if (LocalDatabase::MuteSound.Get() || !source || !source->clip) return;
  Say("Music is not muted in the database", true);
  Say("Music is resuming....");
  source->UnPause();
  if (!style.older) {
    Say(fmt::format("[Music] Devam Ettiği Zaman : {} / {}", source->Position(), source->Self().name));
  }
  // Only the rest of the clip is waited for: one of 180 seconds paused at 50 leaves 130 before the
  // loop takes the next.
  remainingTime = source->clip->Length() - source->Position();
  InvokeSystem::CheckAndStopRoutines(std::span(&routine, 1));
  routine = Run(MusicStarter(remainingTime));
  Say(fmt::format("RemainingTime : {}", remainingTime));
}

void MusicQueue::Pause() {
  Say("Music is STOPPING");
  source->Stop();
  if (!style.older) {
    Say(fmt::format("[Music] DurduğuZaman : {} / {}", source->Position(), source->Self().name));
  }
}

void MusicQueue::Mute() {
  Say("Muting music...", true);
  LocalDatabase::MuteSound.Set(true);
  source->mute = LocalDatabase::MuteSound.Get();
  source->Stop();
}

void MusicQueue::UnMute() {
  Say("Unmuting music...", true);
  LocalDatabase::MuteSound.Set(false);
  source->mute = false;
  source->Play();
}

void MenuMuzik::Describe(Type<MenuMuzik>& type) {
  DescribeQueue(type, "muzikler", "muzik");
  type.Operation("FadeOutLevelChange", &MenuMuzik::FadeOutLevelChange);
}

void MenuMuzik::Start() {
  source = Get<AudioSource>();
  if (!source) return Log::Error("{}{} has no audio source", "[MENU_MUZİK] ", Self().name);
  if (!clips.empty()) {
    // A looping source would never fall silent, and the loop's wait for that would never end.
    source->loop = false;
    std::minstd_rand generator(static_cast<unsigned>(Random::Range(1, INT_MAX)));
    RandomExtensions::Shuffle(generator, clips);
    source->clip = clips[static_cast<std::size_t>(index)];
    FinishMusic();
  }
  const bool muted = LocalDatabase::MuteSound.Get();
  Say(fmt::format("Database Music = {}", muted));
  if (muted) {
    Say("Music is muted in the database");
    source->Stop();
  } else {
    Say("Music is not muted in the database");
    source->Play();
  }
}

void MenuMuzik::FadeOutLevelChange() {
  if (source) Run(FadeOut(source, 2));
}

Routine MenuMuzik::FadeOut(Ref<AudioSource> faded, float fadeTime) {
  const float start = faded->volume;
  while (faded->volume > 0) {
    // Takes an equal share of the starting volume per second: from 0.8 over 2 seconds, a frame of
    // 0.1 seconds takes off 0.04.
    faded->volume -= start * Time::Delta() / fadeTime;
    co_await NextFrame();
  }
  Log::Info("[MENU_MUZİK] FadeOutLevelChange() {{audioSource.stop}}");
  faded->Stop();
  // Restored after the stop, so that the source is not left silent for its next use.
  faded->volume = start;
}

void RandomMusicPlay::Describe(Type<RandomMusicPlay>& type) {
  DescribeQueue(type, "musics", "player");
  type.Field("isOTD", &RandomMusicPlay::isOTD);
}

}  // namespace Korvan
