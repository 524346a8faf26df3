/*
 * Puts the weekly board, its prize popup and the ranked screen on a canvas called Menu and checks
 * what they show as scripted server replies come in. A screen test starts a session and fills the
 * static player data before it opens the screen, then answers the screen's requests by event name.
 * Where rows are drawn from a reply, Step or Play runs before they are read. Two tests open no
 * screen and check the countdown and the league arithmetic directly.
 */
#include "engine/render/texture.h"
#include "engine/ui/inspect.h"
#include "game/backend/data/external_database.h"
#include "game/backend/data/saved/currencies.h"
#include "game/backend/data/saved/identity.h"
#include "game/backend/data/saved/progress.h"
#include "game/backend/hooks.h"
#include "game/backend/session/socket_manager.h"
#include "game/social/boards/weekly_board.h"
#include "game/social/leagues.h"
#include "game/social/ranked/ranked_screen.h"
#include "game/social/social_test.h"
#include "support/backend/backend_test.h"

namespace Korvan {
namespace {

class Boards : public SocialTest {
 protected:
  static Ref<Object> Open(std::string_view screen) {
    const Ref<Object> canvas = Build(fmt::format(R"(
      use: ui/canvas
      name: Menu
      children: [{{use: ranked/leagues}}, {{use: {}}}])",
                                                 screen));
    Step();
    return canvas;
  }
  // Inactive ones too.
  static Ref<Object> Part(std::string_view path) { return FindObject("Menu")->Resolve(path); }
  static std::string Shown(std::string_view path) { return Part(path)->Get<Text>()->GetText(); }
  static std::vector<std::string> Texts(std::string_view name) {
    std::vector<std::string> texts;
    for (const Ref<Text>& text : FindObject("Menu")->GetAllInChildren<Text>()) {
      if (text->Self().name == name) texts.push_back(text->GetText());
    }
    return texts;
  }
};

TEST_F(Boards, TheCountdownRunsToMondayAtMidnightUtc) {
  // The target is the next Monday strictly after the given moment, so Monday 00:00:00 gives a full
  // seven days and not zero. Wednesday 10:20:30 is four days plus 13:39:30 away from it.
  const struct {
    const char* now;
    WeeklyCountdown left;
  } cases[] = {
      {"2030-01-07T00:00:00Z", {7, 0, 0, 0}},     // Monday
      {"2030-01-13T23:59:59Z", {0, 0, 0, 1}},     // Sunday
      {"2030-01-02T10:20:30Z", {4, 13, 39, 30}},  // Wednesday
      {"2030-01-06T22:59:00Z", {0, 1, 1, 0}},
  };
  for (const auto& [now, left] : cases) {
    const WeeklyCountdown shown = WeeklyCountdown::Until(*DateTime::Parse(now));
    EXPECT_EQ(std::tie(shown.days, shown.hours, shown.minutes, shown.seconds),
              std::tie(left.days, left.hours, left.minutes, left.seconds))
        << now;
  }
}

TEST_F(Boards, LeaguesFollowTheScoreThresholds) {
  // The scores sit on both sides of each threshold: the bound itself belongs to the higher league,
  // so 1499 is Bronze and 1500 is Silver.
  const std::pair<int, Leauge> cases[] = {
      {1499, Leauge::Bronze}, {1500, Leauge::Silver},    {1999, Leauge::Silver},    {2000, Leauge::Gold},
      {2499, Leauge::Gold},   {2500, Leauge::Platinium}, {2999, Leauge::Platinium}, {3000, Leauge::Diamond},
  };
  for (const auto& [score, league] : cases) EXPECT_EQ(RankLeaugeInfos::GetLeauge(score), league) << score;
  EXPECT_EQ(RankLeaugeInfos::GetNextLeauge(2999), Leauge::Diamond);
  EXPECT_EQ(RankLeaugeInfos::GetNextLeauge(5000), Leauge::Diamond);
  // 3665 seconds are one hour, one minute and five seconds; the hour is left out and 01:05
  // remains.
  EXPECT_EQ(RankSearchTimer::Elapsed(TimeSpan::FromSeconds(61 * 60 + 5)), "01:05");
}

TEST_F(Boards, TheWeeklyBoardKeepsTheServersOrderGroupsScoresAndMarksTheOwnRow) {
  BeginSession();
  Database::UserId = "u2";
  Database::Xp = 4321;
  Open("boards/weekly_board");
  // The second and third players tie at 500 and keep the order of the reply, as #2 and #3. Scores
  // arrive here as strings, while the own total below arrives as a number.
  server->Reply("LEADERBOARD", R"({"status": 1, "leaderboard": [
      {"userid": "u1", "puan": "1234567", "username": "<b>ann</b>", "icon": "3"},
      {"userid": "u2", "puan": "500", "username": "bob", "icon": "1", "issub": true},
      {"userid": "u3", "puan": "500", "username": "cy", "icon": "1"}]})");
  server->Reply("GET_MY_POS", R"({"status": 1, "pos": 1234, "points": 500})");
  Play(1);
  // The fourth rank is the own position from GET_MY_POS, grouped with a dot like the scores.
  EXPECT_THAT(Texts("Rank"), testing::ElementsAre("#1", "#2", "#3", "#1.234"));
  EXPECT_THAT(Texts("score"), testing::ElementsAre("1.234.567", "500", "500", "500"));
  // A name is shown as written, never as mark-up.
  EXPECT_EQ(Texts("username")[0], Text::Escape("<b>ann</b>"));
  EXPECT_EQ(Shown("Totals/AllTime/Value"), "4321");
  EXPECT_EQ(Shown("Totals/ThisWeek/Value"), "500");
  const auto rows = FindObject("Rows/Viewport/Content")->Children();
  ASSERT_EQ(rows.size(), 3U);
  // Row 1 is the one whose userid equals Database::UserId; the other two must share one colour.
  EXPECT_EQ(rows[1]->Get<Image>()->GetColor(), Color::Bytes(205, 249, 0, 75));
  EXPECT_EQ(rows[0]->Get<Image>()->GetColor(), rows[2]->Get<Image>()->GetColor());
}

