/*
 * Checks the player's profile: gift bundles, level and league, the top bar, the profile view and
 * the change of name. The tests write to the static Database, open the menu, and read the labels
 * back by path. Some values reach the screen by themselves, while others need a call such as
 * UserDataReceived or RankScoreSet first. A change of name goes through the popup to the server,
 * and gold is taken when the reply accepts it, so those tests decide the outcome by the reply they
 * hand over.
 */
#include "engine/content/theme.h"
#include "engine/core/strings.h"
#include "engine/render/texture.h"
#include "engine/ui/inspect.h"
#include "game/backend/data/database.h"
#include "game/backend/data/external_database.h"
#include "game/backend/data/saved/currencies.h"
#include "game/backend/data/saved/identity.h"
#include "game/backend/data/saved/inventory.h"
#include "game/backend/data/saved/progress.h"
#include "game/backend/data/saved/standing.h"
#include "game/backend/hooks.h"
#include "game/backend/player_manager.h"
#include "game/social/hediye.h"
#include "game/social/profile/player_level.h"
#include "game/social/profile/profile_view.h"
#include "game/social/profile/top_bar.h"
#include "game/social/social_test.h"
#include "services/device/preferences.h"

namespace Korvan {
namespace {

using Menu::Profile::ProfileView;
using Objects::Hediye;

class Profile : public SocialTest {
 protected:
  static void OpenMenu() {
    Build(R"(
      use: ui/canvas
      name: Menu
      MenuRotationController: {}
      children: [{use: Profile/top_card}, {use: menu/money}, {name: Popups, children: [{use: Profile/popups}]}])");
    Step();
  }
  // The session is begun first and the name and gold are written after it, so these values are the
  // ones that count when the menu is built.
  static void OpenNameChange(int gold) {
    BeginSession();
    Database::Username = "alice";
    Database::Gold = gold;
    OpenMenu();
    Click("Rename");
  }
  static void Submit(const std::string& name) {
    Find<InputField>()->SetText(name);
    Click("Save");
  }
  // The width runs from 0 to 300, so half a level reads as 150.
  static float BarWidth() { return FindObject("Track/Fill")->Get<Rect>()->SizeDelta().x; }
};

TEST_F(Profile, ABundleGivesEveryAmountWhateverItsKindAndSavesNothing) {
  const auto bundle = FromJson<Hediye>(Json::Parse(
      R"({"type": 1, "Money": 10, "Gold": 1, "Scrap": 2, "Food": -3, "Adrenaline": 4, "Medicine": 5, "Lockpick": 6})"));
  // Giving twice shows that a bundle is not used up and that amounts add: cash 350 + 2 * 10 = 370
  // and gold 25 + 2 * 1 = 27. The negative food leaves 0 instead of taking any away. The save
  // number at the end of the list stays 0, so whoever gives a bundle has to save afterwards.
  bundle.Give();
  bundle.Give();
  using namespace Database;
  EXPECT_THAT((std::vector<int>{Cash, Gold, CharacterMetalPart, CharacterFood, CharacterAdrenaline,
                                CharacterMedicine, LockPick, LocalKayitVersiyon}),
              testing::ElementsAre(370, 27, 4, 0, 8, 10, 12, 0));

  // A prize comes as a name and an amount in text. An amount that is no number gives 0, and an
  // unknown name gives an empty bundle; comparing the two as JSON covers the fields in one go.
  EXPECT_EQ(Hediye::FromPrize({"Money", "12500"}).Money, 12500);
  EXPECT_EQ(Hediye::FromPrize({"Gold", "40"}).Gold, 40);
  EXPECT_EQ(Hediye::FromPrize({"Gold", "many"}).Gold, 0);
  EXPECT_EQ(ToJson(Hediye::FromPrize({"Gems", "5"})), ToJson(Hediye()));
}

TEST_F(Profile, TheLevelAndItsBarFollowTheThresholds) {
  OpenMenu();
  // The bar shows the share of the current level. Level 1 runs from 0 to 500, so 250 gives 150 and
  // 499 gives 299.4. Level 2 starts again from 0 at exactly 500, and 850 is halfway to 1200. Below
  // zero counts as the start of level 1, and at level 50 the bar stays full.
  const struct {
    int xp, level;
    float width;
  } cases[] = {{-5, 1, 0},    {250, 1, 150},      {499, 1, 299.4f},  {500, 2, 0},
               {850, 2, 150}, {409'999, 49, 300}, {410'000, 50, 300}};
  for (const auto& [xp, level, width] : cases) {
    Database::Xp = xp;
    Managers::PlayerManager::UserDataReceived();
    EXPECT_EQ(TextOf("Level/Label"), std::to_string(level)) << xp;
    EXPECT_NEAR(BarWidth(), width, 0.1) << xp;
  }
  // The loads above must not have recorded a level along the way.
  EXPECT_EQ(Database::PrevLevel, 0);

  Database::PrevLevel = 4;
  // DoStuff raises the stored level from 4 to 6 for 4500 experience. The fall to 0 that follows
  // must not lower it again.
  for (const int xp : {4500, 0}) {
    Database::Xp = xp;
    PlayerLevel::Instance()->DoStuff();
    EXPECT_EQ(Database::PrevLevel, 6);
  }
}

TEST_F(Profile, TheLeagueShowsOncePlacementIsDone) {
  // Two placement matches out of three are played, so the count is shown in place of the league.
  // Ranked exists in the scene, and FindObject coming back empty means that it is hidden.
  Database::PlayerRankedMatches = 2;
  Build(R"(
    RankLeaugeInfos: {leauges: {Silver: {label: SILVER}, Gold: {label: GOLD}}}
    PlayerLevel: {progressbar: Bar, playerLevelText: Level, playerNextLevel: Xp, rankedPanel: Ranked, rankScore: Score,
                  rankLabel: League, leaugeIcon: Bar, unrankedPanel: Count, matchCount: Count}
    children: [{name: Bar, Rect: {}, Image: {}}, {repeat: [Level, Xp, Ranked, Score, League, Count], name: $item, Text: {}}])");
  EXPECT_EQ(TextOf("Count"), "2/3");
  EXPECT_FALSE(FindObject("Ranked"));

  Database::PlayerPlacementDone = 1;
  // A league begins exactly at its first score: 1999 is still silver and 2000 is gold.
  for (const auto& [score, league] : {std::pair{1500, "SILVER"}, {1999, "SILVER"}, {2000, "GOLD"}}) {
    Database::RankPoint = score;
    PlayerLevel::Instance()->RankScoreSet();
    EXPECT_EQ(TextOf("League"), league);
  }
  EXPECT_FALSE(FindObject("Count"));
}

TEST_F(Profile, TheTopBarShowsBalancesExperiencePortraitAndAFailedSignIn) {
  Database::Gold = 7;
  Saved().AddNewCharacter("Character_Rico");
  Saved().characterInfos.CurrentCharacterName = "Character_Rico";
  OpenMenu();
  EXPECT_EQ(TextOf("Gold/Amount"), "07");
  // The test never sets the icon itself. Opening the menu takes it from the current character.
  EXPECT_EQ(Database::CurrentIcon.Get(), "Character_Rico");
  EXPECT_EQ(FindObject("Portrait/Picture")->Get<Image>()->GetSprite()->Name(), "Character_Rico_Profile");
  EXPECT_FALSE(FindObject("Debug"));

  // No load and no step follows the assignment, so the label has to react to the change of the
  // saved value itself.
  Database::Xp += 800;
  EXPECT_EQ(TextOf("Xp"), "800");
  BackendHooks::ShowCouldntLogin();
  EXPECT_TRUE(FindObject("CouldntLogin"));
}

TEST_F(Profile, OnlyTheOwnViewShowsTheIdAndAChatBan) {
  OpenMenu();
  // This is another player's record with an unknown icon, a name that looks like mark-up and a
  // single value. What the record lacks is shown as 0.
  const Ref<ProfileView> view = ProfileView::Open({"no such icon", "<b>bob", {{"Xp", 900}}});
  Step();
  EXPECT_EQ(TextOf("Xp/Lines/Value"), "900");
  EXPECT_EQ(TextOf("RankPoint/Lines/Value"), "0");
  // The money bar's own coins.
  const auto picture = [](const char* path) { return FindObject(path)->Get<Image>()->GetSprite(); };
  EXPECT_EQ(picture("TotalEarnedGold/Coin"), picture("Money/Gold/Picture"));
  EXPECT_EQ(picture("TotalEarnedCash/Coin"), picture("Money/Cash/Picture"));
  // Without this line the two checks above would also pass if every picture were the same or there
  // were none.
  EXPECT_NE(picture("TotalEarnedGold/Coin"), picture("TotalEarnedCash/Coin"));
  EXPECT_EQ(view->Self().FindDescendant("Nickname")->Get<Text>()->PlainText(), "<b>bob");
  EXPECT_FALSE(FindObject("Own"));
  view->ClosePanel();
  Step();
  // The reference turns empty once its object is destroyed, which takes the step after ClosePanel.
  EXPECT_FALSE(view);

  Database::BanType = 2;
  ExternalDatabase::BanEndDate = "tomorrow";
  Click("Portrait");
  // The id was not set in this test, so dashes take its place.
  EXPECT_EQ(TextOf("Own/Id"), "-------------");
  EXPECT_EQ(TextOf("Ban"), "Your chat ban will be removed at: tomorrow");
  Click("EditName");
  // A chat ban also closes the change of name: the popup shows the notice and has no Save button.
  EXPECT_TRUE(FindObject("Banned"));
  EXPECT_FALSE(FindObject("Save"));
}

TEST_F(Profile, OnlyAnAcceptedNameCostsGoldAndOnlyItIsToldInGood) {
  const auto danger = Theme::Get<Color>("color.danger"), good = Theme::Get<Color>("color.good");
  const auto resultColor = [] { return FindObject("Result")->Get<Text>()->GetColor(); };
  OpenNameChange(34);
  // The blank name is reported although 34 gold is one short of the price, so the name is checked
  // before the balance. Neither attempt reaches the server.
  Submit("   ");
  EXPECT_EQ(TextOf("Result"), "You can't have an empty nickname.");
  EXPECT_EQ(resultColor(), danger);
  Submit("bob");
  EXPECT_EQ(TextOf("Result"), "Not enough gold!");
  EXPECT_EQ(resultColor(), danger);
  EXPECT_EQ(server->Count("CHANGE_USERNAME"), 0);

  Database::Gold = 35;
  // A name is accepted on status 1 together with code 0; status 1 with code 2 is still a refusal.
  // The accepted case has to come last, because it spends the 35 gold that the others expect to
  // find untouched.
  const struct {
    const char *reply, *result;
    int gold;
  } cases[] = {
      {R"({"status": 1, "code": 2})", "The name you specified is already being used.", 35},
      {R"({"status": 0, "code": 1})", "Your username can't exceed 15 characters.", 35},
      {R"({"status": 0, "code": 2})", "Unknown error.", 35},
      {R"({"status": 0, "code": 0})", "", 35},
      {R"({"status": 1, "code": 0})", "Your username has been changed.", 0},
  };
  for (const auto& [reply, result, gold] : cases) {
    Submit(" bob");
    server->Reply("CHANGE_USERNAME", reply);
    EXPECT_EQ(TextOf("Result"), result);
    EXPECT_EQ(Database::Gold, gold);
    // The leading space is kept, as a name is not trimmed on its way to the label.
    EXPECT_EQ(TextOf("Nickname"), gold == 0 ? " bob" : "alice");
    if (*result) EXPECT_EQ(resultColor(), gold == 0 ? good : danger) << result;
  }
  EXPECT_EQ(server->Count("SET_USER"), 1);
}

TEST_F(Profile, ANewNameStopsAtTheFifteenCharactersThatTheFormPromises) {
  OpenNameChange(35);
  EXPECT_THAT(Ui::VisibleTexts(), testing::Contains(testing::HasSubstr("Up to 15 characters.")));
  std::string typed;
  // Each round adds two characters of two and three bytes, 24 characters in total. The 15 that are
  // kept take 37 bytes, so a limit that counted bytes would cut the name much sooner.
  for (int i = 0; i < 12; ++i) typed += "ğ語";
  Submit(typed);
  const std::string kept = Find<InputField>()->GetText();
  EXPECT_EQ(CharacterCount(kept), 15);
  EXPECT_TRUE(typed.starts_with(kept));
  EXPECT_EQ(server->Last("CHANGE_USERNAME")["new_username"].AsString(), kept);
}

TEST_F(Profile, ASlowRenameIsAskedOnceAndOutlivesItsPopup) {
  OpenNameChange(35);
  Submit("bob");
  Submit("bobby");
  EXPECT_EQ(server->Count("CHANGE_USERNAME"), 1);
  Click("Close");
  Step();
  // Gold is spent while the request is waiting, leaving 25 against a price of 35. The balance must
  // stop at 0 and not fall to -10. The reply has no code, which is read as 0.
  Database::Gold -= 10;
  server->Reply("CHANGE_USERNAME", R"({"status": 1})");
  EXPECT_EQ(TextOf("Nickname"), "bob");
  EXPECT_EQ(Database::Gold, 0);
}

TEST_F(Profile, TwentyEmptyNamesInOneOpeningFlipTheDevelopersSwitch) {
  OpenNameChange(0);
  // This attempt belongs to an opening that is closed again. If it still counted, the switch would
  // flip at attempt 19 of the next one. Attempt 21 shows that the switch stays on and does not
  // flip back.
  Submit("");
  Click("Close");
  Step();
  Click("Rename");
  for (int attempt = 1; attempt <= 21; ++attempt) {
    Submit("");
    ASSERT_EQ(Preferences::GetInt("connectViaHTTPS"), attempt >= 20) << attempt;
  }
}

TEST_F(Profile, TheNameAsksForASessionUntilThereIsOne) {
  OpenMenu();
  // Without a session the request is repeated, twice within 6.5 seconds. Once there is one, ten
  // more seconds bring no further request and the id appears.
  Play(6.5);
  EXPECT_EQ(server->Count("NEW_TOKEN"), 2);
  BeginSession();
  Database::IdNumber = "42";
  Play(10);
  EXPECT_EQ(server->Count("NEW_TOKEN"), 2);
  EXPECT_EQ(TextOf("Id"), "#42");
}

}  // namespace
}  // namespace Korvan
