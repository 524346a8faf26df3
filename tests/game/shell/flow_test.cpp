#include <set>

#include "engine/audio/audio_source.h"
#include "engine/content/scenes.h"
#include "engine/input/inject.h"
#include "game/shell/flow/application_kit.h"
#include "game/shell/flow/change_scene.h"
#include "game/shell/flow/save_hook.h"
#include "game/shell/flow/scene_loader.h"
#include "game/shell/flow/start_chain.h"
#include "game/shell/shell_test.h"
#include "services/device/browser.h"

namespace Korvan {
namespace {

struct Flow : ShellTest {
  // A loader with a scene list of its own. "Nowhere" has no scene, so its screen stays up.
  static Ref<zs_SceneLoader> BuildLoader(const std::string& entry) {
    return Build(R"(
use: ui/canvas
AudioSource: {}
children:
  - {name: Screen, Group: {}, children: [{name: Picture, Group: {}, Image: {}}, {name: Percent, Text: {}}]}
  - {name: Continue}
  - {name: Black, Group: {}}
zs_SceneLoader:
  RootUI: Screen
  BackgroundImage: Picture
  ProgressText: Percent
  LoadingTextFormat: "{0}%"
  ContinueUI: Continue
  FadeImageCanvas: Black
  BackgroundAudio: sounds/music/loading
  TimePerBackground: 1
  Manager: {SceneList: [)" +
                 entry + "]}")
        ->Get<zs_SceneLoader>();
  }
};

TEST_F(Flow, AChangeGoesByWayOfTheLoadingScreenOnceHoweverOftenItIsAsked) {
  std::vector<std::string> visited;
  const Entity owner;
  Scenes::loaded.Add(owner, [&](const std::string& scene) { visited.push_back(scene); });
  const auto list = zs_SceneLoaderUtils::GetSceneLoaderManager();
  list->sceneList.push_back({.sceneName = "Empty"});
  Build("[{use: scene/services}]");
  for (int tap = 0; tap < 3; ++tap, Step(10)) ChangeScene("LoadingScreen");
  ChangeScene("Empty");
  Play(1.5f);
  EXPECT_THAT(visited, testing::ElementsAre("LoadingScreen", "Empty"));
  EXPECT_EQ(zs_SceneLoader::NextSceneName(), "");
}

TEST_F(Flow, AChangeKeepsOneTitleTipAndPictureAndItsBarFollowsTheLoadToTheTarget) {
  const auto list = zs_SceneLoaderUtils::GetSceneLoaderManager();
  list->sceneList.push_back({.sceneName = "Empty", .displayName = "THE EMPTY ROOM"});
  Build("[{use: scene/services}]");
  Step();
  ChangeScene("Empty");
  std::set<std::string> titles, tips, pictures;
  std::vector<int> percents;
  for (int frame = 0; frame < 120 && !(Scenes::Current() == "Empty" && !Named("Screen")->IsActive());
       ++frame) {
    Step();
    if (!Named("Screen")->IsActive()) continue;
    titles.insert(TextOf("SceneName"));
    tips.insert(TextOf("Tip"));
    if (const auto picture = On<Image>("Picture")->GetSprite()) pictures.insert(picture->Name());
    const int percent = std::stoi(TextOf("Percent"));
    if (percents.empty() || percents.back() != percent) percents.push_back(percent);
  }
  EXPECT_EQ(Scenes::Current(), "Empty");
  EXPECT_FALSE(Named("Screen")->IsActive()) << "the target's screen goes once its first frames are drawn";
  EXPECT_THAT(titles, testing::ElementsAre("THE EMPTY ROOM"));
  EXPECT_EQ(tips.size(), 1);
  EXPECT_EQ(pictures.size(), 1);
  EXPECT_TRUE(std::ranges::is_sorted(percents)) << testing::PrintToString(percents);
  EXPECT_EQ(percents.back(), 100);
}

TEST_F(Flow, AClipThatCannotBePreparedEndsTheIntro) {
  Build(R"(
- use: scene/services
- {use: ui/canvas, MoviePlayer: {source: missing}, RawImage: {}, Intro: {videoPlayer: ., image: ., blackImage: .}})");
  Step(3);
  EXPECT_EQ(zs_SceneLoader::NextSceneName(), "MENU");
}

TEST_F(Flow, AnUnlistedSceneShowsNoScreen) {
  BuildLoader("")->LoadLevel("MENU", false, "Later", false);
  EXPECT_FALSE(Named("Screen")->IsActive());
  EXPECT_EQ(Logged("CurrentLoadLevel NULL"), 1);
  EXPECT_EQ(zs_SceneLoader::NextSceneName(), "Later");
}

TEST_F(Flow, BackgroundsCycleWhileTheMusicRisesToThePlayersVolume) {
  Preferences::SetFloat("SoundVolume", 0.6f);
  const auto loader =
      BuildLoader("{SceneName: Nowhere, Backgrounds: [Sprites/Flags/Thai, Sprites/Flags/Polish]}");
  loader->LoadLevel("Nowhere", false, "", false);
  for (const char* expected : {"Thai", "Polish", "Thai"}) {
    Play(1.3f);
    EXPECT_EQ(On<Image>("Picture")->GetSprite()->Name(), expected);
    Play(1.3f);
  }
  EXPECT_FLOAT_EQ(loader->Get<AudioSource>()->volume, 0.6f);
}

TEST_F(Flow, AFakeBarRunsOnItsTimerWhileTheLoadIsHeldBack) {
  const auto loader = BuildLoader("{SceneName: LoadingScreen, LoadingType: Fake, SkipType: Button}");
  Scenes::Load("LoadingScreen")->allowActivation = false;
  loader->LoadLevel("LoadingScreen", false, "", false);
  Step(61);
  EXPECT_EQ(TextOf("Percent"), "50%");
  EXPECT_FALSE(Named("Continue")->IsActive());
  Play(1.1f);
  EXPECT_TRUE(Named("Continue")->IsActive());
  EXPECT_EQ(loader->Get<AudioSource>()->volume, 0) << "the player never set a volume";
}

TEST_F(Flow, AnyKeyLetsAHeldLoadThroughOnceTheBarIsFull) {
  const auto loader = BuildLoader("{SceneName: LoadingScreen, LoadingType: Fake, SkipType: AnyKey}");
  Scenes::Load("LoadingScreen")->allowActivation = false;
  loader->LoadLevel("LoadingScreen", false, "", false);
  for (const bool full : {false, true}) {
    Play(1.1f);
    for (const bool down : {true, false}) Input::Inject(Input::KeyChange{Key::K, down});
    Play(0.7f);
    EXPECT_EQ(Scenes::Current() == "LoadingScreen", full);
  }
}

TEST_F(Flow, OnlyWebAndMailAddressesReachTheBrowser) {
  std::vector<std::string> opened;
  Device::browser.Connect([&](const std::string& address) { opened.push_back(address); });
  const auto kit = Build("{ApplicationKit: {}}")->Get<ApplicationKit>();
  for (const char* address : {"file:///etc/passwd", "--help", "https://example.org", "mailto:a%40b.example",
                              "https://example.org/a b", "http://example.org/\n--x", "javascript:alert(1)"})
    kit->OpenURL(address);
  EXPECT_THAT(opened, testing::ElementsAre("https://example.org", "mailto:a%40b.example"));
  Device::browser.Connect({});
}

TEST_F(Flow, TheDirectWaysLoadWithoutALoader) {
  Build(R"(
- {name: soundFx, AudioSource: {clip: sounds/wind, playOnEnable: true}}
- {name: Music, AudioSource: {clip: sounds/wind, playOnEnable: true}, ApplicationKit: {}})");
  On<ApplicationKit>("Music")->LoadScene("LoadingScreen");
  for (const auto& source : FindAll<AudioSource>()) source->UnPause();
  EXPECT_FALSE(On<AudioSource>("soundFx")->IsPlaying());
  EXPECT_TRUE(On<AudioSource>("Music")->IsPlaying());
  Step(4);
  EXPECT_EQ(Scenes::Current(), "LoadingScreen");

  Build(R"(
- {SceneChanger: {Sceneloader: Direct}}
- {use: ui/canvas, name: Direct, active: false, SceneLoading: {newScene: Empty, progresbar: Bar}, children: [{name: Bar, Image: {}}]})")
      ->Send("ChangeSceneGamePlay");
  Step(5);
  EXPECT_EQ(Scenes::Current(), "Empty");
}

TEST_F(Flow, DataAreUploadedAfterALoadOnlyWhenSignedInAndPastTheStart) {
  signedIn = true;
  Play(19.9f);
  SaveAfterSceneLoad("MENU");
  Play(0.2f);
  SaveAfterSceneLoad("LoadingScreen");
  signedIn = false;
  SaveAfterSceneLoad("MENU");
  EXPECT_EQ(uploads, 0);
  signedIn = true;
  SaveAfterSceneLoad("MENU");
  EXPECT_EQ(uploads, 1);
}

TEST_F(Flow, TheChainOpensOneObjectAFrameAndRaisesEachStepOnce) {
  Build(R"(
- {name: Cover}
- {name: Stage, children: [{name: Scenery, active: false}]}
- use: menu/start_chain)");
  Step();
  EXPECT_FALSE(Named("Scenery")->IsActive());
  Step();
  EXPECT_TRUE(Named("Scenery")->IsActive());

  StartChain::RaiseFirstStep();
  StartChain::RaiseFirstStep();
  Step(39);
  EXPECT_TRUE(Named("Cover"));
  Step();
  EXPECT_FALSE(Named("Cover"));
  for (const std::string step : {"FirstStep", "SecondStep", "ThirdStep"}) {
    EXPECT_EQ(Logged("Start Chain Raise " + step + " (GameEvent)"), 1);
  }
}

}  // namespace
}  // namespace Korvan
