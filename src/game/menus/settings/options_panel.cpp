/*
 * Runs the match HUD's options: it loads stored settings into the controls, and writes each change
 * back to LocalDatabase and to the running game. A sensitivity slider's handler reads the slider,
 * stores the value, renews the label and passes it to the character's input. The horizontal,
 * vertical and scope values go out together through ApplyLookNow, which picks between them by the
 * aim state that ChangeAim keeps. StartGameSettingsControl should run before the sliders are used,
 * so that the counts hold the stored levels.
 */
#include "game/menus/settings/options_panel.h"

#include "engine/core/log.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/backend/data/local_database.h"
#include "game/character/hooks.h"
#include "game/character/scene_locator.h"
#include "game/menus/settings/own_look.h"
#include "services/controller/input/player_input.h"
#include "services/controller/movement/locomotion.h"

namespace Korvan {
namespace {

// Sets the slider without raising its change event, so filling the panel does not run the handlers
// bound to it. Either reference may be empty, which lets callers renew just the label.
void Show(const Ref<Slider>& slider, const Ref<Text>& label, float value) {
  if (slider) slider->SetValueSilently(value);
  if (label) label->SetText(SensitivityText(value));
}

void SetShown(const Ref<Object>& tick, bool shown) {
  if (tick) tick->SetActive(shown);
}

}  // namespace

void OptionsGamePlayOnChange::Describe(Type<OptionsGamePlayOnChange>& type) {
  using Self = OptionsGamePlayOnChange;
  // Both bases are registered too, so that their described members belong to this type as well.
  type.Base<SoundSettings>().Base<GraphicsSettingsPage>();
  KORVAN_FIELD_LIST(
      type, sensivityHorizontalCount, sensivityVerticalCount, sensivityScopeCount, sensivityAccelerationCount,
      sensivityHorizontalSlider, sensivityVerticalSlider, sensivityScopeSlider, sensivityAccelerationSlider,
      currentSensivityHorizontalLevelText, currentSensivityVerticalLevelText, currentSensivityScopeLevelText,
      currentSensivityAccelerationLevelText, myTitleTick, secondaryAttackTick, backupSensitivityHorizontal,
      backupSensitivityVertical, backupSensitivityScope, backupSensitivityAcceleration)
  type.Operation("StartSoundSettingsControl", &Self::StartSoundSettingsControl)
      .Operation("StartGraphicSettingsControl", &Self::StartGraphicSettingsControl)
      .Operation("StartGameSettingsControl", &Self::StartGameSettingsControl)
      .Operation("ChangeVoiceVolumeSlider", &OptionsGamePlayOnChange::ChangeVoiceVolumeSlider)
      .Operation("ChangeMusicLevelSlider", &OptionsGamePlayOnChange::ChangeMusicLevelSlider)
      .Operation("ChangeLookSensitivityHorizontal", &OptionsGamePlayOnChange::ChangeLookSensitivityHorizontal)
      .Operation("ChangeLookSensitivityVertical", &OptionsGamePlayOnChange::ChangeLookSensitivityVertical)
      .Operation("ChangeLookSensitivityScope", &OptionsGamePlayOnChange::ChangeLookSensitivityScope)
      .Operation("ChangeLookSensitivityAcceleration",
                 &OptionsGamePlayOnChange::ChangeLookSensitivityAcceleration)
      .Operation("ResetSensivitySettings", &Self::ResetSensivitySettings)
      .Operation("ChangeMyTitle", &OptionsGamePlayOnChange::ChangeMyTitle)
      .Operation("ChangeSecondaryAttack", &OptionsGamePlayOnChange::ChangeSecondaryAttack);
}

void OptionsGamePlayOnChange::Start() {
  // May still be empty here, if the character does not exist yet; HoldInput and ChangeAim look
  // again when they need it.
  chInput = OwnCharacterInput();
  // The listener ends with the panel.
  if (const Ref<Locomotion> locomotion = OwnCharacterLocomotion())
    locomotion->abilityActive.Add(this, &OptionsGamePlayOnChange::ChangeAim);
}

void OptionsGamePlayOnChange::StartGameSettingsControl() {
  // The count is refreshed along with the control because ApplyLookNow sends all three look counts
  // at once; a stale one would overwrite the character's setting when a different slider moves.
  sensivityHorizontalCount = LocalDatabase::SensivityHorizontalLevel;
  Show(sensivityHorizontalSlider, currentSensivityHorizontalLevelText, sensivityHorizontalCount);
  sensivityVerticalCount = LocalDatabase::SensivityVerticalLevel;
  Show(sensivityVerticalSlider, currentSensivityVerticalLevelText, sensivityVerticalCount);
  sensivityScopeCount = LocalDatabase::SensivityScopeLevel;
  Show(sensivityScopeSlider, currentSensivityScopeLevelText, sensivityScopeCount);
  sensivityAccelerationCount = LocalDatabase::SensivityAccelerationLevel;
  Show(sensivityAccelerationSlider, currentSensivityAccelerationLevelText, sensivityAccelerationCount);
  // Only hides: a tick that the scene hides stays hidden.
  if (!LocalDatabase::ShowOnlineHolder) SetShown(myTitleTick, false);
  if (!LocalDatabase::SecondaryAttackButton) SetShown(secondaryAttackTick, false);
}

void OptionsGamePlayOnChange::ChangeVoiceVolumeSlider() {
  // The level comes from the slider itself, so without a slider nothing changes.
  if (voiceSlider) SetVoiceLevel(voiceSlider->Value());
}

void OptionsGamePlayOnChange::ChangeMusicLevelSlider() {
  if (musicSlider) SetMusicLevel(musicSlider->Value());
}

bool OptionsGamePlayOnChange::HoldInput() {
  // Keeps the reference once found, so later slider moves skip the look-up through the scene.
  if (!chInput) chInput = OwnCharacterInput();
  if (!chInput) Log::Info("Options chInput is null ");
  return static_cast<bool>(chInput);
}

void OptionsGamePlayOnChange::ApplyLookNow() {
  // Dereferences chInput without a test: callers must have checked it, through HoldInput or
  // directly.
  ApplyLook(*chInput, _isScopeAvtive, sensivityHorizontalCount, sensivityVerticalCount, sensivityScopeCount);
}

void OptionsGamePlayOnChange::ChangeLookSensitivityHorizontal() {
  // Without an input or a slider the handler stops before storing, so the count, the stored level
  // and the label stay as they were.
  if (!HoldInput() || !sensivityHorizontalSlider) return;
  sensivityHorizontalCount = sensivityHorizontalSlider->Value();
  LocalDatabase::SensivityHorizontalLevel = sensivityHorizontalCount;
  // The empty slider reference leaves the control alone, as it already stands at this value. A
  // slider at 0.25 stores 0.25 and the label reads "2.50".
  Show({}, currentSensivityHorizontalLevelText, sensivityHorizontalCount);
  ApplyLookNow();
}

void OptionsGamePlayOnChange::ChangeLookSensitivityVertical() {
  if (!HoldInput() || !sensivityVerticalSlider) return;
  sensivityVerticalCount = sensivityVerticalSlider->Value();
  LocalDatabase::SensivityVerticalLevel = sensivityVerticalCount;
  Show({}, currentSensivityVerticalLevelText, sensivityVerticalCount);
  // While aiming this changes nothing in the input, since the scope value is in force; the new
  // value takes effect when the aim ends.
  ApplyLookNow();
}

void OptionsGamePlayOnChange::ChangeLookSensitivityScope() {
  if (!HoldInput() || !sensivityScopeSlider) return;
  sensivityScopeCount = sensivityScopeSlider->Value();
  LocalDatabase::SensivityScopeLevel = sensivityScopeCount;
  Show({}, currentSensivityScopeLevelText, sensivityScopeCount);
  // Takes effect at once if the character is aiming, otherwise with the next aim.
  ApplyLookNow();
}

void OptionsGamePlayOnChange::ChangeLookSensitivityAcceleration() {
  if (!HoldInput() || !sensivityAccelerationSlider) return;
  sensivityAccelerationCount = sensivityAccelerationSlider->Value();
  LocalDatabase::SensivityAccelerationLevel = sensivityAccelerationCount;
  Show({}, currentSensivityAccelerationLevelText, sensivityAccelerationCount);
  // Acceleration is a field of its own on the input, apart from the look sensitivity and
  // independent of aiming, so ApplyLookNow is not needed here.
  chInput->lookAccelerationThreshold = sensivityAccelerationCount;
}

void OptionsGamePlayOnChange::ResetSensivitySettings() {
  // Pairs each slider with its default and its handler. The handlers read their value from the
  // slider, so the slider has to be set before its handler runs.
  const struct {
    Ref<Slider> slider;
    float value;
    void (OptionsGamePlayOnChange::*handler)();
  } steps[] = {
      {sensivityHorizontalSlider, backupSensitivityHorizontal,
       &OptionsGamePlayOnChange::ChangeLookSensitivityHorizontal},
      {sensivityVerticalSlider, backupSensitivityVertical,
       &OptionsGamePlayOnChange::ChangeLookSensitivityVertical},
      {sensivityScopeSlider, backupSensitivityScope, &OptionsGamePlayOnChange::ChangeLookSensitivityScope},
      {sensivityAccelerationSlider, backupSensitivityAcceleration,
       &OptionsGamePlayOnChange::ChangeLookSensitivityAcceleration},
  };
  for (const auto& step : steps) {
    // Set silently because the handler is called by hand just below; with the change event raised
    // as well, a bound handler would run twice.
    if (step.slider) step.slider->SetValueSilently(step.value);
    (this->*step.handler)();
  }
}

void OptionsGamePlayOnChange::ChangeMyTitle() {
  // The stored flag is the state being toggled, not the tick's visibility. One new value then goes
  // to the character, the store and the tick, which keeps them alike.
  const bool shown = !LocalDatabase::ShowOnlineHolder;
  // Without a scene or a character the flag is still stored and the tick still follows it.
  if (const Ref<QMSceneManager> scene = QMSceneManager::Instance(); scene && scene->characterGameObject)
    CharacterHooks::OpenCloseMyTitle(scene->characterGameObject, shown);
  LocalDatabase::ShowOnlineHolder = shown;
  SetShown(myTitleTick, shown);
}

void OptionsGamePlayOnChange::ChangeSecondaryAttack() {
  const bool shown = !LocalDatabase::SecondaryAttackButton;
  // Stored before the event is raised, so a listener that reads the flag finds the new state.
  LocalDatabase::SecondaryAttackButton = shown;
  SetShown(secondaryAttackTick, shown);
  SecondaryAttackButtonStateChanged();
}

void OptionsGamePlayOnChange::ChangeAim(const Ref<Ability>& ability, bool isActive) {
  // The event reports other abilities too, and those must not alter the aim state.
  if (!IsAim(ability)) return;
  // Remembered even when there is no input, so that a later ApplyLookNow chooses the right
  // sensitivity.
  _isScopeAvtive = isActive;
  // Looked up directly rather than through HoldInput, so aiming without an input writes nothing to
  // the log.
  if (!chInput) chInput = OwnCharacterInput();
  if (chInput) ApplyLookNow();
}

}  // namespace Korvan
