#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/scenes.h"
#include "engine/core/component.h"
#include "game/shell/flow/scene_list.h"

namespace Korvan {

class AudioClip;
class AudioSource;
class Group;
class Image;
class Slider;
class Text;

// What a change of scene shows from its first screen to the target's, and the menu's cover after that: the
// target's title, one tip and one picture. Texts untranslated.
struct LoadingLook {
  std::string scene, title, tip;
  std::optional<std::size_t> picture;
  // Once the target has woken. The next scene to wake forgets the look.
  bool arrived = false;
};

// Changes scene in two steps, so that two heavy scenes are never in memory together: the scene that leaves
// notes its target and loads "LoadingScreen", whose own loader frees memory and loads the target. Every scene
// has one, and it serves one change. Callers want ChangeScene.
class zs_SceneLoader : public Component {
 public:
  static void Describe(Type<zs_SceneLoader>& type);

  // The target that waits between the two steps; empty for none.
  static std::string NextSceneName();
  static void SetNextSceneName(const std::string& scene);
  // The look of the change that is under way, or that has brought the current scene. Null for none.
  static const LoadingLook* Look();
  // One of `count` pictures: the look's, once one is chosen.
  static std::size_t LookPicture(std::size_t count);

  // Shows the loading screen of `level`, then loads it. An `online` load holds a room's messages until
  // the last scene has started.
  void LoadLevel(const std::string& level, bool online, const std::string& nextScene, bool loadingNext);
  // The answer to the continue button and to "press any key".
  void LoadNextScene();

  void Wake() override;
  void Update() override;
  void OnQuit() override { SetNextSceneName(""); }

 private:
  using Info = Quillon::SceneLoader::zs_SceneLoaderInfo;
  using SkipType = Quillon::SceneLoader::SceneSkipType;

  Routine ContinueChange();
  Routine Load(std::string scene, bool loadingNext);
  void BeginLook(const std::string& target);
  bool Arrive();
  // Under the target's own screen, its first frames are drawn before it shows.
  Routine StayAfterArrival();
  bool ContinuesLook() const;
  void ShowScreen();
  void ShowBackgrounds();
  void ShowTip();
  void ShowProgress();
  void Finish();
  Routine FakeProgress();
  Routine CycleBackgrounds();
  void Advance();
  Routine Fade(Ref<Group> group, float target, float speed);
  Routine FadeOut(Ref<Group> group, float delay);
  Routine FadeToBlack();
  Routine FadeMusic(float target, float speed);
  float DeltaTime() const;
  SkipType GetSkipType() const;

  Shared<Quillon::SceneLoader::zs_SceneLoaderManager> manager;
  SkipType skipType = SkipType::Button;
  bool useTimeScale = false;
  float fadeInSpeed = 2, fadeOutSpeed = 2;
  Ref<Object> rootUI, continueUI, flashImage, skipKeyText;
  Ref<Group> fadeImageCanvas;

  Ref<Text> sceneNameText, descriptionText, tipText;
  bool showDescription = true, randomTips = false;

  Ref<Image> backgroundImage;
  bool useBackgrounds = true;
  float timePerBackground = 5, timeBetweenBackground = 0.5f, fadeBackgroundSpeed = 2;

  Ref<Slider> loadBarSlider;
  Ref<Image> filledImage;
  Ref<Text> progressText;
  std::string loadingTextFormat = "{0}";
  float sceneSmoothLoad = 3;
  bool fadeLoadingBarOnFinish = false;
  Ref<Object> loadingCircle;
  Ref<Group> loadingCircleCanvas;
  float loadingCircleSpeed = 300;

  Shared<AudioClip> backgroundAudio, finishSound;
  float audioVolume = 1, fadeAudioSpeed = 0.5f, finishSoundVolume = 0.5f;

  const Info* currentLoadLevel = nullptr;
  // Its load is only the way to the target, whose progress is yet to begin.
  bool towardsTarget = false;
  std::shared_ptr<SceneLoad> operation;
  Ref<AudioSource> source;
  Running loading, musicFade, coverFade;
  float lerpValue = 0;
  bool finishLoad = false;
  bool canSkipWithKey = false;
};

namespace zs_SceneLoaderUtils {

// Both warn when there is none.
Ref<zs_SceneLoader> GetLoader();
Shared<Quillon::SceneLoader::zs_SceneLoaderManager> GetSceneLoaderManager();

}  // namespace zs_SceneLoaderUtils
}  // namespace Korvan
