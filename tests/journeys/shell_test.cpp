/*
 * Follows the game from launch to quitting, with the loading screen between the intro and the
 * menu. The tests read the log for the scenes that were asked for, and the ldinfo preference for a
 * target left over from an earlier run. The language test goes on in whichever language it has
 * just chosen, so its taps use that language's labels.
 */
#include "journeys/harness/journey.h"

namespace Korvan {
namespace {

using Shell = Journey;

TEST_F(Shell, AColdStartLeadsThroughIntroAndLoadingScreenToTheMenuAndQuitLeavesIt) {
  Player& alice = Join();
  alice.UntilLog("bitti")
      .UntilScene("LoadingScreen")
      .UntilText("MAIN MENU")
      .UntilLog("Loading Next Scene :MENU");
  EXPECT_EQ(alice.Logged("Loading Next Scene :MENU"), 1);
  // One loading screen, whose title the menu's cover keeps until the menu is ready.
  alice.UntilScene("MENU");
  // This has to come before the wait for OPTIONS, after which the cover is expected to be gone.
  EXPECT_TRUE(alice.Sees("MAIN MENU") && !alice.Sees("LOADING"));
  alice.Until("tappable OPTIONS");
  EXPECT_FALSE(alice.Sees("MAIN MENU"));
  EXPECT_TRUE(alice.Sees("350"));
  EXPECT_EQ(alice.Pref<std::string>("ldinfo"), "");

  // The question is turned down twice, by its button and by Escape, before it is accepted.
  alice.Tap("TopBar/Quit").Tap("NO").Tap("TopBar/Quit").Press("Escape").Until("gone Quit the game?");
  alice.Tap("TopBar/Quit").Tap("YES");
  EXPECT_ANY_THROW(alice.Try("scene")) << "the game should have ended";
}

TEST_F(Shell, AKilledRunsTargetSendsTheNextLaunchThroughTheIntroToTheMenu) {
  Player& alice = Join();
  // The run is killed with Vuzad still stored, so the next launch finds a target that was never
  // reached.
  alice.UntilScene("MENU").SetPref("ldinfo", "Vuzad").Do("pause on").Kill().Start();
  // The two seconds give a wrongly resumed load time to reach the log.
  alice.UntilLog("bitti").UntilScene("MENU").Wait(2);
  EXPECT_EQ(alice.Logged("Loading Next Scene :Vuzad"), 0);
  EXPECT_EQ(alice.Pref<std::string>("ldinfo"), "");
}

TEST_F(Shell, ALanguageReachesEveryPanelAndSurvivesARestart) {
  Player& alice = Join();
  // OPTIONS opens on its sound page.
  alice.Tap("OPTIONS").Tap("LanguageTab").Tap("Türkçe").Tap("NO").Wait(1);
  EXPECT_TRUE(alice.Sees("LANGUAGE"));

  alice.Tap("Türkçe").Tap("YES").UntilText("ANA MENÜ").UntilScene("MENU");
  alice.Tap("AYARLAR").Tap("DİL").Until("tappable ไทย");
  EXPECT_TRUE(alice.IsActive("Flags/Turkish/InUse"));
  EXPECT_FALSE(alice.IsActive("Flags/English/InUse"));
  alice.Tap("ไทย").Tap("EVET").UntilScene("LoadingScreen");
  alice.Tap("ตัวเลือก").UntilText("ภาษา");
  alice.ExpectCleanTexts();
  alice.Tap("ผู้จัดทำ").UntilText("ทีม Korvan");
  alice.ExpectCleanTexts();

  alice.Restart().Until("tappable ตัวเลือก");
}

}  // namespace
}  // namespace Korvan
