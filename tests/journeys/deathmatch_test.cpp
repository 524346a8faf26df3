/*
 * Plays whole team matches between separate clients, from the search for a match through shooting
 * and respawns to the table of results. Search takes a player from the menu into a room, Together
 * runs one step on several players in parallel, and the server's skip-rooms command cuts the rest
 * of a match short. Teams are dealt by the game, so the tests ask for a player's team and derive
 * home base and scores from it.
 */
#include <future>

#include "game/multiplayer/deathmatch/controller.h"
#include "game/multiplayer/deathmatch/scoreboard.h"
#include "journeys/harness/journey.h"

namespace Korvan {
namespace {

using DeathMatch::kBlue;
using DeathMatch::kRed;
using Players = std::vector<Player*>;
using testing::UnorderedElementsAre;

// Slow enough for six starved processes to fight it out within a match; the rest of the match is skipped.
constexpr double kSpeed = 3;

// Each step is the same for all, and they take it at the same time.
void Together(const Players& players, const std::function<void(Player&)>& step) {
  // One thread for each player. None outlives this call, so a step may capture by reference, and
  // get passes on an exception thrown in a step.
  std::vector<std::future<void>> steps;
  for (Player* player : players) steps.push_back(std::async(std::launch::async, step, std::ref(*player)));
  for (auto& taken : steps) taken.get();
}

class TeamDeathMatch : public Journey {
 protected:
  TeamDeathMatch() { GoOnline(kSpeed); }

  Player& Arrive(const std::string& name, const std::string& relay = {}) {
    PlayerSetup setup{.seed = ++seed};
    if (!relay.empty()) setup.environment["KORVAN_RELAY"] = relay;
    return Join(name, setup);
  }
  // Past the gifts, whose popups would otherwise come with a later load of the player's data and take a tap.
  static void AwaitMenu(Player& player) {
    player.UntilLog("User Saved To Server").Until("tappable PLAY ONLINE").PastTheGifts();
  }
  static Player& Search(Player& player) {
    AwaitMenu(player);
    return FindMatch(player);
  }
  static Player& FindMatch(Player& player) { return AwaitRoom(player.Tap("PLAY ONLINE").Tap("FIND MATCH")); }
  static Player& AwaitRoom(Player& player) {
    // The actor number is above 0 once the player is in a room; the first to enter has 1.
    player.Await("a room", [&] { return player.Ask("room")["actor"].AsInt() > 0; });
    return player;
  }

  static DeathMatchPlayerInfoDict Records(Player& player) {
    return player.Get<DeathMatchPlayerInfoDict>("/DeathMatch", "DeathMatchController", "playerDatas");
  }
  static int TeamOf(Player& player) {
    // Records are kept by actor number, so the player's own is found by name. Without one the
    // answer is kNoTeam.
    for (const auto& [actor, record] : Records(player)) {
      if (record.username == player.Name()) return record.teamId;
    }
    return DeathMatch::kNoTeam;
  }
  // Red lives at negative z and blue at positive, so the sign is turned for red: at z = -33 red
  // gets 33 > 31 and is at home, while in mid-field both sides stay below.
  static bool IsAtHome(Player& player) { return player.Place().z * (TeamOf(player) == kRed ? -1 : 1) > 31; }
  static void LeaveBase(Player& player) {
    player.Do(TeamOf(player) == kRed ? "run-to South/Base/Gate" : "run-to North/Base/Gate");
    player.Do("run-to Junction 5");
  }

  // "bob 0/1", red's rows first.
  static std::vector<std::string> Results(Player& player) {
    // The button comes with the results, so waiting for it keeps the rows from being read too
    // early. Rows without a player are inactive and skipped.
    player.Until("tappable MAIN MENU");
    std::vector<std::string> rows;
    for (const char* side : {"Red", "Blue"}) {
      for (int number = 1; number <= 3; ++number) {
        const std::string row = fmt::format("Right/Table/{}/Rows/Row {}", side, number);
        if (!player.IsActive(row)) continue;
        const auto info =
            player.Get<DMScoreboardPlayerInfo>(row, "DeathMatchScoreboardPlayerInfo", "playerInfo");
        rows.push_back(fmt::format("{} {}/{}", info.nickname, info.killCount, info.deathCount));
      }
    }
    return rows;
  }

