/*
 * Checks how graphics settings travel between the local store, the settings page and the engine.
 * The fixture resets static flags and engine values, then tests build a controller, a page or both
 * from scene text. The controller applies stored quality and frame rate when created and listens
 * for resolution changes. The page turns stored values into list positions, and its steps store
 * the chosen level. Stored values are set before the object that reads them is built.
 */
#include "engine/render/graphics.h"

#include "engine/ui/text.h"
#include "game/backend/data/local_database.h"
#include "game/character/character_test.h"
#include "game/menus/graphics/graphics_page.h"
#include "game/menus/graphics/quality_controller.h"
#include "game/menus/module.h"
#include "game/menus/settings/options_panel.h"

namespace Korvan {
namespace {

TEST(GraphicsResolution, StepsAreSharesOfTheFirstScreenRoundedToEven) {
  struct Case {
    float level;
    glm::ivec2 screen, wanted;
  };
  // The odd sizes pin how halves round: 1921 / 2 is 960.5 and gives 960, while 1923 / 2 is 961.5
  // and gives 962. Cutting off the fraction would give 961 for the second, and rounding halves up
  // would give 961 for the first.
  for (const Case& c : {Case{2, {2400, 1080}, {2400, 1080}}, Case{1, {2400, 1080}, {1800, 810}},
                        Case{0, {2400, 1080}, {1200, 540}}, Case{0, {1921, 1081}, {960, 540}},
                        Case{0, {1923, 1083}, {962, 542}}}) {
    EXPECT_EQ(GameQualityController::ResolutionFor(c.level, c.screen), c.wanted) << c.level;
  }
  // Levels are matched exactly, not clamped or interpolated: 3 yields no size rather than that of
  // level 2.
  for (const float level : {-1.f, 0.5f, 3.f})
    EXPECT_EQ(GameQualityController::ResolutionFor(level, {800, 600}), std::nullopt);
}

class GraphicsSettings : public CharacterTest {
 protected:
  GraphicsSettings() {
    InstallOnce(InstallMenus);
    // Both flags are static, so a value left by one test could otherwise reach the next and keep a
    // new controller from capturing the screen size set below.
    GameQualityController::isGetDefaultValue = GameQualityController::isChangedResolution = false;
    Screen::SetSize(2400, 1080);
    Graphics::SetRenderScale(1);
    Graphics::SetQualityLevel(5);
    Graphics::SetTargetFrameRate(0);
  }
  ~GraphicsSettings() override { Screen::SetSize(1280, 720); }

