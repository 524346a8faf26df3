/*
 * Drives a developer panel whose buttons and sliders grant currency, toggle debug displays, try
 * out adverts, change the graphics settings and tune the look controls while the game runs. A code
 * opens it. The look operations work on two cached objects, chInput and touchPad, which are looked
 * up shortly after Wake and again by Bridge() and TouchPad() when missing. That lookup also puts
 * several look settings back to the panel's defaults. Outcomes go to the status text, to a label
 * beside the slider or to the log.
 */
#include "game/devtools/cheat_system.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>

#include "engine/core/json.h"
#include "engine/core/number_format.h"
#include "engine/render/graphics.h"
#include "engine/ui/ui.h"
#include "game/backend/data/database.h"
#include "game/backend/data/local_database.h"
#include "game/backend/data/saved/currencies.h"
#include "game/backend/data/saved/settings.h"
#include "game/devtools/fps_display.h"
#include "game/devtools/grants.h"
#include "game/devtools/hooks.h"
#include "game/shell/memory.h"
#include "game/social/invites/invite_screen.h"
#include "game/social/profile/top_bar.h"
#include "game/store/adverts/interstitials.h"
#include "game/store/adverts/rewarded_videos.h"
#include "services/controller/input/player_input.h"
#include "services/controller/input/virtual_controls.h"
#include "services/device/adverts.h"
#include "services/device/share_sheet.h"
#include "services/settings/settings.h"

