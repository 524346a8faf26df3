#pragma once

#include <utility>
#include <vector>

#include "game/shell/singleton.h"

namespace Korvan {

class AudioSource;

// Gives the scene's music and sound sources the volumes that the player stored. One a scene; it comes first,
// so that it wakes before the references that join it.
class AudioVolumeController : public SingletonBehaviour<AudioVolumeController> {
 public:
  static void Describe(Type<AudioVolumeController>& type);

  void Wake() override;

  // After every change of a stored volume.
  void LoadVolume();
  // These work on the fields below alone, never on what is stored.
  void ChangeMusicVolume();
  void ChangeSoundVolume();
  void MuteUnmuteMusic();
  void MuteUnmuteSound();
  // A sound source that follows the stored sound volume from now on.
  void Join(const Ref<AudioSource>& source);

  std::vector<Ref<AudioSource>> musicList, soundList;
  float currentMusicVolume = 1, currentSoundVolume = 1;
  bool muteMusic = false, muteSound = false;

 private:
  // The volume a source had when first seen here, which an unset volume gives back.
  float Authored(const Ref<AudioSource>& source);

  std::vector<std::pair<Ref<AudioSource>, float>> authored;
};

// Beside an audio source that follows the stored sound volume.
class AudioVolumeReference : public Component {
 public:
  static void Describe(Type<AudioVolumeReference>& type);

  void Wake() override;
  // Takes the object's own source.
  void GetComponent();

  bool isSoundEffect = true;
  Ref<AudioSource> audioSource;
};

}  // namespace Korvan