  int seed = 0;
};

TEST_F(TeamDeathMatch, TwoPlayFromTheSearchToTheRewardAndAThirdJoinsLate) {
  Player& alice = Arrive("alice");
  Player& bob = Arrive("bob");
  Player& carol = Arrive("carol");
  AwaitMenu(alice);
  EXPECT_THAT(alice.Texts(), testing::Contains("350"));
  FindMatch(alice).UntilText("LOOKING FOR PLAYERS");
  AwaitMenu(bob);
  FindMatch(bob);
  // The master counts from the moment it sees the second player; the other loads three seconds after its
  // word.
  EXPECT_NEAR(alice.LoggedAt("Starting Game") - alice.LoggedAt("bob entered rooom"), 5, 0.1);
  EXPECT_NEAR(bob.LoggedAt("Starting Game") - bob.LoggedAt("Oyunun başlama isteyini aldım"), 3, 0.1);

  // GO soon gives way to the clock, so both have to watch for it at once; one after the other, the
  // second could miss it.
  Together({&alice, &bob}, [](Player& player) {
    player.UntilLog("All Players Listen Start Game Event");
    player.Await("GO", [&] { return player.TextOf("Countdown/Number") == "GO"; }).UntilText("02:59");
    EXPECT_TRUE(IsAtHome(player));
    LeaveBase(player);
  });
  EXPECT_EQ(TeamOf(alice) + TeamOf(bob), kRed + kBlue);
  EXPECT_EQ(alice.Get("@bob", "Outline", "color"), "#CF2E28FF");

  // Runs beside the wait for bob's death message. Until get is called below, alice is left to this
  // thread and only bob is asked.
  auto shooting = std::async(std::launch::async, [&] { alice.Do("shoot @bob"); });
  bob.UntilText("KILLED BY");
  const double died = bob.LoggedAt("Player[bob] poperties update kill: 0 death: 1");
  const bool red = TeamOf(bob) == kRed;
  bob.Await("a respawn", [&] { return bob.Place().z * (red ? -1 : 1) > 31; });
  // Seen a poll late at most.
  EXPECT_NEAR(bob.GameSeconds() - died, 3.2, 0.3);
  bob.Until("gone KILLED BY");
  shooting.get();
  EXPECT_EQ(bob.TextOf("Killer/Words/Name"), "alice");

  // At equal sizes a newcomer is red.
  alice.Await("half a minute of play", [&] { return alice.TextOf("Score/Clock") <= "02:30"; });
  Search(carol).UntilLog("NewPlayerTeamInfo event data").Until("characters 3");
  EXPECT_EQ(TeamOf(carol), kRed);
  EXPECT_EQ(carol.Get<float>("/DeathMatch", "DeathMatchController", "endGameTimerValue"),
            alice.Get<float>("/DeathMatch", "DeathMatchController", "endGameTimerValue"));
  // Alice's clock is read first: carol's, read at least a second later, may then be equal or lower
  // but not higher.
  const std::string clock = alice.TextOf("Score/Clock");
  EXPECT_LE(carol.Wait(1).TextOf("Score/Clock"), clock);

  Player& mate = TeamOf(alice) == kRed ? alice : bob;
  EXPECT_EQ(carol.Get('@' + mate.Name(), "Outline", "color"), "#21CF28FF");
  const Json health = mate.Ask("health @" + mate.Name());
  // Bob came back to his base when he died, so if he is red, carol starts near him. Alice has left
  // hers, and carol has to go out to find her.
  if (&mate == &alice) LeaveBase(carol);
  carol.Await("its shot blocked", [&] {
    return carol.Do("aim-at @" + mate.Name()).Hold("MouseLeft", 0.1).Logged("Damage visual effect blocked") >
           0;
  });
  EXPECT_EQ(mate.Wait(1).Ask("health @" + mate.Name()), health);

  // 180 seconds are a whole match, so it ends however much was left.
  server.Ask("skip-rooms 180");
  EXPECT_THAT(Results(alice), UnorderedElementsAre("alice 1/0", "bob 0/1", "carol 0/0"));
  EXPECT_EQ(alice.TextOf("Score/Clock"), "00:00");
  alice.UntilText("YOU WIN").UntilLog("Exp miktarı başarıyla güncellendi xp: 800");
  EXPECT_EQ(alice.Pref("Cash"), 410);
  EXPECT_EQ(bob.UntilText("YOU LOSE").Logged("RESULT MANAGER"), 0);

  // The others still hold the room that bears her id.
  EXPECT_EQ(Search(alice.Tap("MAIN MENU").UntilScene("MENU")).Ask("room")["actor"], 1);
}

TEST_F(TeamDeathMatch, AGrenadeABatAndARocketKillAndTheLastEnergyEndsOnlinePlay) {
  // After a first visit to the menu, which notes the time from which energy is credited.
  Player& alice = Arrive("alice");
  AwaitMenu(alice);
  // The prefs are written in the Empty scene, and the menu reads them on the restart after.
  alice.setup.scene = "Empty";
  alice.Restart();
  alice.SetPref("CharacterInfos",
                R"({"characterRuntimeInfo": {"Character_Alex": {"characterRuntimeWeaponSlotList":
      {"Slot1": "RuntimeRocketLauncher_01", "Slot2": "RuntimeBat_01", "Slot3": "RuntimeGrenade_01"}}}})");
  // One unit of energy, the price of one online game, so this match uses up the last.
  alice.SetPref("CharacterEnergyInfo",
                R"({"Character_Alex": {"energyAmount": 1, "energyRemainingTime": 300.0}})");
  alice.setup.scene = "MENU";
  alice.Restart()
      .UntilText("1/5")
      .UntilLog("Login Successful")
      .Tap("PLAY ONLINE")
      .Until("tappable FIND MATCH");
  EXPECT_EQ(alice.TextOf("Find/EnergyCost/Amount"), "1");
  EXPECT_EQ(alice.TextOf("Create/EnergyCost/Amount"), "1");
  AwaitRoom(alice.Tap("FIND MATCH"));
  Player& bob = Search(Arrive("bob"));
  Together({&alice, &bob}, [](Player& player) { player.UntilText("02:").Until("characters 2"); });

  const struct {
    const char *key, *item;
    float distance;
  } weapons[] = {
      {"3", "RuntimeGrenade_01", 7}, {"2", "RuntimeBat_01", 1.2f}, {"1", "RuntimeRocketLauncher_01", 7}};
  for (const auto& [key, item, distance] : weapons) {
    const auto holdsIt = [&] { return alice.Ask("character")["item"] == item; };
    if (!holdsIt()) alice.Press(key).Await(item, holdsIt);
    bob.Do("visit 0 1 180");
    // Bob stands at z = 1, and alice faces him from 1 - 7 = -6, or from -0.2 with the bat. She
    // shoots once her own client shows him alive and in place, as it may still have him at his
    // base.
    alice.Do(fmt::format("visit 0 {} 0", 1 - distance)).Await("her target", [&] {
      return alice.Ask("health @bob").AsDouble() > 0 &&
             std::abs(alice.Get<Vec3>("@bob", "Object", "position").z) < 2;
    });
    alice.Do("shoot @bob");
    // At z = 1 bob is not at home, so this ends only after he has died and come back.
    bob.Await("a respawn", [&] { return IsAtHome(bob); });
  }
  server.Ask("skip-rooms 180");
  EXPECT_THAT(Results(alice), UnorderedElementsAre("alice 3/0", "bob 0/3"));

  alice.Tap("MAIN MENU")
      .UntilScene("MENU")
      .Tap("PLAY ONLINE")
      .Tap("FIND MATCH")
      .UntilText("NOT ENOUGH ENERGY");
  for (const char* coop : {"FIND ROOM", "CREATE ROOM"})
    alice.Tap("I CAN WAIT").Tap(coop).UntilText("NOT ENOUGH ENERGY");
  EXPECT_FALSE(alice.Sees("LOOKING FOR PLAYERS") || alice.Sees("CO-OP ROOMS"));
}

