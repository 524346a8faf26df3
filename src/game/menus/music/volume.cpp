/*
 * Applies the stored music and sound volumes to the audio sources of a scene. The controller loads
 * them when it wakes and again at each LoadVolume, remembering what every source had at first, so
 * that an unset volume can give it back. AudioVolumeReference adds its own source to the
 * controller's sound list, and therefore needs the controller to be awake before it. The Change
 * and MuteUnmute methods bypass the storage and write the controller's current fields to the
 * lists.
 */
#include "game/menus/music/volume.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "game/backend/data/local_database.h"

namespace Korvan {
namespace {

void SetAll(const std::vector<Ref<AudioSource>>& sources, float volume) {
  for (const Ref<AudioSource>& source : sources) {
    if (source) source->volume = volume;
  }
}

}  // namespace

void AudioVolumeController::Describe(Type<AudioVolumeController>& type) {
  using Self = AudioVolumeController;
  type.Field("musicList", &Self::musicList)
      .Field("soundList", &Self::soundList)
      .Field("currentMusicVolume", &Self::currentMusicVolume)
      .Field("currentSoundVolume", &Self::currentSoundVolume)
      .Field("muteMusic", &Self::muteMusic)
      .Field("muteSound", &Self::muteSound);
  type.Operation("LoadVolume", &Self::LoadVolume)
      .Operation("ChangeMusicVolume", &Self::ChangeMusicVolume)
      .Operation("ChangeSoundVolume", &Self::ChangeSoundVolume)
      .Operation("MuteUnmuteMusic", &Self::MuteUnmuteMusic)
      .Operation("MuteUnmuteSound", &Self::MuteUnmuteSound);
}

void AudioVolumeController::Wake() {
  ClaimInstance();
  LoadVolume();
}

// Must run before a source's volume is first written, as it records whatever it finds then. Later
// calls return that first value, even after the volume has changed.
float AudioVolumeController::Authored(const Ref<AudioSource>& source) {
  const auto known = std::ranges::find(authored, source, &std::pair<Ref<AudioSource>, float>::first);
  if (known != authored.end()) return known->second;
  return authored.emplace_back(source, source->volume).second;
}

void AudioVolumeController::Join(const Ref<AudioSource>& source) {
  // Called for its record alone; the stored volume is not applied here but at the next LoadVolume.
  Authored(source);
  soundList.push_back(source);
}

void AudioVolumeController::LoadVolume() {
  const bool muted = LocalDatabase::MuteSound.Get();
  const float music = LocalDatabase::MusicVolume.Get(), sound = LocalDatabase::SoundVolume.Get();
  // An unset volume gives back the authored one, or music muted once would stay silent for good.
  for (const Ref<AudioSource>& source : musicList) {
    if (!source) continue;
    const float own = Authored(source);
    // Mute wins, then a negative value counts as unset. With an authored 0.6, a stored -1 gives
    // 0.6 and a stored 0.3 gives 0.3.
    source->volume = muted ? 0 : music < 0 ? own : music;
  }
  for (const Ref<AudioSource>& source : soundList) {
    if (!source) continue;
    const float own = Authored(source);
    source->volume = sound < 0 ? own : sound;
  }
  // Most effects are played once, by no source of a list.
  Audio::SetEffectsVolume(sound < 0 ? 1 : sound);
}

void AudioVolumeController::ChangeMusicVolume() {
  // Zero or less counts as muted, so the flag always agrees with the volume just set.
  muteMusic = currentMusicVolume <= 0;
  SetAll(musicList, muteMusic ? 0 : currentMusicVolume);
}

void AudioVolumeController::ChangeSoundVolume() {
  muteSound = currentSoundVolume <= 0;
  SetAll(soundList, muteSound ? 0 : currentSoundVolume);
}

void AudioVolumeController::MuteUnmuteMusic() {
  // The current volume is left alone, so a second call brings it back: 0.7, then 0, then 0.7.
  muteMusic = !muteMusic;
  SetAll(musicList, muteMusic ? 0 : currentMusicVolume);
}

void AudioVolumeController::MuteUnmuteSound() {
  muteSound = !muteSound;
  SetAll(soundList, muteSound ? 0 : currentSoundVolume);
}

void AudioVolumeReference::Describe(Type<AudioVolumeReference>& type) {
  type.Field("isSoundEffect", &AudioVolumeReference::isSoundEffect)
      .Field("audioSource", &AudioVolumeReference::audioSource)
      .Operation("GetComponent", &AudioVolumeReference::GetComponent);
}

void AudioVolumeReference::Wake() {
  const Ref<AudioSource> own = Get<AudioSource>();
  const Ref<AudioVolumeController> controller = AudioVolumeController::Instance();
  // Joining comes before the volume is written below, or the stored volume would be recorded as
  // the authored one.
  if (isSoundEffect && own && controller) controller->Join(own);
  const float sound = LocalDatabase::SoundVolume.Get();
  if (audioSource && sound >= 0) audioSource->volume = sound;
}

void AudioVolumeReference::GetComponent() { audioSource = Get<AudioSource>(); }

}  // namespace Korvan
