/*
 * Moves the sound options between LocalDatabase, the current fields and the page's labels and
 * sliders. Loading copies the stored values into the fields and then shows them. A setter or
 * button goes the other way: it updates its field and label, then writes the store. Changes to
 * music or volume also have the volume controller reload, while vibration is only stored.
 */
#include "game/menus/settings/sound_settings.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/backend/data/local_database.h"
#include "game/menus/music/volume.h"

namespace Korvan {
namespace {

// An unset volume is full.
float StoredLevel(float stored) { return stored == -1 ? 1 : stored; }

// A level as a whole percent, cut toward zero: 0.555 reads "55".
std::string Percent(float level) { return std::to_string(static_cast<int>(level * 100)); }

void SetLabel(const Ref<Text>& label, const std::string& text) {
  if (label) label->SetText(text);
}

// LoadVolume is handed no level, so callers write LocalDatabase before they call this. Without a
// controller instance the change is stored and nothing else happens.
void ReapplyVolumes() {
  if (const Ref<AudioVolumeController> volumes = AudioVolumeController::Instance()) volumes->LoadVolume();
}

}  // namespace

void MenuOptionsSound::Describe(Type<MenuOptionsSound>& type) {
  type.Base<SoundSettings>()
      .Operation("StartControl", &MenuOptionsSound::StartControl)
      .Operation("ChangeVoiceVolumeSlider", &MenuOptionsSound::ChangeVoiceVolumeSlider)
      .Operation("ChangeMusicLevelSlider", &MenuOptionsSound::ChangeMusicLevelSlider);
}

void SoundSettings::LoadSoundSettings() {
  // The store keeps the opposite flag: MuteSound true shows as music off.
  currentMusicEffect = !LocalDatabase::MuteSound;
  currentVibration = LocalDatabase::VibrationPermission;
  currentVoiceEffectLevel = StoredLevel(LocalDatabase::SoundVolume);
  currentMusicLevel = StoredLevel(LocalDatabase::MusicVolume);
  StartEffectControl();
  StartVolumeControl();
}

void SoundSettings::StartEffectControl() {
  ShowWord(currentMusicEffectText, currentMusicEffect);
  ShowWord(currentVibrationText, currentVibration == 1);
}

void SoundSettings::StartVolumeControl() {
  SetLabel(currentVoiceLevelText, Percent(currentVoiceEffectLevel));
  SetLabel(currentMusicLevelText, Percent(currentMusicLevel));
  // Set silently, so that showing a stored level does not come back through the slider's handler
  // as a change.
  if (voiceSlider) voiceSlider->SetValueSilently(currentVoiceEffectLevel);
  if (musicSlider) musicSlider->SetValueSilently(currentMusicLevel);
}

void SoundSettings::ShowWord(const Ref<Text>& label, bool on) const {
  const Ref<Text>& word = on ? hideTextOn : hideTextOff;
  // Without an authored word, the label keeps the text it had.
  if (word) SetLabel(label, word->GetText());
}

// A level of 0.75 is stored as it is and shown as "75", and -0.2 becomes 0. As nothing below 0 is
// stored here, a chosen level can't be taken for the -1 of an unset one.
void SoundSettings::SetVoiceLevel(float value) {
  // The bound is 100, though the sliders end at 1.
  currentVoiceEffectLevel = std::clamp(value, 0.f, 100.f);
  SetLabel(currentVoiceLevelText, Percent(currentVoiceEffectLevel));
  LocalDatabase::SoundVolume = currentVoiceEffectLevel;
  ReapplyVolumes();
  Log::Info("Save Voice Volume : {}", currentVoiceEffectLevel);
}

void SoundSettings::SetMusicLevel(float value) {
  currentMusicLevel = std::clamp(value, 0.f, 100.f);
  SetLabel(currentMusicLevelText, Percent(currentMusicLevel));
  LocalDatabase::MusicVolume = currentMusicLevel;
  ReapplyVolumes();
  Log::Info("Save Music Volume : {}", currentMusicLevel);
}

void SoundSettings::ChangeMusicEffectButton() {
  const bool wasOn = currentMusicEffect;
  currentMusicEffect = !wasOn;
  ShowWord(currentMusicEffectText, !wasOn);
  // Turned back to the store's sense: music on writes false.
  LocalDatabase::MuteSound = !currentMusicEffect;
  ReapplyVolumes();
  Log::Info("Save Music Effect : {}", currentMusicEffect);
}

void SoundSettings::ChangeVibrationButton() {
  const bool wasOn = currentVibration != 0;
  currentVibration = wasOn ? 0 : 1;
  ShowWord(currentVibrationText, !wasOn);
  LocalDatabase::VibrationPermission = currentVibration;
  Log::Info("Save Vibration : {}", currentVibration);
}

}  // namespace Korvan
