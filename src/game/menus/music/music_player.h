#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace Korvan {

class AudioClip;
class AudioSource;

// Plays a list of clips one after the other without end, and pauses, resumes, stops, mutes and fades out. Its
// two forms differ in the ways that Style lists.
class MusicQueue : public Component {
 public:
  void StopMusics();
  void Resume();
  void Pause();
  void Mute();
  void UnMute();
  // Starts the playback loop, in place of whatever routine ran.
  void FinishMusic();

  // Whether the music was playing when it was last paused.
  bool IsPaused() const { return isPlaying; }
  int Index() const { return index; }
  const std::vector<Shared<AudioClip>>& Clips() const { return clips; }

 protected:
  struct Style {
    // Put before every line of the log.
    std::string title;
    // The older player logs some lines as errors, and says less when it stops or resumes.
    bool older = false;
  };

  explicit MusicQueue(Style style) : style(std::move(style)) {}

  template <class Self>
  static void DescribeQueue(Type<Self>& type, const char* clipsName, const char* sourceName) {
    type.Field(clipsName, &Self::clips)
        .Field(sourceName, &Self::source)
        .Field("index", &Self::index)
        .Field("RemainingTime", &Self::remainingTime)
        .Field("isPlaying", &Self::isPlaying);
    type.Operation("StopMusics", &Self::StopMusics)
        .Operation("Resume", &Self::Resume)
        .Operation("Pause", &Self::Pause)
        .Operation("Mute", &Self::Mute)
        .Operation("UnMute", &Self::UnMute)
        .Operation("FinishMusic", &Self::FinishMusic);
  }

  void Say(std::string_view line, bool asError = false) const;
  void SetClip();
  Routine EndlessPlayMusic();
  Routine MusicStarter(float seconds);

  std::vector<Shared<AudioClip>> clips;
  Ref<AudioSource> source;
  int index = 0;
  float remainingTime = 0;
  Running routine;
  bool isPlaying = false;

 private:
  Style style;
};

// The music of a scene: the clips in a new random order, from the second on.
class MenuMuzik : public MusicQueue {
 public:
  static void Describe(Type<MenuMuzik>& type);

  MenuMuzik() : MusicQueue({.title = "[MENU_MUZİK] "}) {}

  void Start() override;
  // Over two seconds, before a scene changes.
  void FadeOutLevelChange();

  static inline bool firstLogin = true;

 private:
  Routine FadeOut(Ref<AudioSource> faded, float fadeTime);
};

// The older player: the clips in their order, once something runs FinishMusic.
class RandomMusicPlay : public MusicQueue {
 public:
  static void Describe(Type<RandomMusicPlay>& type);

  RandomMusicPlay() : MusicQueue({.older = true}) {}

  bool isOTD = false;
};

}  // namespace Korvan