  // A page with the levels a scene authors: 50, 75 and 100 %; quality 0, 2, 4 and 5; 30 and 59.9 frames.
  Ref<MenuOptionsGraphics> OpenPage() {
    // List positions and level values differ: quality position 3 holds level 5, and rate position
    // 1 holds 59.9 under the label 60. Code that mixed up the two would fail the tests below.
    const Ref<Object> page = Build(R"(
      name: Page
      MenuOptionsGraphics:
        currentResolutionLevelText: ./Resolution
        currentQualityLevelText: ./Quality
        currentFPSText: ./Rate
        resolutionInfo: {0: {level: 0, levelName: ./Names/Low}, 1: {level: 1, levelName: ./Names/Mid}, 2: {level: 2, levelName: ./Names/Full}}
        graphicsInfo: {0: {level: 0, levelName: ./Names/Q0}, 1: {level: 2, levelName: ./Names/Q2}, 2: {level: 4, levelName: ./Names/Q4}, 3: {level: 5, levelName: ./Names/Q5}}
        fpsInfo: {0: {level: 30, levelName: ./Names/F30}, 1: {level: 59.9, levelName: ./Names/F60}}
      children:
        - {name: Resolution, Text: {}}
        - {name: Quality, Text: {}}
        - {name: Rate, Text: {}}
        - name: Names
          children:
            - {name: Low, Text: {text: "50%"}}
            - {name: Mid, Text: {text: "75%"}}
            - {name: Full, Text: {text: "100%"}}
            - {name: Q0, Text: {text: LOW}}
            - {name: Q2, Text: {text: MEDIUM}}
            - {name: Q4, Text: {text: HIGH}}
            - {name: Q5, Text: {text: ULTRA}}
            - {name: F30, Text: {text: "30"}}
            - {name: F60, Text: {text: "60"}})");
    Step();
    return page->Get<MenuOptionsGraphics>();
  }
};

TEST_F(GraphicsSettings, ACreatedControllerPutsTheStoredSettingsInForce) {
  LocalDatabase::QualityLevel = 1;
  LocalDatabase::FrameRate = 60;
  LocalDatabase::ResolutionLevel = 1.f;
  // As after a restart: the store's setters have not run in this run.
  Graphics::SetQualityLevel(5);
  // With 5 and 0 in the engine, the 1 and 60 expected below can only come from the controller's
  // creation.
  Graphics::SetTargetFrameRate(0);
  Build("{name: Graphics, GameQualityController: {}}");
  EXPECT_EQ(GameQualityController::defaultResolution, glm::ivec2(2400, 1080));
  EXPECT_EQ(Graphics::QualityLevel(), 1);
  EXPECT_EQ(Graphics::TargetFrameRate(), 60);
  EXPECT_EQ(Graphics::RenderScale(), 1) << "only the menu applies the stored resolution at creation";

  LocalDatabase::QualityLevel = -1;
  Graphics::SetQualityLevel(3);
  Build("{name: Graphics 2, GameQualityController: {}}");
  EXPECT_EQ(Graphics::QualityLevel(), 3) << "-1 is not applied";
}

TEST_F(GraphicsSettings, OutsideTheMenuTheControllerFollowsTheMatchPanelAlone) {
  const Ref<Object> controller = Build("{name: Graphics, GameQualityController: {}}");
  Screen::SetSize(1000, 500);
  LocalDatabase::ResolutionLevel = 1.f;
  MenuOptionsGraphics::ResolutionChanged();
  EXPECT_EQ(Graphics::RenderScale(), 1);
  OptionsGamePlayOnChange::ResolutionChanged();
  // The 75 % share is taken of the present 1000 x 500 window, not of the captured 2400 x 1080:
  // 1000 * 0.75 = 750 and 500 * 0.75 = 375.
  EXPECT_EQ(Graphics::RenderSize(), Vec2(750, 375))
      << "the window keeps its size; the world is drawn smaller";
  EXPECT_EQ(Screen::Size(), Vec2(1000, 500));
  EXPECT_EQ(GameQualityController::defaultResolution, glm::ivec2(2400, 1080)) << "captured once a run";

  LocalDatabase::ResolutionLevel = 7.f;
  OptionsGamePlayOnChange::ResolutionChanged();
  EXPECT_EQ(Graphics::RenderScale(), 0.75f) << "an unknown level changes nothing";

  Graphics::SetQualityLevel(5);
  DestroyNow(*controller);
  LocalDatabase::ResolutionLevel = 0.f;
  OptionsGamePlayOnChange::ResolutionChanged();
  EXPECT_EQ(Graphics::RenderScale(), 0.75f) << "a destroyed controller no longer listens";
}

TEST_F(GraphicsSettings, APageShowsTheStoredLevelsAndStoresNothingUntilStepped) {
  LocalDatabase::ResolutionLevel = 1.f;
  LocalDatabase::QualityLevel = 3;  // no such level: the first is shown
  LocalDatabase::FrameRate = 30;
  const Ref<MenuOptionsGraphics> page = OpenPage();
  page->StartControl();
  EXPECT_EQ(page->currentResolutionLevelText->GetText(), "75%");
  EXPECT_EQ(page->currentQualityLevelText->GetText(), "LOW");
  EXPECT_EQ(page->currentFPSText->GetText(), "30");
  EXPECT_EQ(page->currentQuality, 0);
  // Falling back to the first position changes the display alone; the stored 3 stays until the
  // player steps.
  EXPECT_EQ(LocalDatabase::QualityLevel, 3);
  EXPECT_EQ(page->FindFPSInfo(59.9f), 1);
  // The search compares level values, not labels, and answers -1 when none matches.
  EXPECT_EQ(page->FindFPSInfo(60), -1);
}

TEST_F(GraphicsSettings, CyclersWrapStoreAndPutTheirChoiceInForce) {
  Build("{name: Graphics, GameQualityController: {}}");
  const Ref<MenuOptionsGraphics> page = OpenPage();
  page->StartControl();
  EXPECT_EQ(page->currentResolution, 2);
  int resolutionChanges = 0, qualityChanges = 0;
  MenuOptionsGraphics::ResolutionChanged.Add(page, [&] { ++resolutionChanges; });
  MenuOptionsGraphics::QualityChanged.Add(page, [&] { ++qualityChanges; });

  // Position 2 is the last of three, so one step forward lands on 0 and one step back returns to
  // 2.
  page->ChangeResolutionButton(1);
  EXPECT_EQ(page->currentResolutionLevelText->GetText(), "50%");
  EXPECT_EQ(LocalDatabase::ResolutionLevel, 0);
  page->ChangeResolutionButton(-1);
  EXPECT_EQ(LocalDatabase::ResolutionLevel, 2);
  EXPECT_EQ(resolutionChanges, 2);

  EXPECT_EQ(page->currentQuality, 3) << "the stored default, 5";
  page->ChangeQualityButton(1);
  EXPECT_EQ(page->currentQualityLevelText->GetText(), "LOW");
  EXPECT_EQ(Graphics::QualityLevel(), 0);
  page->ChangeQualityButton(-1);
  EXPECT_EQ(page->currentQualityLevelText->GetText(), "ULTRA");
  // Steps may be larger than one: from position 3, two back is position 1, and its level 2 is
  // stored, not the position.
  page->ChangeQualityButton(-2);
  EXPECT_EQ(LocalDatabase::QualityLevel, 2);
  EXPECT_EQ(Graphics::QualityLevel(), 2);
  EXPECT_EQ(qualityChanges, 3);

  // With two rates, one step forward reaches 59.9 and the next wraps back to 30. The engine
  // receives the truncated 59, the same number as the store.
  page->ChangeFPSButton(1);
  EXPECT_EQ(LocalDatabase::FrameRate, 59) << "a level's value is truncated";
  EXPECT_EQ(Graphics::TargetFrameRate(), 59);
  page->ChangeFPSButton(1);
  EXPECT_EQ(page->currentFPSText->GetText(), "30");
  EXPECT_EQ(Graphics::TargetFrameRate(), 30);
}

}  // namespace
}  // namespace Korvan
