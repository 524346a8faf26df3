/*
 * Copies the object's sound fields onto its voice in Play, PlayOneShot and each LateUpdate, so a
 * change of volume, mute, loop, place or group reaches a sound already playing, while a new clip
 * waits for Play.
 */
#include "engine/audio/audio_source.h"

namespace Korvan {

void AudioSource::Describe(Type<AudioSource>& type) {
  type.Field("clip", &AudioSource::clip)
      .Field("volume", &AudioSource::volume)
      .Field("mute", &AudioSource::mute)
      .Field("loop", &AudioSource::loop)
      .Field("playOnEnable", &AudioSource::playOnEnable)
      .Field("spatial", &AudioSource::spatial)
      .Field("group", &AudioSource::group);
  type.Operation("Play", &AudioSource::Play)
      .Operation("Stop", &AudioSource::Stop)
      .Operation("Pause", &AudioSource::Pause)
      .Operation("UnPause", &AudioSource::UnPause)
      .Operation("PlayOneShot", &AudioSource::PlayOneShot);
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::Play() {
  if (!Enabled() || !Self().IsActive()) return;
  Steer();
  voice.Start(clip);
}

void AudioSource::PlayOneShot(const Shared<AudioClip>& once) {
  Steer();
  Voice::PlayOnce(once, voice.point, voice.volume);
}

void AudioSource::Seek(float seconds) {
  // Read before the restart. A stopped voice counts as not playing just as a paused one does, so
  // both are set to paused after Start.
  const bool paused = !IsPlaying();
  voice.Start(voice.Clip(), seconds);
  voice.SetPaused(paused);
}

void AudioSource::Steer() {
  voice.volume = mute ? 0 : volume;
  voice.loop = loop;
  voice.point = spatial ? std::optional(Self().Position()) : std::nullopt;
  voice.group = group;
}

}  // namespace Korvan
