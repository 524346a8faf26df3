/*
 * Edits the four look sensitivities on a settings page, starting from the levels in LocalDatabase.
 * A change handler takes its slider's value into the matching current field, and
 * UpdateSensitivityControl then redraws the controls, applies the look and saves. StartControl
 * must run first when the page opens, because saving writes all four fields and not just the
 * changed one. ChangeAim works apart from the controls and switches the input between the normal
 * and the scope sensitivity.
 */
#include "game/menus/settings/sensitivity_page.h"

#include "engine/core/log.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/backend/data/local_database.h"
#include "game/menus/settings/own_look.h"
#include "services/controller/input/player_input.h"
#include "services/controller/movement/locomotion.h"

namespace Korvan {
namespace {

void Show(const Ref<Slider>& slider, const Ref<Text>& label, float value) {
  // Silent, because UpdateSensitivityControl is itself reached from the sliders' handlers; raising
  // the change event here could call them again.
  if (slider) slider->SetValueSilently(value);
  if (label) label->SetText(SensitivityText(value));
}

// A page without that slider keeps the value it already has, so the update that follows writes it
// back unchanged.
float ValueOf(const Ref<Slider>& slider, float otherwise) { return slider ? slider->Value() : otherwise; }

}  // namespace

void MenuOptionsGameSettings::Describe(Type<MenuOptionsGameSettings>& type) {
  using Self = MenuOptionsGameSettings;
  KORVAN_FIELD_LIST(type, currentSensitivityHorizontal, currentSensitivityVertical, currentSensitivityScope,
                    currentSensitivityAcceleration, sensitivityHorizontalSlider, sensitivityVerticalSlider,
                    sensitivityScopeSlider, sensitivityAccelerationSlider, sensitivityHorizontalSliderText,
                    sensitivityVerticalSliderText, sensitivityScopeSliderText,
                    sensitivityAccelerationSliderText, backupSensitivityHorizontal, backupSensitivityVertical,
                    backupSensitivityScope, backupSensitivityAcceleration)
  type.Operation("StartControl", &Self::StartControl)
      .Operation("ChangeSensitivityHorizontalSlider", &Self::ChangeSensitivityHorizontalSlider)
      .Operation("ChangeSensitivityVerticalSlider", &Self::ChangeSensitivityVerticalSlider)
      .Operation("ChangeSensitivityScopeSlider", &Self::ChangeSensitivityScopeSlider)
      .Operation("ChangeSensitivityAccelerationSlider", &Self::ChangeSensitivityAccelerationSlider)
      .Operation("ResetSensivitySettings", &Self::ResetSensivitySettings)
      .Operation("GetCharacterInput", &Self::GetCharacterInput);
}

void MenuOptionsGameSettings::Start() {
  // The listener ends with this page.
  if (const Ref<Locomotion> locomotion = OwnCharacterLocomotion())
    locomotion->abilityActive.Add(this, &MenuOptionsGameSettings::ChangeAim);
}

// Copies the stored levels and draws them with false, so that opening the page neither touches the
// input nor saves.
void MenuOptionsGameSettings::StartControl() {
  currentSensitivityHorizontal = LocalDatabase::SensivityHorizontalLevel;
  currentSensitivityVertical = LocalDatabase::SensivityVerticalLevel;
  currentSensitivityScope = LocalDatabase::SensivityScopeLevel;
  currentSensitivityAcceleration = LocalDatabase::SensivityAccelerationLevel;
  UpdateSensitivityControl(false);
}

// Draws the current fields in any case; with isUpdate it also puts them in force and stores them.
// The fields must be set before the call, since the controls are written here and not read.
void MenuOptionsGameSettings::UpdateSensitivityControl(bool isUpdate) {
  Show(sensitivityHorizontalSlider, sensitivityHorizontalSliderText, currentSensitivityHorizontal);
  Show(sensitivityVerticalSlider, sensitivityVerticalSliderText, currentSensitivityVertical);
  Show(sensitivityScopeSlider, sensitivityScopeSliderText, currentSensitivityScope);
  Show(sensitivityAccelerationSlider, sensitivityAccelerationSliderText, currentSensitivityAcceleration);
  if (!isUpdate) return;
  // The input may have been missing when last asked for, so it is looked up again until one is
  // found.
  if (!chInput) GetCharacterInput();
  if (chInput) {
    ApplyLook(*chInput, _isScopeAvtive, currentSensitivityHorizontal, currentSensitivityVertical,
              currentSensitivityScope);
  } else {
    // A missing input is only logged: the levels are still saved below, so they can be changed
    // where there is no character.
    Log::Info("ChInput nul!!!");
  }
  // All four are written whichever slider moved, so the fields must hold the stored levels
  // beforehand.
  LocalDatabase::SensivityHorizontalLevel = currentSensitivityHorizontal;
  LocalDatabase::SensivityVerticalLevel = currentSensitivityVertical;
  LocalDatabase::SensivityScopeLevel = currentSensitivityScope;
  LocalDatabase::SensivityAccelerationLevel = currentSensitivityAcceleration;
  // Comes after the four assignments, so that one save covers them all.
  LocalDatabase::Save();
}

void MenuOptionsGameSettings::ChangeSensitivityHorizontalSlider() {
  // At 0.7 the field becomes 0.7, the label reads "7.00", and the input's horizontal axis takes
  // 0.7 unless the character is aiming.
  currentSensitivityHorizontal = ValueOf(sensitivityHorizontalSlider, currentSensitivityHorizontal);
  UpdateSensitivityControl(true);
}

void MenuOptionsGameSettings::ChangeSensitivityVerticalSlider() {
  currentSensitivityVertical = ValueOf(sensitivityVerticalSlider, currentSensitivityVertical);
  UpdateSensitivityControl(true);
}

void MenuOptionsGameSettings::ChangeSensitivityScopeSlider() {
  // The input takes this value on both axes during an aim; otherwise it is stored and waits for
  // the next one.
  currentSensitivityScope = ValueOf(sensitivityScopeSlider, currentSensitivityScope);
  UpdateSensitivityControl(true);
}

void MenuOptionsGameSettings::ChangeSensitivityAccelerationSlider() {
  currentSensitivityAcceleration = ValueOf(sensitivityAccelerationSlider, currentSensitivityAcceleration);
  UpdateSensitivityControl(true);
}

// Sets the fields and not the sliders, which the update then moves to match. Going through the
// change handlers instead would read the old slider positions back. One call also means a single
// save for all four.
void MenuOptionsGameSettings::ResetSensivitySettings() {
  currentSensitivityHorizontal = backupSensitivityHorizontal;
  currentSensitivityVertical = backupSensitivityVertical;
  currentSensitivityScope = backupSensitivityScope;
  currentSensitivityAcceleration = backupSensitivityAcceleration;
  UpdateSensitivityControl(true);
}

void MenuOptionsGameSettings::GetCharacterInput() { chInput = OwnCharacterInput(); }

// Called by the locomotion when an ability starts or stops. It changes the input but stores
// nothing, since aiming is no setting.
void MenuOptionsGameSettings::ChangeAim(const Ref<Ability>& ability, bool isActive) {
  if (!IsAim(ability)) return;
  // The state is kept before the input is looked for, so a slider moved later in the same aim
  // still applies the scope value.
  _isScopeAvtive = isActive;
  // The page may never have been opened, so the input may not be held yet.
  if (!chInput) GetCharacterInput();
  if (!chInput) return;
  ApplyLook(*chInput, isActive, currentSensitivityHorizontal, currentSensitivityVertical,
            currentSensitivityScope);
}

}  // namespace Korvan