namespace Korvan {
namespace {

// Shared by the cap query and the named interstitial below, so both speak of the same placement.
constexpr const char* kCappedPlacement = "Level_Complete";
constexpr const char* kBridgeMissing = "PlayerInput null! Press GetCameraInfo";
constexpr const char* kTouchPadMissing = "TouchPad null! Press GetCameraInfo";
// The look of the input bridge when it averages drags, and when it takes them as they come.
constexpr int kSmoothedSteps = 2, kRawSteps = 1;

std::string TwoDecimals(float value) { return fmt::format("{:.2f}", value); }

// ResetCameraInfo writes the look settings itself and uses this only to bring the sliders into
// line. A slider that is not assigned is passed over.
void SetValue(const Ref<Slider>& slider, float value) {
  if (slider) slider->SetValueSilently(value);
}

void Show(const Ref<Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

// Empty both when there is no advert manager and when it has no interstitial manager, so callers
// need a single check.
Ref<IronSourceInterstitialManager> Interstitials() {
  const auto& manager = IronSourceManager::instance;
  return manager ? manager->interstitialManager : Ref<IronSourceInterstitialManager>();
}

}  // namespace

void CheatSystem::Describe(Type<CheatSystem>& type) {
  using Self = CheatSystem;
  KORVAN_FIELD_LIST(type, passwordPanel, cheatPanel, inputField, cashField, goldField, resolutionField,
                    qualityField, fpsDisplay, debugImage, onColor, offColor, storeLink, status,
                    lookSensitivitySlider, lookSensitivityYSlider, lookSensitivityMultiplierSlider,
                    lookAccelerationThresholdSlider, activeDragDampingSlider, lookSensitivitiyText,
                    lookSensitivitiyYText, lookSensitivitiyMultiplierText, lookSmoothStepsText,
                    lookSmoothWeightText, lookSmoothExponentText, lookAccelerationThreshold,
                    activeDragDampingText)
  type.Operation("Open", &Self::Open)
      .Operation("Close", &Self::Close)
      .Operation("CheckCheatPanel", &Self::CheckCheatPanel)
      .Operation("GiveCash", &Self::GiveCash)
      .Operation("GiveGold", &Self::GiveGold)
      .Operation("OpenCloseDebug", &Self::OpenCloseDebug)
      .Operation("IronSourceInit", &Self::IronSourceInit)
      .Operation("ShowRewarded", &Self::ShowRewarded)
      .Operation("ShowRewardedVideoTest", &Self::ShowRewardedVideoTest)
      .Operation("GetMenuAdsInfo", &Self::GetMenuAdsInfo)
      .Operation("IsInterstitialPlacementCapped", &Self::IsInterstitialPlacementCapped)
      .Operation("ShowInterstitialAd", &Self::ShowInterstitialAd)
      .Operation("ShowInterstitialAdWithPlacementName", &Self::ShowInterstitialAdWithPlacementName)
      .Operation("LogCurrentMaxFPS", &Self::LogCurrentMaxFPS)
      .Operation("SetMaxFPS", &Self::SetMaxFPS)
      .Operation("LogCurrentScreenResolution", &Self::LogCurrentScreenResolution)
      .Operation("ChangeResolution", &Self::ChangeResolution)
      .Operation("SetQualityLevel", &Self::SetQualityLevel)
      .Operation("OpenFPSDisplay", &Self::OpenFPSDisplay)
      .Operation("ForceGCCollect", &Self::ForceGCCollect)
      .Operation("UnloadUnusedResources", &Self::UnloadUnusedResources)
      .Operation("GetCameraInfo", &Self::GetCameraInfo)
      .Operation("UpdateCharacter", &Self::UpdateCharacter)
      .Operation("ResetCameraInfo", &Self::ResetCameraInfo)
      .Operation("ChangeCameraModeToRaw", &Self::ChangeCameraModeToRaw)
      .Operation("ChangeCameraModeToSmoothed", &Self::ChangeCameraModeToSmoothed)
      .Operation("ChangeLookSensitivityValue", &Self::ChangeLookSensitivityValue)
      .Operation("ChangeLookSensitivityYValue", &Self::ChangeLookSensitivityYValue)
      .Operation("ChangeLookSensitivityMultiplierValue", &Self::ChangeLookSensitivityMultiplierValue)
      .Operation("ChangeLookSmoothStepsValue", &Self::ChangeLookSmoothStepsValue)
      .Operation("ChangeLookSmoothWeightValue", &Self::ChangeLookSmoothWeightValue)
      .Operation("ChangeLookSmoothExponentValue", &Self::ChangeLookSmoothExponentValue)
      .Operation("ChangeLookAccelerationThresholdValue", &Self::ChangeLookAccelerationThresholdValue)
      .Operation("ChangeActiveDragDampingValue", &Self::ChangeActiveDragDampingValue)
      .Operation("ChangeUseDragThresholdValue", &Self::ChangeUseDragThresholdValue)
      .Operation("ScreenShootShare", &Self::ScreenShootShare)
      .Operation("Share", &Self::Share);
}

void CheatSystem::Wake() { Run(StartWaiter()); }

Routine CheatSystem::StartWaiter() {
  // Gives the input objects time to appear. What is still missing then is looked up again when a
  // slider first needs it.
  co_await RealSeconds(0.5);
  GetCameraInfo();
}

// Runs at each enabling, so reopening the panel replaces typed amounts with these.
void CheatSystem::OnEnable() {
  if (cashField) cashField->SetText("200000");
  if (goldField) goldField->SetText("10000");
}

void CheatSystem::Open() {
  Self().SetActive(true);
  // Close() hides only the root, so an unlocked cheatPanel keeps its own active flag. Opening
  // again then leads straight back to it, without the code prompt.
  if (cheatPanel->ActiveSelf()) return;
  inputField->SetText("");
  passwordPanel->SetActive(true);
}

void CheatSystem::Close() { Self().SetActive(false); }

void CheatSystem::CheckCheatPanel() {
  // A wrong code gets no answer, so that nobody learns from trying.
  if (!Devtools::OpensPanel(inputField->GetText(), Settings::Current().developerCode)) return;
  passwordPanel->SetActive(false);
  cheatPanel->SetActive(true);
}

// The `auto` parameter makes this a template, used only by the two operations below, so its body
// can stay in this file. A balance of 500 and a typed 200000 give 200500. If no sum comes back,
// nothing is assigned or saved, and the status says so.
void CheatSystem::Grant(const char* currency, Ref<InputField> field, const auto& balance) {
  const std::string typed = field->GetText();
  const std::optional<int> after = Devtools::BalanceAfterGrant(balance, typed);
  if (!after) {
    Log::Error("No {} granted: \"{}\" is no whole number, or the sum would overflow", currency, typed);
    return Show(status, fmt::format("No {} granted", currency));
  }
  balance = *after;
  // Saved before the status is shown, so the message reports a balance already handed to the
  // database.
  Database::Save(true);
  Show(status, fmt::format("{} is now {}", currency, *after));
}

void CheatSystem::GiveCash() { Grant("Cash", cashField, Database::Cash); }
void CheatSystem::GiveGold() { Grant("Gold", goldField, Database::Gold); }

void CheatSystem::OpenCloseDebug() {
  // The old state is read once, before the flag is turned over, so that flag, colour, bar and
  // message all follow from the same value. From off, the flag becomes true, the image takes
  // onColor and the status reads "Debug on".
  const bool wasOn = Database::OpenCh;
  Database::OpenCh = !wasOn;
  if (debugImage) debugImage->SetColor(wasOn ? offColor : onColor);
  // The bar may be absent, or have no debug object; the flag is switched all the same.
  if (const auto bar = UIInfoHandler::Instance(); bar && bar->debugg) bar->debugg->SetActive(!wasOn);
  Show(status, fmt::format("Debug {}", wasOn ? "off" : "on"));
}

void CheatSystem::IronSourceInit() {
  if (!IronSourceManager::instance) return Log::Error("The advert manager instance is missing");
  IronSourceManager::instance->IronSourceInit();
}

// Goes straight to the advert service, while ShowRewardedVideoTest takes the way through the
// game's own manager and needs that to exist.
void CheatSystem::ShowRewarded() { AdvertService::Instance().ShowRewardedVideo(); }

void CheatSystem::ShowRewardedVideoTest() {
  if (!IronSourceManager::instance) return Log::Error("The advert manager instance is missing");
  IronSourceManager::instance->ShowAd();
}

void CheatSystem::GetMenuAdsInfo() {
  const Ref<IronSourceInterstitialManager> manager = Interstitials();
  // A missing manager and a missing control end in the same log line.
  const Ref<InterstitialAdControl> control = manager ? manager->Get<InterstitialAdControl>() : nullptr;
  if (!control) return Log::Error("MenuAd değişkeninde sorun var.!");
  Log::Info("TotalDuration :{} CurrentDuration {} CurrentState {}", control->MenuAdTotalDuration(),
            control->MenuInterstitialAdTimer(), control->MenuInterstitialAdState() ? "True" : "False");
  Log::Info("Reklam süresi gösteriliyor...");
}

// Only asks and logs; no advert is shown.
void CheatSystem::IsInterstitialPlacementCapped() {
  const bool capped = AdvertService::Instance().IsCapped(kCappedPlacement);
  Log::Info("IsInterstitialPlacementCapped {} {}", kCappedPlacement, capped ? "True" : "False");
}

// Shows nothing unless an advert is ready. ShowInterstitialAdWithPlacementName keeps to the same
// condition and differs only in the placement it names.
void CheatSystem::ShowInterstitialAd() {
  const Ref<IronSourceInterstitialManager> manager = Interstitials();
  if (!manager || !manager->IsInterstitialAdReady()) return Log::Info("Reklam hazır değil veya sorun var!");
  Log::Info("Reklam hazır gösterilecek.");
  manager->ShowInterstitialAd(std::string());
}

void CheatSystem::ShowInterstitialAdWithPlacementName() {
  const Ref<IronSourceInterstitialManager> manager = Interstitials();
  if (!manager || !manager->IsInterstitialAdReady()) return Log::Info("Reklam hazır değil veya sorun var!");
  Log::Info("Reklam hazır gösterilecek.");
  manager->ShowInterstitialAd(std::string(kCappedPlacement));
}

void CheatSystem::LogCurrentMaxFPS() { Log::Error("Target frame rate {}", Graphics::TargetFrameRate()); }

void CheatSystem::SetMaxFPS(int value) {
  Graphics::SetTargetFrameRate(value);
  Show(status, fmt::format("Target frame rate {}", value));
}

void CheatSystem::LogCurrentScreenResolution() {
  const Json resolution = Json::Map{{"width", Screen::Width()}, {"height", Screen::Height()}};
  Log::Error("{}", resolution.Dump());
}

void CheatSystem::ChangeResolution() {
  const std::string typed = resolutionField->GetText();
  const auto size = Devtools::ScaledScreen({Screen::Width(), Screen::Height()}, typed);
  if (!size) return Log::Error("\"{}\" is no resolution factor above 0", typed);
  // The hook is empty where nothing has installed a way to resize. That is checked after the
  // number, so a bad factor is reported first.
  if (!DevtoolsHooks::ResizeWindow) return Log::Error("There is no window to resize");
  DevtoolsHooks::ResizeWindow(size->width, size->height);
  Show(status, fmt::format("Screen {}x{}", size->width, size->height));
}

void CheatSystem::SetQualityLevel() {
  // Text that is no whole number counts as 0. The status then shows the level that Graphics
  // reports, which need not be the one typed.
  LocalDatabase::QualityLevel = ParseInt(qualityField->GetText()).value_or(0);
  Show(status, fmt::format("Quality {}", Graphics::QualityLevel()));
}

void CheatSystem::OpenFPSDisplay() {
  // The first one shown stays for the run; another scene's copy stays hidden.
  if (const Ref<FPSDisplay> shown = FPSDisplay::Shown()) return shown->Self().SetActive(true);
  if (fpsDisplay) fpsDisplay->SetActive(true);
}

void CheatSystem::ForceGCCollect() {
  CollectGarbage();
  Show(status, "Heap trimmed");
}

void CheatSystem::UnloadUnusedResources() {
  // The release finishes later, so the message waits for its completion.
  ReleaseUnusedResources().Then(this, [this] { Show(status, "Unused resources released"); });
}

// Writes as well as reads: finding the objects also resets their look settings. Any caller that
// only wants the references should use UpdateCharacter().
void CheatSystem::GetCameraInfo() {
  UpdateCharacter();
  ResetCameraInfo();
}

void CheatSystem::UpdateCharacter() {
  // Inactive objects count too, so hidden controls are found. A failed search empties the cached
  // reference.
  chInput = Find<PlayerInput>(Include::Inactive);
  touchPad = Find<VirtualTouchPad>(Include::Inactive);
}

// Puts both sensitivities at 1, the multiplier at 4, the acceleration threshold at 0 and the drag
// damping at 2. Smoothing steps, weight and exponent and the drag threshold switch are left as
// they were last set.
void CheatSystem::ResetCameraInfo() {
  UpdateCharacter();
  if (chInput) {
    chInput->lookSensitivity = Vec2(1);
    chInput->lookSensitivityMultiplier = 4;
    chInput->lookAccelerationThreshold = 0;
    SetValue(lookSensitivitySlider, 1);
    SetValue(lookSensitivityYSlider, 1);
    SetValue(lookSensitivityMultiplierSlider, 4);
    SetValue(lookAccelerationThresholdSlider, 0);
  } else {
    Show(lookSensitivitiyText, kBridgeMissing);
  }
  // Handled apart from the bridge, since either can exist without the other. A missing pad is not
  // reported here but in TouchPad().
  if (touchPad) {
    touchPad->activeDragDamping = 2;
    SetValue(activeDragDampingSlider, 2);
  }
}

// Used by every operation that changes the bridge, and may return empty. A lookup made here resets
// the settings first and the caller's value is written afterwards: moving the multiplier to 6
// leaves the sensitivities at 1 and the multiplier at 6.
Ref<PlayerInput> CheatSystem::Bridge() {
  if (!chInput) GetCameraInfo();
  if (!chInput) Show(lookSensitivitiyText, kBridgeMissing);
  return chInput;
}

Ref<VirtualTouchPad> CheatSystem::TouchPad() {
  // The lookup covers both objects, so with no pad at hand this also sets the bridge's
  // sensitivities, multiplier and threshold back to their defaults.
  if (!touchPad) GetCameraInfo();
  if (!touchPad) Show(activeDragDampingText, kTouchPadMissing);
  return touchPad;
}

void CheatSystem::ChangeCameraModeToRaw() {
  // Writes the same field as the steps slider, so whichever was used last holds.
  if (const auto bridge = Bridge()) bridge->lookSmoothSteps = kRawSteps;
}

void CheatSystem::ChangeCameraModeToSmoothed() {
  if (const auto bridge = Bridge()) bridge->lookSmoothSteps = kSmoothedSteps;
}

void CheatSystem::ChangeLookSensitivityValue(float value) {
  const auto bridge = Bridge();
  if (!bridge) return;
  Show(lookSensitivitiyText, TwoDecimals(value));
  // Both axes are written together, each without its sign, so the untouched one loses a minus too.
  // From (1, -3) a value of 2.5 gives (2.5, 3).
  bridge->lookSensitivity = {std::abs(value), std::abs(bridge->lookSensitivity.y)};
}

void CheatSystem::ChangeLookSensitivityYValue(float value) {
  const auto bridge = Bridge();
  if (!bridge) return;
  Show(lookSensitivitiyYText, TwoDecimals(value));
  // The mirror of the method above: x is kept apart from its sign, and y takes the new value.
  bridge->lookSensitivity = {std::abs(bridge->lookSensitivity.x), std::abs(value)};
}

void CheatSystem::ChangeLookSensitivityMultiplierValue(float value) {
  const auto bridge = Bridge();
  if (!bridge) return;
  Show(lookSensitivitiyMultiplierText, TwoDecimals(value));
  // Taken as it comes, with no limit and with its sign, unlike the sensitivities. Weight, exponent
  // and acceleration threshold below are treated the same way.
  bridge->lookSensitivityMultiplier = value;
}

// The step count is limited first and then cut to a whole number: 0.4 becomes 1, 7.9 becomes 7 and
// 40 becomes 32.
void CheatSystem::ChangeLookSmoothStepsValue(float value) {
  const auto bridge = Bridge();
  if (!bridge) return;
  // The bridge keeps so many frames of drags.
  const int steps = static_cast<int>(std::clamp(value, 1.f, 32.f));
  Show(lookSmoothStepsText, std::to_string(static_cast<int>(value)));
  bridge->lookSmoothSteps = steps;
}

void CheatSystem::ChangeLookSmoothWeightValue(float value) {
  const auto bridge = Bridge();
  if (!bridge) return;
  Show(lookSmoothWeightText, TwoDecimals(value));
  bridge->lookSmoothWeight = value;
}

void CheatSystem::ChangeLookSmoothExponentValue(float value) {
  const auto bridge = Bridge();
  if (!bridge) return;
  Show(lookSmoothExponentText, TwoDecimals(value));
  bridge->lookSmoothExponent = value;
}

void CheatSystem::ChangeLookAccelerationThresholdValue(float value) {
  const auto bridge = Bridge();
  if (!bridge) return;
  Show(lookAccelerationThreshold, TwoDecimals(value));
  bridge->lookAccelerationThreshold = value;
}

void CheatSystem::ChangeActiveDragDampingValue(float value) {
  // Damping belongs to the touch pad and not to the bridge, so a missing pad is reported in the
  // damping label.
  const auto pad = TouchPad();
  if (!pad) return;
  Show(activeDragDampingText, TwoDecimals(value));
  pad->activeDragDamping = value;
}

void CheatSystem::ChangeUseDragThresholdValue(bool value) {
  if (const auto pad = TouchPad()) pad->useDragThreshold = value;
}

void CheatSystem::ScreenShootShare() {
  const std::string message = KVShare::ShareMessage("", storeLink);
  Log::Info("{}", message);
  // The screenshot is taken inside the try as well, so a failure there is also only logged. The
  // status text then keeps its earlier message.
  try {
    const auto shared =
        Device::Share({.subject = "FRIEND INVITE", .text = message, .picture = Device::screenshot()});
    // The folder is escaped because a path can hold characters that the text would take for
    // markup.
    Show(status, fmt::format("Shared into {}", Text::Escape(shared.folder)));
  } catch (const std::exception& error) {
    Log::Error("The share could not be written: {}", error.what());
  }
}

void CheatSystem::Share() {
  try {
    // The same route with an empty request: no subject, message or picture is set.
    const auto shared = Device::Share({});
    Show(status, fmt::format("Shared into {}", Text::Escape(shared.folder)));
  } catch (const std::exception& error) {
    Log::Error("The share could not be written: {}", error.what());
  }
}

}  // namespace Korvan