TEST_F(Boards, ThePrizeIsPaidOnlyOnceTheServerAgrees) {
  BeginSession();
  Database::Gold = 10;
  Open("boards/popups");
  BackendHooks::ShowLeaderboardReward({.type = "Gold", .value = "1500", .ranking = 2});
  Step();
  EXPECT_TRUE(Part("WeeklyPrize")->IsActive());
  EXPECT_EQ(Shown("Prize/Amount"), "1,500");
  EXPECT_NE(Shown("WeeklyPrize/Window/Body/Message").find('2'), std::string::npos);
  Click("Claim");
  // A refusal pays nothing and leaves the window open, so a second click can claim again; then 10
  // + 1500 gives 1510.
  server->Reply("CLAIM_REWARD", R"({"status": 0})");
  EXPECT_EQ(Database::Gold, 10);
  EXPECT_TRUE(Part("WeeklyPrize")->IsActive());
  Click("Claim");
  server->Reply("CLAIM_REWARD", R"({"status": 1})");
  Step();
  EXPECT_EQ(Database::Gold, 1510);
  EXPECT_FALSE(Part("WeeklyPrize")->IsActive());
}

class Ranked : public Boards {
 protected:
  // SCORE stands where a number belongs, so this is valid JSON only after PlayersWith has replaced
  // it.
  static constexpr const char* kPlayers = R"({"status": 1, "players_close_to_me": [
      {"idnumber": "1", "username": "ann", "icon": "1", "ranked_points": SCORE},
      {"idnumber": "2", "username": "bob", "icon": "1", "ranked_points": 1600}]})";

  void OpenAs(int score, bool placed) {
    BeginSession();
    KVSocketManager::AlreadyConnected = KVSocketManager::Verified = true;
    Database::RankPoint = score;
    Database::PlayerPlacementDone = placed ? 1 : 0;
    Database::IdNumber = "7";
    ExternalDatabase::winCount = 7;
    ExternalDatabase::loseCount = 2;
    Open("Prefabs/Ranked");
    server->Reply("SESSION_CHECK", R"({"status": 1})");
    Step();
  }
  static std::string PlayersWith(int score) {
    std::string players = kPlayers;
    return players.replace(players.find("SCORE"), 5, std::to_string(score));
  }
};