TEST_F(TeamDeathMatch, LosingTheRelayLeadsBackToAWorkingMenu) {
  const Players players{&Arrive("alice"), &Arrive("bob")};
  for (Player* player : players) Search(*player);
  for (Player* player : players) player->UntilText("02:");
  server.Kill();
  Together(players, [](Player& player) { player.UntilText("CONNECTION LOST").UntilScene("MENU"); });

  server.Start();
  Player& alice = *players[0];
  // Which of the two buttons can be tapped depends on how far the way back online has got, so each
  // poll tries both and lets a missing one pass.
  alice.Await("the online page", [&] {
    alice.Try("tap NoServer/Window/Body/Button");
    alice.Try("tap PLAY ONLINE");
    return alice.Sees("FIND MATCH");
  });
  alice.Tap("FIND MATCH");
  alice.Await("a new room", [&] { return alice.Ask("room")["actor"] == 1; });
}

TEST_F(TeamDeathMatch, AMatchThatEndsBehindThePauseCardLeavesTheResultsToTap) {
  const Players players{&Arrive("alice"), &Arrive("bob")};
  for (Player* player : players) Search(*player);
  Player &alice = *players[0], &bob = *players[1];
  alice.UntilText("02:").Tap("PauseButton").UntilText("The game goes on while this is open.");
  EXPECT_TRUE(alice.Sees("Full screen"));
  // And the other is asked whether to forfeit the energy.
  const std::string forfeit = "does not come back if you leave";
  // Bob taps LEAVE once and does not answer the question, so that the end of the match finds it
  // open.
  bob.UntilText("02:").Tap("PauseButton").Tap("LEAVE").UntilText(forfeit);

  server.Ask("skip-rooms 180");
  alice.Until("tappable MAIN MENU");
  EXPECT_FALSE(alice.Sees("The game goes on while this is open."));
  EXPECT_FALSE(alice.IsActive("PauseButton"));
  EXPECT_THAT(Results(alice), UnorderedElementsAre("alice 0/0", "bob 0/0"));
  EXPECT_FALSE(bob.Until("tappable MAIN MENU").Sees(forfeit));
  alice.Tap("MAIN MENU").UntilScene("MENU");
}

