#pragma once

#include <string>

#include "engine/core/component.h"

namespace Korvan {

class Image;
class InputField;
class PlayerInput;
class Slider;
class Text;
class VirtualTouchPad;

// The developers' panel: behind an access code, grants, switches, advert tests, device settings, memory
// clean-ups, camera tuning and a screenshot share. No player path leads through it.
class CheatSystem : public Component {
 public:
  static void Describe(Type<CheatSystem>& type);

  // Shows the access code, or the tools once they are open.
  void Open();
  void Close();
  void CheckCheatPanel();

  void GiveCash();
  void GiveGold();
  void OpenCloseDebug();

  void IronSourceInit();
  void ShowRewarded();
  void ShowRewardedVideoTest();
  void GetMenuAdsInfo();
  void IsInterstitialPlacementCapped();
  void ShowInterstitialAd();
  void ShowInterstitialAdWithPlacementName();

  void LogCurrentMaxFPS();
  void SetMaxFPS(int value);
  void LogCurrentScreenResolution();
  void ChangeResolution();
  void SetQualityLevel();
  void OpenFPSDisplay();
  void ForceGCCollect();
  void UnloadUnusedResources();

  void GetCameraInfo();
  void UpdateCharacter();
  void ResetCameraInfo();
  void ChangeCameraModeToRaw();
  void ChangeCameraModeToSmoothed();
  void ChangeLookSensitivityValue(float value);
  void ChangeLookSensitivityYValue(float value);
  void ChangeLookSensitivityMultiplierValue(float value);
  void ChangeLookSmoothStepsValue(float value);
  void ChangeLookSmoothWeightValue(float value);
  void ChangeLookSmoothExponentValue(float value);
  void ChangeLookAccelerationThresholdValue(float value);
  void ChangeActiveDragDampingValue(float value);
  void ChangeUseDragThresholdValue(bool value);

  void ScreenShootShare();
  void Share();

  void Wake() override;
  void OnEnable() override;

 private:
  Routine StartWaiter();
  // The live targets of camera tuning, found again when they are gone; empty after the missing text is shown.
  Ref<PlayerInput> Bridge();
  Ref<VirtualTouchPad> TouchPad();
  void Grant(const char* currency, Ref<InputField> field, const auto& balance);

  Ref<Object> passwordPanel, cheatPanel;
  Ref<InputField> inputField, cashField, goldField, resolutionField, qualityField;
  Ref<Object> fpsDisplay;
  Ref<Image> debugImage;
  Color onColor, offColor;
  // The invite text's link, as the invite screen has it.
  std::string storeLink;
  // Whatever the panel did last, for the developer who can't read the log.
  Ref<Text> status;

  Ref<Slider> lookSensitivitySlider, lookSensitivityYSlider, lookSensitivityMultiplierSlider,
      lookAccelerationThresholdSlider, activeDragDampingSlider;
  Ref<Text> lookSensitivitiyText, lookSensitivitiyYText, lookSensitivitiyMultiplierText, lookSmoothStepsText,
      lookSmoothWeightText, lookSmoothExponentText, lookAccelerationThreshold, activeDragDampingText;

  Ref<PlayerInput> chInput;
  Ref<VirtualTouchPad> touchPad;
};

}  // namespace Korvan
