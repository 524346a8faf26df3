#include <cstdlib>

#include "game/multiplayer/deathmatch/controller.h"
#include "game/social/boards/weekly_board.h"
#include "journeys/harness/journey.h"

namespace Korvan {
namespace {

// As fast as a DeathMatch journey can play.
constexpr double kSpeed = 3;

class Boards : public Journey {
 protected:
  Boards() { GoOnline(kSpeed); }

  // Past the tutorials, so that the career offers its levels; the first upload carries `prefs` too.
  // KORVAN_SHOT_SIZE and KORVAN_SHOT_LANG look at the pictures in another window or language.
  Player& Arrive(const std::string& name, const Json::Map& prefs = {}) {
    std::vector<std::string> options;
    if (const char* size = std::getenv("KORVAN_SHOT_SIZE")) options.push_back(fmt::format("--size={}", size));
    Player& player = Join(name, {.scene = "Drive", .seed = ++seed, .options = options});
    player.SetPref("TutorialCompleted", 1).SetPref("TutorialLevelIndex", 7);
    if (const char* language = std::getenv("KORVAN_SHOT_LANG")) player.SetPref("Lang", std::atoi(language));
    for (const auto& [key, value] : prefs) player.SetPref(key, value);
    player.setup.scene = "MENU";
    return AwaitMenu(player.Restart());
  }
  static Player& AwaitMenu(Player& player) {
    return player.UntilLog("Response Success").Until("tappable WaysToPlay/PlayOnline");
  }
  static Player& AwaitRoom(Player& player) {
    player.Tap("WaysToPlay/PlayOnline").Tap("DeathMatch/Actions/Find");
    player.Await("a room", [&] { return player.Ask("room")["actor"].AsInt() > 0; });
    return player;
  }
  // Frames with the set of pictures that a reviewer looks at; none unless KORVAN_SHOTS names a folder.
  static void Shoot(Player& player, const std::string& name) {
    if (const char* folder = std::getenv("KORVAN_SHOTS"))
      player.Wait(1).Do(fmt::format("shot {}/{}.png", folder, name));
  }
  // A balance that was never changed is not stored.
  static int GoldOf(Player& player) {
    const Json gold = player.Pref<Json>("Gold");
    return gold.IsNull() ? 25 : static_cast<int>(gold.AsInt());
  }
  static void Rename(Player& player, const std::string& name) {
    player.Do("skip-clock 11").Tap("Rename").Until("tappable NewName").Type(name).Tap("Form/Save");
    player.Await("the new name", [&] { return player.Pref<std::string>("Username") == name; });
  }
  static bool IsRed(Player& player) {
    for (const auto& [actor, record] :
         player.Get<DeathMatchPlayerInfoDict>("/DeathMatch", "DeathMatchController", "playerDatas")) {
      if (record.username == player.Name()) return record.teamId == DeathMatch::kRed;
    }
    return false;
  }
  static void LeaveBase(Player& player) {
    player.Do(IsRed(player) ? "run-to South/Base/Gate" : "run-to North/Base/Gate").Do("run-to Junction 5");
  }

