#pragma once

#include "engine/core/component.h"

namespace Korvan {

class Ability;
class PlayerInput;
class Slider;
class Text;

// The sensitivity page of the menu's settings window: the four look sensitivities, stored at once and given
// to the own character's input where the scene has one.
class MenuOptionsGameSettings : public Component {
 public:
  static void Describe(Type<MenuOptionsGameSettings>& type);

  void Start() override;

  // Bound to the page's opening.
  void StartControl();
  void UpdateSensitivityControl(bool isUpdate);
  // Bound to the sliders; each reads its own.
  void ChangeSensitivityHorizontalSlider();
  void ChangeSensitivityVerticalSlider();
  void ChangeSensitivityScopeSlider();
  void ChangeSensitivityAccelerationSlider();
  void ResetSensivitySettings();
  void GetCharacterInput();
  void ChangeAim(const Ref<Ability>& ability, bool isActive);

  float currentSensitivityHorizontal = 0, currentSensitivityVertical = 0, currentSensitivityScope = 0,
        currentSensitivityAcceleration = 1;
  Ref<PlayerInput> chInput;
  Ref<Slider> sensitivityHorizontalSlider, sensitivityVerticalSlider, sensitivityScopeSlider,
      sensitivityAccelerationSlider;
  Ref<Text> sensitivityHorizontalSliderText, sensitivityVerticalSliderText, sensitivityScopeSliderText,
      sensitivityAccelerationSliderText;
  bool _isScopeAvtive = false;
  float backupSensitivityHorizontal = 1, backupSensitivityVertical = 1, backupSensitivityScope = 1,
        backupSensitivityAcceleration = 0.4f;
};

}  // namespace Korvan
