#pragma once

#include "engine/audio/voice.h"
#include "engine/core/component.h"

namespace Korvan {

// Plays one clip at a time, and stops when it is disabled. Assign the fields whenever you like; a new
// `clip` is heard from the next Play.
class AudioSource : public Component {
 public:
  static void Describe(Type<AudioSource>& type);

  void Play();
  void Stop() { voice.Stop(); }
  void Pause() { voice.SetPaused(true); }
  void UnPause() { voice.SetPaused(false); }
  // On top of whatever is playing, at this source's volume and place.
  void PlayOneShot(const Shared<AudioClip>& once);

  // False while paused.
  bool IsPlaying() const { return voice.GetState() == Voice::State::Playing; }
  // What it sounds like now, as in Audio::Level.
  float Level() const { return voice.Level(); }
  // Seconds into the clip.
  float Position() const { return voice.Position(); }
  // Plays on from there; a source that has stopped stays so.
  void Seek(float seconds);

  Shared<AudioClip> clip;
  float volume = 1;
  bool mute = false;
  bool loop = false;
  bool playOnEnable = false;
  // Heard from the object's place, not everywhere alike.
  bool spatial = false;
  AudioGroup group = AudioGroup::Effects;

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void LateUpdate() override { Steer(); }
  void Steer();

  Voice voice;
};

}  // namespace Korvan
