/*
 * Carries the game from one scene to the next through a loading scene, and draws the screen, bar,
 * music and fades meanwhile. ChangeScene starts LoadLevel on the loader of the scene that leaves;
 * the loading scene's loader finds the noted target in Wake and loads it from ContinueChange; the
 * target's loader fades the screen away in StayAfterArrival. The preference key and the file-level
 * look pass from loader to loader. While a load runs, Update moves the bar and calls Finish once,
 * and Load holds the activation until the screen has faded in.
 */
#include "game/shell/flow/scene_loader.h"

#include "engine/audio/audio_source.h"
#include "engine/content/resources.h"
#include "engine/content/scenes.h"
#include "engine/core/number_format.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/shell/constants.h"
#include "game/shell/extensions/objects.h"
#include "game/shell/flow/change_scene.h"
#include "game/shell/language/translate.h"
#include "game/shell/memory.h"
#include "services/device/preferences.h"
#include "services/rooms/rooms.h"

namespace Korvan {

using Quillon::SceneLoader::LoadingType;
using Quillon::SceneLoader::zs_SceneLoaderManager;

namespace {

constexpr std::string_view kNextSceneKey = "ldinfo";
constexpr float kFilledImageTravel = 80;

std::optional<LoadingLook> look;

// A run that was killed between the two steps leaves a target behind, which would skip the sign-in.
void ForgetTargetOfLastRun() {
  // The flag lasts as long as the process, so the first Wake clears the key and later ones leave
  // it, since by then it carries a live target between loaders.
  static bool forgotten = false;
  if (!std::exchange(forgotten, true)) zs_SceneLoader::SetNextSceneName("");
}

}  // namespace

void zs_SceneLoader::Describe(Type<zs_SceneLoader>& type) {
  using Self = zs_SceneLoader;
  type.Field("Manager", &Self::manager)
      .Field("SkipType", &Self::skipType)
      .Field("useTimeScale", &Self::useTimeScale)
      .Field("FadeInSpeed", &Self::fadeInSpeed)
      .Field("FadeOutSpeed", &Self::fadeOutSpeed)
      .Field("RootUI", &Self::rootUI)
      .Field("ContinueUI", &Self::continueUI)
      .Field("FlashImage", &Self::flashImage)
      .Field("SkipKeyText", &Self::skipKeyText)
      .Field("FadeImageCanvas", &Self::fadeImageCanvas)
      .Operation("LoadNextScene", &Self::LoadNextScene);
  type.Field("SceneNameText", &Self::sceneNameText)
      .Field("DescriptionText", &Self::descriptionText)
      .Field("TipText", &Self::tipText)
      .Field("ShowDescription", &Self::showDescription)
      .Field("RandomTips", &Self::randomTips);
  type.Field("BackgroundImage", &Self::backgroundImage)
      .Field("useBackgrounds", &Self::useBackgrounds)
      .Field("TimePerBackground", &Self::timePerBackground)
      .Field("TimeBetweenBackground", &Self::timeBetweenBackground)
      .Field("FadeBackgroundSpeed", &Self::fadeBackgroundSpeed);
  type.Field("LoadBarSlider", &Self::loadBarSlider)
      .Field("FilledImage", &Self::filledImage)
      .Field("ProgressText", &Self::progressText)
      .Field("LoadingTextFormat", &Self::loadingTextFormat)
      .Field("SceneSmoothLoad", &Self::sceneSmoothLoad)
      .Field("FadeLoadingBarOnFinish", &Self::fadeLoadingBarOnFinish)
      .Field("LoadingCircle", &Self::loadingCircle)
      .Field("LoadingCircleCanvas", &Self::loadingCircleCanvas)
      .Field("LoadingCircleSpeed", &Self::loadingCircleSpeed);
  type.Field("BackgroundAudio", &Self::backgroundAudio)
      .Field("FinishSound", &Self::finishSound)
      .Field("FadeAudioSpeed", &Self::fadeAudioSpeed)
      .Field("FinishSoundVolume", &Self::finishSoundVolume);
}

std::string zs_SceneLoader::NextSceneName() { return Preferences::GetString(kNextSceneKey); }

void zs_SceneLoader::SetNextSceneName(const std::string& scene) {
  Preferences::SetString(kNextSceneKey, scene);
}

const LoadingLook* zs_SceneLoader::Look() { return look ? &*look : nullptr; }

// With a look, the first call fixes the picture and later calls repeat it. The remainder fits it
// to shorter lists: picture 7 with a count of 5 gives 2. A count of 0 gives 0, which is no valid
// index, so callers must check for an empty list.
std::size_t zs_SceneLoader::LookPicture(std::size_t count) {
  if (count == 0) return 0;
  if (!look) return Random::Range(0, static_cast<int>(count));
  if (!look->picture) look->picture = Random::Range(0, static_cast<int>(count));
  return *look->picture % count;
}

void zs_SceneLoader::BeginLook(const std::string& target) {
  const Info* info = manager->GetSceneInfo(target);
  const auto& tips = manager->tipsList;
  look = LoadingLook{.scene = target,
                     .title = info ? info->displayName : currentLoadLevel->displayName,
                     .tip = tips.empty() ? ""
                            : randomTips ? Random::Pick(tips)
                                         : tips.front()};
}

// A look that had already arrived belongs to an earlier change, so it is dropped first. What is
// left counts only if it names the scene now current; marking it makes the next call drop it.
bool zs_SceneLoader::Arrive() {
  if (look && look->arrived) look.reset();
  if (!look || look->scene != Scenes::Current()) return false;
  look->arrived = true;
  return true;
}

// True in the loading scene, whose loader loads the target itself. The scene that leaves has
// towardsTarget set and the target's own loader sees arrived, so both fail.
bool zs_SceneLoader::ContinuesLook() const {
  return look && currentLoadLevel && !towardsTarget && !look->arrived &&
         look->scene == currentLoadLevel->sceneName;
}

void zs_SceneLoader::Wake() {
  ForgetTargetOfLastRun();
  if (!manager) manager = zs_SceneLoaderUtils::GetSceneLoaderManager();

  source = Get<AudioSource>();
  source->volume = 0;
  source->loop = true;
  if (backgroundAudio) source->clip = backgroundAudio;
  // Silent until the player has set a volume.
  audioVolume = std::max(Preferences::GetFloat("SoundVolume", -1), 0.f);

  for (const auto& part : {rootUI, continueUI, flashImage, skipKeyText}) SetActiveIfAny(part, false);
  // Where a change goes on, it has yet to arrive; either way its screen is up already.
  const bool goesOn = look && !look->arrived && look->scene == NextSceneName();
  // Arrive changes the look, so it comes last and runs only when no target is waiting.
  const bool arrived = manager && !goesOn && IsBlank(NextSceneName()) && Arrive();
  if (fadeImageCanvas) {
    // The cover starts opaque and fades away, except where the loading screen is already up and an
    // opaque frame would interrupt it.
    fadeImageCanvas->SetAlpha(arrived || goesOn ? 0 : 1);
    if (!arrived && !goesOn) coverFade = Run(FadeOut(fadeImageCanvas, 0));
  }
  ShowProgress();
  Self().SetAsLastSibling();
  if (arrived) Run(StayAfterArrival());
  Run(ContinueChange());
}

Routine zs_SceneLoader::StayAfterArrival() {
  currentLoadLevel = manager->GetSceneInfo(look->scene);
  if (!currentLoadLevel || !rootUI) co_return;
  ShowScreen();
  lerpValue = 1;
  ShowProgress();
  co_await NextFrame();
  co_await NextFrame();
  co_await Fade(rootUI->Get<Group>(), 0, fadeOutSpeed);
  rootUI->SetActive(false);
}

Routine zs_SceneLoader::ContinueChange() {
  const std::string target = NextSceneName();
  if (IsBlank(target)) co_return;
  // The screen of the scene that left goes on, unchanged, while memory is freed.
  if (look && look->scene == target && manager && (currentLoadLevel = manager->GetSceneInfo(target))) {
    // The condition has just set currentLoadLevel, which ShowScreen needs; LoadLevel sets it again
    // after the wait.
    ShowScreen();
  }
  co_await ReleaseMemory();
  co_await EndOfFrame();
  Log::Info("Loading Next Scene :{}", target);
  LoadLevel(target, false, "", true);
  // Cleared so that the target's loader finds nothing waiting and takes the arrival path in Wake
  // instead of loading again.
  SetNextSceneName("");
}

void zs_SceneLoader::LoadLevel(const std::string& level, bool online, const std::string& nextScene,
                               bool loadingNext) {
  if (!IsBlank(nextScene)) SetNextSceneName(nextScene);
  // A second tap.
  if (loading) return;
  currentLoadLevel = manager ? manager->GetSceneInfo(level) : nullptr;
  if (!currentLoadLevel) return Log::Error("CurrentLoadLevel NULL");
  towardsTarget = !IsBlank(nextScene);
  if (towardsTarget) BeginLook(nextScene);

  if (online) Rooms::HoldUntilScene(IsBlank(nextScene) ? level : nextScene);
  ShowScreen();
  if (backgroundAudio) source->Play();
  musicFade = Run(FadeMusic(audioVolume, fadeAudioSpeed));
  loading = Run(Load(level, loadingNext));
  if (currentLoadLevel->loadingType == LoadingType::Fake) Run(FakeProgress());
}

// The load goes on while the screen comes up, and may replace the scene only once it is up.
Routine zs_SceneLoader::Load(std::string scene, bool loadingNext) {
  operation = Scenes::Load(scene);
  if (!operation) co_return;
  if (loadingNext && !IsBlank(NextSceneName())) operation->completed.Then([] { SetNextSceneName(""); });
  // Someone else may already hold the activation; then this routine leaves it held, and
  // FadeToBlack can let it go.
  const bool heldElsewhere = !operation->allowActivation;
  operation->allowActivation = false;
  co_await Fade(rootUI->Get<Group>(), 1, fadeInSpeed);
  if (!heldElsewhere) operation->allowActivation = true;
  co_await Until([this] { return operation->IsDone(); });
}

void zs_SceneLoader::LoadNextScene() {
  // A fade still running would pull the volume the other way each frame, so it is stopped first,
  // as is the cover's below.
  musicFade.Stop();
  musicFade = Run(FadeMusic(0, fadeAudioSpeed * 3));
  coverFade.Stop();
  coverFade = Run(FadeToBlack());
}

void zs_SceneLoader::ShowScreen() {
  ShowBackgrounds();
  // The look applies when leaving for its target and when loading or having reached it. Title and
  // tip then come from the look and the description from the target's entry, so the screens of one
  // change agree, while backgrounds follow currentLoadLevel.
  const bool carried = look && (towardsTarget || look->scene == currentLoadLevel->sceneName);
  const Info* shown = carried ? manager->GetSceneInfo(look->scene) : nullptr;
  if (!shown) shown = currentLoadLevel;
  if (sceneNameText) sceneNameText->SetText(Tr(carried ? look->title : shown->displayName));
  if (descriptionText) descriptionText->SetText(showDescription ? Tr(shown->description) : "");
  if (carried && tipText) {
    tipText->SetText(Tr(look->tip));
  } else {
    ShowTip();
  }
  // An alpha of 1 lets the Fade in Load end at once; from 0 it fades the screen in.
  rootUI->Get<Group>()->SetAlpha(ContinuesLook() || (look && look->arrived) ? 1 : 0);
  rootUI->SetActive(true);
}

void zs_SceneLoader::ShowBackgrounds() {
  const auto& backgrounds = currentLoadLevel->backgrounds;
  if (!backgroundImage || !useBackgrounds || backgrounds.empty()) return;
  backgroundImage->SetColor({});
  backgroundImage->SetSprite(backgrounds.front());
  if (backgrounds.size() > 1) Run(CycleBackgrounds());
}

void zs_SceneLoader::ShowTip() {
  const auto& tips = manager->tipsList;
  if (tipText && !tips.empty()) tipText->SetText(Tr(randomTips ? Random::Pick(tips) : tips.front()));
}

void zs_SceneLoader::Update() {
  if (!operation) return;
  Advance();
  ShowProgress();
  if (loadingCircle) {
    const Quat turn = Euler({0, 0, -DeltaTime() * loadingCircleSpeed});
    loadingCircle->SetLocalRotation(turn * loadingCircle->LocalRotation());
  }
  if (canSkipWithKey && Input::AnyPressed()) LoadNextScene();
}

// Three ways to finish: on the way to a target the bar stays put and the load alone counts; a fake
// load waits for FakeProgress to reach 1; a real one follows the load's own progress.
void zs_SceneLoader::Advance() {
  if (towardsTarget) {
    if (!finishLoad && operation->IsDone()) Finish();
    return;
  }
  if (currentLoadLevel->loadingType == LoadingType::Fake) {
    if (!finishLoad && lerpValue >= 1) Finish();
    return;
  }
  // A load that waits for its activation rests at 0.9.
  const float target = operation->progress + (GetSkipType() == SkipType::InstantComplete ? 0 : 0.1f);
  // Each frame covers a share of what is left, so the value nears its target ever more slowly,
  // hence the 0.99 below. Towards 1, at speed 3 and 0.1 s a frame, it goes 0, 0.3, 0.51. The extra
  // 0.1 lifts a load resting at 0.9 to 1; InstantComplete goes without and stays near 0.9 until
  // the load itself moves on.
  lerpValue = Lerp(lerpValue, target, DeltaTime() * sceneSmoothLoad);
  if (!finishLoad && (operation->IsDone() || lerpValue > 0.99f)) {
    Finish();
    Log::Info("Scene Loading Finished");
  }
}

void zs_SceneLoader::ShowProgress() {
  const float progress = Clamp01(lerpValue);
  // At a progress of 0.25 the image sits at -60, and at 1 it is in place at 0.
  if (filledImage) filledImage->Self().SetLocalPosition({0, (progress - 1) * kFilledImageTravel, 0});
  if (loadBarSlider) loadBarSlider->SetValue(progress);
  if (progressText) progressText->SetText(FormatWith(loadingTextFormat, std::round(progress * 100)));
}

void zs_SceneLoader::Finish() {
  finishLoad = true;
  canSkipWithKey = GetSkipType() == SkipType::AnyKey;
  SetActiveIfAny(flashImage, true);
  SetActiveIfAny(continueUI, GetSkipType() == SkipType::Button);
  SetActiveIfAny(skipKeyText, canSkipWithKey);
  if (finishSound) Audio::PlayAt(finishSound, Self().Position(), finishSoundVolume);
  if (loadingCircleCanvas) Run(FadeOut(loadingCircleCanvas, 0.5f));
  if (fadeLoadingBarOnFinish && loadBarSlider) Run(FadeOut(loadBarSlider->Get<Group>(), 1));
}

Routine zs_SceneLoader::FakeProgress() {
  // With the default 2 s and frames of 0.02 s each step adds 0.01, so the bar takes about 100
  // frames. The last step may pass 1, which Advance accepts and ShowProgress clamps.
  for (lerpValue = 0; lerpValue < 1; lerpValue += Time::Delta() / currentLoadLevel->fakeLoadingTime) {
    co_await EndOfFrame();
  }
}

Routine zs_SceneLoader::CycleBackgrounds() {
  const Ref<Group> opacity = backgroundImage->Get<Group>();
  const auto backgrounds = currentLoadLevel->backgrounds;
  for (std::size_t shown = 0;; ++shown) {
    backgroundImage->SetSprite(backgrounds[shown % backgrounds.size()]);
    // At the defaults a picture takes 0.625 s to come, stays 5 s, takes 0.5 s to go and leaves a
    // gap of 0.5 s.
    co_await Fade(opacity, 1, fadeBackgroundSpeed * 0.8f);
    co_await Seconds(timePerBackground);
    co_await Fade(opacity, 0, fadeBackgroundSpeed);
    co_await Seconds(timeBetweenBackground);
  }
}

Routine zs_SceneLoader::Fade(Ref<Group> group, float target, float speed) {
  // The exact comparison ends because MoveTowards lands on the target instead of passing it. A
  // group already there returns without waiting a frame; with a speed of 0 any other would never
  // finish.
  while (group->Alpha() != target) {
    group->SetAlpha(MoveTowards(group->Alpha(), target, DeltaTime() * speed));
    co_await NextFrame();
  }
}

Routine zs_SceneLoader::FadeOut(Ref<Group> group, float delay) {
  co_await InvokeSystem::Delay(delay, false);
  co_await Fade(group, 0, fadeOutSpeed);
}

Routine zs_SceneLoader::FadeToBlack() {
  fadeImageCanvas->SetAlpha(0);
  co_await Fade(fadeImageCanvas, 1, fadeInSpeed);
  if (operation) operation->allowActivation = true;
}

Routine zs_SceneLoader::FadeMusic(float target, float speed) {
  while (backgroundAudio && source->volume != target) {
    source->volume = MoveTowards(source->volume, target, DeltaTime() * speed);
    co_await EndOfFrame();
  }
}

// Unscaled by default, so the fades and a real load's bar keep moving while the game's time scale
// is 0.
float zs_SceneLoader::DeltaTime() const { return useTimeScale ? Time::Delta() : Time::UnscaledDelta(); }

// The scene's entry comes first, then this loader's own setting, then AnyKey, so callers never see
// None. With None in the entry and Button here, the answer is Button. currentLoadLevel must be
// set, as it is once an operation exists.
zs_SceneLoader::SkipType zs_SceneLoader::GetSkipType() const {
  if (currentLoadLevel->skipType != SkipType::None) return currentLoadLevel->skipType;
  return skipType != SkipType::None ? skipType : SkipType::AnyKey;
}

Ref<zs_SceneLoader> zs_SceneLoaderUtils::GetLoader() {
  const auto loader = Find<zs_SceneLoader>();
  if (!loader) Log::Warning("SceneLoader Null");
  return loader;
}

Shared<zs_SceneLoaderManager> zs_SceneLoaderUtils::GetSceneLoaderManager() {
  auto manager = Resources::Load<zs_SceneLoaderManager>("SceneLoaderManager");
  if (!manager) Log::Warning("Not found any scene loader manager in resources folder!");
  return manager;
}

// True means a loader was found, not that the load began: LoadLevel returns nothing, and an
// unlisted loading scene is just logged.
bool ChangeScene(const std::string& scene, bool online) {
  const auto loader = zs_SceneLoaderUtils::GetLoader();
  if (loader) loader->LoadLevel(Constants::LoadingSc, online, scene, false);
  return static_cast<bool>(loader);
}

}  // namespace Korvan