TEST_F(Ranked, ShowsTheLeagueTheLastTenAndTheStatistics) {
  OpenAs(3100, true);
  std::string matches = R"({"status": 1, "last_10_matches": [)";
  // Even entries are won by player 7, the own IdNumber, and odd ones by 8, so M0 and M8 are wins
  // and M1 is a loss.
  for (int i = 0; i < 12; ++i)
    matches += fmt::format(R"({}{{"winner_id": "{}"}})", i ? "," : "", i % 2 ? "8" : "7");
  server->Reply("GET_MY_LAST_10_MATCHES", matches + "]}");
  EXPECT_EQ(Shown("Placed/Score"), "3100");
  EXPECT_EQ(Shown("Current/Range"), "3000+");
  // 3100 is in the top league, whose range has no upper end, so there is no next league to show.
  EXPECT_FALSE(Part("Leagues/Next")->IsActive());
  EXPECT_TRUE(Part("Leagues/Current")->IsActive());
  // OpenAs sets 7 wins and 2 losses. 7 of 9 is 77.7 percent, cut to 77 and not rounded to 78.
  EXPECT_EQ(Shown("Rate/Lines/Value"), "77");
  EXPECT_EQ(Shown("Total/Lines/Value"), "9");
  const auto win = Resources::Require<Sprite>("Sprites/Leagues/Win");
  EXPECT_EQ(Part("Results/M0")->Get<Image>()->GetSprite(), win);
  EXPECT_NE(Part("Results/M1")->Get<Image>()->GetSprite(), win);
  EXPECT_EQ(Part("Results/M8")->Get<Image>()->GetSprite(), win);
}

TEST_F(Ranked, AnUnplacedPlayerSeesHisPlacementMatches) {
  Database::PlayerRankedMatches = 0;
  OpenAs(1650, false);
  EXPECT_FALSE(Part("Card/Placed")->IsActive());
  EXPECT_EQ(Shown("Unplaced/Count"), "0/3");
  // The range is that of the score's league, 1650 in Silver, although the player is not placed
  // yet.
  EXPECT_EQ(Shown("Current/Range"), "1500-1999");
}

TEST_F(Ranked, EveryReplyRedrawsTheStandingsEvenWithTheSameCount) {
  OpenAs(1650, true);
  Click("StandingsTab");
  server->Reply("GET_CLOSE_PLAYERS", PlayersWith(1700));
  Step(3);
  EXPECT_THAT(Texts("Score"), testing::Contains("1700"));
  EXPECT_THAT(Texts("Name"), testing::Contains("NO CLAN"));

  // Opened again, the screen asks again; the answer has as many players as before.
  Part("Ranked")->SetActive(false);
  Part("Ranked")->SetActive(true);
  server->Reply("SESSION_CHECK", R"({"status": 1})");
  // This time the reply comes before the tab is opened, the reverse of the first round, so the
  // rows must be right in either order.
  server->Reply("GET_CLOSE_PLAYERS", PlayersWith(1800));
  Click("StandingsTab");
  Step(3);
  EXPECT_THAT(Texts("Score"), testing::Contains("1800"));
  EXPECT_THAT(Texts("Score"), testing::Not(testing::Contains("1700")));
}

TEST_F(Ranked, AReplyToAScreenThatIsGoneIsDropped) {
  OpenAs(1650, true);
  DestroyNow(FindObject("Ranked"));
  // Nothing is expected explicitly here: the test passes when both late replies and the three
  // steps run through without a failure.
  server->Reply("GET_CLOSE_PLAYERS", PlayersWith(1700));
  server->Reply("GET_MY_LAST_10_MATCHES", R"({"status": 1, "last_10_matches": [{"winner_id": "7"}]})");
  Step(3);
}

}  // namespace
}  // namespace Korvan