  int seed = 0;
};

TEST_F(Boards, AWinPutsAPlayerOnTopOfTheWeekAndTheNextWeekPaysHisPrizeOnce) {
  Player& alice = Arrive("alice");
  Player& bob = Arrive("bob");

  // Bob wins a career level, Alice a DeathMatch against him: 618 and 800 points.
  bob.Tap("WaysToPlay/CareerButton").Tap("Secure/Items/Level 1").UntilLog("is character mine?");
  bob.Until("tappable PauseButton").Do("fight");
  bob.UntilLog("Exp miktarı başarıyla güncellendi xp: 618");
  bob.Do("load MENU");
  AwaitRoom(alice);
  AwaitRoom(AwaitMenu(bob));
  for (Player* player : {&alice, &bob}) {
    player->UntilLog("All Players Listen Start Game Event");
    player->Await("the start", [&] { return player->TextOf("Score/Clock") <= "02:58"; });
  }
  LeaveBase(bob);
  LeaveBase(alice);
  alice.Do("shoot @bob");
  // A win pays only after a minute of play.
  alice.Await("a minute of play", [&] { return alice.TextOf("Score/Clock") <= "01:55"; });
  server.Ask("skip-rooms 180");
  alice.UntilLog("Exp miktarı başarıyla güncellendi xp: 800");
  alice.Tap("MainMenu").UntilScene("MENU");
  AwaitMenu(alice).Tap("WaysToPlay/PlayOnline").UntilText("800").UntilText("618");
  EXPECT_THAT(alice.Texts(), testing::IsSupersetOf({"alice", "bob", "#1", "#2"}));
  // The own row under the board.
  EXPECT_EQ(alice.TextOf("WeeklyBoard/Own/Rank"), "#1");
  EXPECT_EQ(alice.TextOf("WeeklyBoard/Own/score"), "800");

  // The countdown reads the game's UTC clock, which runs on while it is read.
  const auto before = *DateTime::Parse(alice.Ask("clock").AsString());
  const std::string shown =
      fmt::format("{} {}:{}:{}", alice.TextOf("Countdown/Days"), alice.TextOf("Countdown/Hours"),
                  alice.TextOf("Countdown/Minutes"), alice.TextOf("Countdown/Seconds"));
  const auto after = *DateTime::Parse(alice.Ask("clock").AsString());
  std::vector<std::string> possible;
  for (DateTime at = before - TimeSpan::FromSeconds(2); at <= after; at = at + TimeSpan::FromSeconds(1)) {
    const WeeklyCountdown left = WeeklyCountdown::Until(at);
    possible.push_back(
        fmt::format("{} {:02}:{:02}:{:02}", left.days, left.hours, left.minutes, left.seconds));
  }
  EXPECT_THAT(possible, testing::Contains(shown));
  Shoot(alice, "weekly_board");

  // Past Monday 00:00 UTC, by the server's date and the players'.
  const DateTime now = Now();
  const WeeklyCountdown left = WeeklyCountdown::Until(now);
  Skip(TimeSpan::FromSeconds(((left.days * 24.0 + left.hours) * 60 + left.minutes) * 60 + left.seconds + 30));
  const int gold = GoldOf(alice);
  alice.Restart().Until("tappable WeeklyPrize/Window/Body/Claim").UntilText("150");
  Shoot(alice, "weekly_prize");
  alice.Tap("WeeklyPrize/Window/Body/Claim").Await("the popup to close", [&] {
    return !alice.IsActive("WeeklyPrize");
  });
  alice.Await("the prize", [&] { return GoldOf(alice) == gold + 150; });
  alice.Restart().UntilLog("Response Success").Wait(2);
  EXPECT_FALSE(alice.IsActive("WeeklyPrize"));
  EXPECT_EQ(GoldOf(alice), gold + 150);

  alice.Tap("Rail/Leaderboard").Await("an empty week", [&] {
    return alice.IsActive("ThisWeek/Board/Rows/Empty");
  });
  Shoot(alice, "empty_week");
  alice.Tap("LastWeekTab").UntilText("alice").UntilText("bob").UntilText("150").UntilText("100");
  Shoot(alice, "last_week");
}

TEST_F(Boards, TheRankedScreenShowsPlacementThenTheLeagueAndTheClosestPlayers) {
  Player& carol = Arrive("carol");
  carol.Tap("Rail/Ranked").UntilText("0/3");
  Shoot(carol, "ranked_unplaced");

  // Names in Korean and Thai.
  Rename(Arrive("minjun", {{"Gold", 35}, {"RankPoint", 2400}, {"PlayerPlacementDone", 1}}), "민준");
  Rename(Arrive("somchai", {{"Gold", 35}, {"RankPoint", 1900}, {"PlayerPlacementDone", 1}}), "สมชาย");
  // Placed since, by a save newer than the server's.
  carol.SetPref("RankPoint", 2100).SetPref("PlayerPlacementDone", 1).SetPref("LocalKayitVersiyon", 20);
  AwaitMenu(carol.Restart()).Tap("Rail/Ranked").UntilText("2100");
  EXPECT_EQ(carol.TextOf("Current/Range"), "2000-2499");
  EXPECT_EQ(carol.TextOf("Next/Range"), "2500-2999");
  Shoot(carol, "ranked_profile");
  carol.Tap("StandingsTab").UntilText("민준").UntilText("2400").UntilText("สมชาย").UntilText("1900");
  carol.Await("her own score on the server", [&] { return carol.Sees("2100"); });
  Shoot(carol, "ranked_league");
  carol.Tap("StatisticsTab").Await("the statistics", [&] { return carol.IsActive("Statistics/Rate"); });
  Shoot(carol, "ranked_statistics");
}

}  // namespace
}  // namespace Korvan
