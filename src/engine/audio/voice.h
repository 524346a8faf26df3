#pragma once

#include <optional>

#include "engine/audio/audio.h"

namespace Korvan {

// A clip being played. Its clock follows the frames' real time; the device, if there is one, follows it.
class Voice {
 public:
  enum class State { Stopped, Playing, Paused };

  Voice();
  Voice(const Voice&) = delete;
  ~Voice();

  void Start(Shared<AudioClip> started, float from = 0);
  void Stop();
  void SetPaused(bool paused);

  State GetState() const { return state; }
  float Position() const { return position; }
  const Shared<AudioClip>& Clip() const { return clip; }
  // Its own volume times its group's, on the left and on the right.
  Vec2 Gain() const;
  // What the last 50 ms sounded like, after every volume, as in Audio::Level.
  float Level() const;

  // On one of a few shared voices.
  static void PlayOnce(const Shared<AudioClip>& clip, std::optional<Vec3> point, float volume);
  static void AdvanceAll(float seconds);

  float volume = 1;
  bool loop = false;
  std::optional<Vec3> point;
  AudioGroup group = AudioGroup::Effects;
  // Paused by Audio::PauseGroup, and so resumed by UnPauseGroup.
  bool pausedWithGroup = false;

 private:
  void Advance(float seconds);
  void Sound();
  void Mix() const;

  Shared<AudioClip> clip;
  State state = State::Stopped;
  float position = 0;
  // The device plays only the rest of this round of a loop.
  bool lastRound = false;
};

}  // namespace Korvan
