#pragma once

#include "game/character/hooks.h"
#include "game/menus/graphics/graphics_page.h"
#include "game/menus/settings/sound_settings.h"

namespace Korvan {

class Ability;
class PlayerInput;

// The options panel of the match HUD: sound, graphics, and a game section with the four look sensitivities
// and two HUD ticks. Each change is stored and put in force at once.
class OptionsGamePlayOnChange : public GraphicsSettingsPage, public SoundSettings {
 public:
  static void Describe(Type<OptionsGamePlayOnChange>& type);

  static inline Event<> ResolutionChanged, QualityChanged;
  // The HUD, in an earlier folder, listens to it there.
  static inline Event<>& SecondaryAttackButtonStateChanged =
      CharacterHooks::SecondaryAttackButtonStateChanged;

  void Start() override;

  // The panel's opening runs these three, in this order.
  void StartSoundSettingsControl() { LoadSoundSettings(); }
  void StartGraphicSettingsControl() { LoadGraphicSettings(); }
  void StartGameSettingsControl();

  // Bound to the controls; each reads its own.
  void ChangeVoiceVolumeSlider();
  void ChangeMusicLevelSlider();
  void ChangeLookSensitivityHorizontal();
  void ChangeLookSensitivityVertical();
  void ChangeLookSensitivityScope();
  void ChangeLookSensitivityAcceleration();
  void ResetSensivitySettings();
  void ChangeMyTitle();
  void ChangeSecondaryAttack();
  void ChangeAim(const Ref<Ability>& ability, bool isActive);

  float sensivityHorizontalCount = 1, sensivityVerticalCount = 1, sensivityScopeCount = 1,
        sensivityAccelerationCount = 1;
  Ref<Slider> sensivityHorizontalSlider, sensivityVerticalSlider, sensivityScopeSlider,
      sensivityAccelerationSlider;
  Ref<Text> currentSensivityHorizontalLevelText, currentSensivityVerticalLevelText,
      currentSensivityScopeLevelText, currentSensivityAccelerationLevelText;
  // Shown while their toggle is on.
  Ref<Object> myTitleTick, secondaryAttackTick;
  Ref<PlayerInput> chInput;
  bool _isScopeAvtive = false;
  float backupSensitivityHorizontal = 1, backupSensitivityVertical = 1, backupSensitivityScope = 1,
        backupSensitivityAcceleration = 0.4f;

 private:
  void RaiseResolutionChanged() const override { ResolutionChanged(); }
  void RaiseQualityChanged() const override { QualityChanged(); }
  // The input, looked up when not yet held; logs and gives false when there is none.
  bool HoldInput();
  void ApplyLookNow();
};

}  // namespace Korvan
