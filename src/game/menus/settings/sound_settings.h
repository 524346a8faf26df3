#pragma once

#include "engine/core/component.h"

namespace Korvan {

class Slider;
class Text;

// The sound controls that the menu's sound page and the match's options panel share: two volumes, music on
// or off and vibration. Every change is stored at once and put in force through the scene's volume
// controller.
class SoundSettings {
 public:
  template <class Self>
  static void Describe(Type<Self>& type) {
    type.Field("currentMusicEffect", &SoundSettings::currentMusicEffect)
        .Field("currentVibration", &SoundSettings::currentVibration)
        .Field("currentVoiceEffectLevel", &SoundSettings::currentVoiceEffectLevel)
        .Field("currentMusicLevel", &SoundSettings::currentMusicLevel)
        .Field("voiceSlider", &SoundSettings::voiceSlider)
        .Field("musicSlider", &SoundSettings::musicSlider)
        .Field("currentVoiceLevelText", &SoundSettings::currentVoiceLevelText)
        .Field("currentMusicLevelText", &SoundSettings::currentMusicLevelText)
        .Field("currentMusicEffectText", &SoundSettings::currentMusicEffectText)
        .Field("currentVibrationText", &SoundSettings::currentVibrationText)
        .Field("hideTextOn", &SoundSettings::hideTextOn)
        .Field("hideTextOff", &SoundSettings::hideTextOff);
    type.Operation("ChangeMusicEffectButton", &SoundSettings::ChangeMusicEffectButton)
        .Operation("ChangeVibrationButton", &SoundSettings::ChangeVibrationButton);
  }

  // Shows the stored values; nothing is stored.
  void LoadSoundSettings();
  void SetVoiceLevel(float value);
  void SetMusicLevel(float value);
  void ChangeMusicEffectButton();
  void ChangeVibrationButton();

  bool currentMusicEffect = true;
  int currentVibration = 0;
  float currentVoiceEffectLevel = 1, currentMusicLevel = 1;
  Ref<Slider> voiceSlider, musicSlider;
  Ref<Text> currentVoiceLevelText, currentMusicLevelText, currentMusicEffectText, currentVibrationText;
  // Their texts, authored in the scene, are the words for on and off.
  Ref<Text> hideTextOn, hideTextOff;

 private:
  void StartEffectControl();
  void StartVolumeControl();
  void ShowWord(const Ref<Text>& label, bool on) const;
};

// The sound page of the menu's settings window.
class MenuOptionsSound : public Component, public SoundSettings {
 public:
  static void Describe(Type<MenuOptionsSound>& type);

  // Bound to the page's opening.
  void StartControl() { LoadSoundSettings(); }
  // Bound to the sliders, with their new value.
  void ChangeVoiceVolumeSlider(float value) { SetVoiceLevel(value); }
  void ChangeMusicLevelSlider(float value) { SetMusicLevel(value); }
};

}  // namespace Korvan