TEST_F(TeamDeathMatch, OneWhoLeavesMidMatchLeavesTheOtherAWordOfWhy) {
  const Players players{&Arrive("alice"), &Arrive("bob")};
  for (Player* player : players) Search(*player);
  Together(players, [](Player& player) { player.UntilText("02:"); });
  Player &alice = *players[0], &bob = *players[1];
  const std::string empty = TeamOf(bob) == kRed ? "Right/Table/Red/Empty" : "Right/Table/Blue/Empty";
  // The second LEAVE answers whether to forfeit the energy.
  bob.Tap("PauseButton").Tap("LEAVE").Tap("LEAVE").UntilScene("MENU");

  alice.UntilText("The other team has left the match.").Until("tappable MAIN MENU");
  EXPECT_TRUE(alice.Sees("DRAW"));
  EXPECT_TRUE(alice.IsActive(empty));
  EXPECT_TRUE(alice.Sees("No players in this team."));
  EXPECT_THAT(Results(alice), UnorderedElementsAre("alice 0/0"));
}

struct Trouble {
  const char* name;
  BadLink link;
  bool masterDies = false;
};
// GoogleTest finds this through the type's namespace and prints the name for a failing case
// instead of raw bytes.
void PrintTo(const Trouble& trouble, std::ostream* stream) { *stream << trouble.name; }

class SixPlayers : public TeamDeathMatch, public testing::WithParamInterface<Trouble> {};

TEST_P(SixPlayers, FinishWithEqualScoreboards) {
  const std::string line = AddProxy(GetParam().link).Address();
  Players players;
  for (const char* name : {"alice", "bob", "carol", "dave", "erin", "frank"})
    players.push_back(&Arrive(name, line));
  // However slowly they start, nobody comes late to the match.
  Together(players, AwaitMenu);
  // Going first makes players[0] the master; the others then search together.
  Search(*players[0]);
  Together({players.begin() + 1, players.end()}, Search);
  Together(players, [](Player& player) { player.UntilText("02:").Until("characters 6"); });

  Players shooters, victims;
  // players[0] is the first of its own team, so victims[0] is the master. The second volley leaves
  // out that index, and the count of three below keeps the indexes valid for both sides.
  for (Player* player : players)
    (TeamOf(*player) == TeamOf(*players[0]) ? victims : shooters).push_back(player);
  ASSERT_EQ(victims.size(), 3);
  // The master's team stands in a row and is shot at the same moment, so that its clients all count at once.
  const auto volley = [&](int first) {
    // The pairs stand at x = 0, 2 and 4, with 5 between shooter and victim. The volley starts from
    // pair first: 0 plays all three, 1 the last two.
    for (int i = first; i < 3; ++i) {
      shooters[i]->Do(fmt::format("visit {} -4 0", i * 2));
      victims[i]->Do(fmt::format("visit {} 1 180", i * 2));
    }
    Together({shooters.begin() + first, shooters.end()}, [&](Player& shooter) {
      // The shooter's position in its list picks the victim, so each pair has a thread to itself.
      Player& victim = *victims[std::ranges::find(shooters, &shooter) - shooters.begin()];
      const std::string target = '@' + victim.Name();
      shooter.Await("its target", [&] {
        return shooter.Ask("health " + target).AsDouble() > 0 && std::abs(shooter.PlaceOf(target).z) < 2;
      });
      shooter.Do("shoot " + target);
      victim.Await("a respawn", [&] { return IsAtHome(victim); });
    });
  };
  volley(0);
  if (GetParam().masterDies) {
    players[0]->Kill();
    // Taken off the list so that later steps do not wait on a dead client. victims[0] still points
    // to him and is asked below whether he runs.
    players.erase(players.begin());
    Together(players, [](Player& player) { player.Until("characters 5"); });
  }
  volley(1);

  const char* score = TeamOf(*shooters[0]) == kRed ? "Score/Red/Points" : "Score/Blue/Points";
  Together(players, [&](Player& player) {
    // Three kills in the first volley and two in the second. Every client must have counted them
    // all before the time is skipped, or the tables could differ.
    player.Await("all five kills", [&] {
      int kills = 0;
      for (const auto& [actor, record] : Records(player)) kills += record.killCount;
      return kills == 5 && player.TextOf(score) == "5";
    });
  });
  server.Ask("skip-rooms 180");

  std::vector<std::string> expected;
  // Pair 0 fought once and the others twice: 1/0 against 0/1, then 2/0 against 0/2. A killed
  // master has no row.
  for (std::size_t i = 0; i < 3; ++i) {
    expected.push_back(fmt::format("{} {}/0", shooters[i]->Name(), i == 0 ? 1 : 2));
    if (victims[i]->Running()) expected.push_back(fmt::format("{} 0/{}", victims[i]->Name(), i == 0 ? 1 : 2));
  }
  const auto rows = Results(*players[0]);
  EXPECT_THAT(rows, testing::UnorderedElementsAreArray(expected));
  // The check above ignores the order; this one demands the same rows in the same order on each
  // client.
  for (Player* player : players) EXPECT_EQ(Results(*player), rows) << player->Name();
}

INSTANTIATE_TEST_SUITE_P(DeathMatch, SixPlayers,
                         testing::Values(Trouble{"GoodLine"},
                                         Trouble{"BadLine", {.delay = 0.15, .loss = 0.05}},
                                         Trouble{"MasterKilled", {}, true}));

}  // namespace
}  // namespace Korvan
