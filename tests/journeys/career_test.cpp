/*
 * Plays the career levels as a single player and compares the end screens with the stored
 * preferences. JoinGraduate enters by the list of levels, while JoinAt writes a save and begins
 * straight in a level's scene. Start taps the button that leads to a level, and Begin returns once
 * that level takes input, so a test can go on from whatever player either one returns.
 * CareerLevels reuses the same steps to win both series, five levels to a process.
 */
#include "journeys/harness/journey.h"

namespace Korvan {
namespace {

// The doubled braces come out of fmt::format as single ones: EnergyOf(1) gives {"Character_Alex":
// {"energyAmount": 1, "energyRemainingTime": 300}}.
std::string EnergyOf(int units) {
  return fmt::format(R"({{"Character_Alex": {{"energyAmount": {}, "energyRemainingTime": 300}}}})", units);
}

class Career : public Journey {
 protected:
  // A player who has just finished the tutorials, at the list of levels.
  Player& JoinGraduate() {
    Player& alice = Join("alice", {.scene = "Drive"});
    // The scene is only a setting for the next launch, so it takes effect with the Restart below.
    alice.SetPref("TutorialCompleted", 1).SetPref("TutorialLevelIndex", 7).setup.scene = "MENU";
    return alice.Restart().Tap("CAREER").UntilText("%6");
  }

  // Straight into a level, with no advert to be had.
  Player& JoinAt(const std::string& scene, int level, int energy,
                 const std::string& gun = "RuntimePistol_01") {
    Player& alice = Join("alice", {.scene = "Drive"}).SetPref("CurrentLevel", level);
    // No time away is credited from a date that is yet to come.
    alice.SetPref("CharacterEnergyInfo", EnergyOf(energy)).SetPref("LastDay", "01/01/2200 00:00:00");
    // This text does not pass through fmt::format, so its braces stand single; the last piece
    // closes all four that the first two open.
    alice.SetPref("CharacterInfos", R"({"characterRuntimeInfo": {"Character_Alex": )"
                                    R"({"characterRuntimeWeaponSlotList": {"Slot1": ")" +
                                        gun + R"("}}}})");
    alice.setup.scene = scene;
    return Begin(alice.Restart());
  }

  // Until the next level is on and its fade has gone.
  static Player& Begin(Player& player) {
    return player.UntilLog("is character mine?").UntilText(" THE AREA").Until("tappable PauseButton");
  }
  static Player& Start(Player& player, const std::string& button) {
    // The log is cleared once the loading screen is up, so that Begin waits for the new level's
    // line and is not met by the one from the level before.
    return Begin(player.Tap(button).Until("scene LoadingScreen").Do("clear-log"));
  }

  static std::string Shown(Player& player, const std::string& row) { return player.TextOf(row + "/Amount"); }
  static float AreaHealth(Player& player) { return player.Get<float>("Area", "Area", "areaHealth"); }
};

TEST_F(Career, TheFirstDefenceCostsOneEnergyAndPaysDoubleAfterAnAdvert) {
  GoOnline();
  Player& alice = JoinGraduate().UntilLog("GET_USER");
  EXPECT_FALSE(alice.Try("tap Secure/Items/Level 2").ok) << "locked";
  Start(alice, "Secure/Items/Level 1").Do("fight").UntilText("YOU WIN").Until("tappable WATCH").Wait(2);
  EXPECT_TRUE(alice.Sees("4/5"));
  EXPECT_TRUE(alice.IsActive("NextLevel/EnergyCost/Amount"));
  EXPECT_EQ(alice.TextOf("NextLevel/EnergyCost/Amount"), "1");
  EXPECT_EQ(Shown(alice, "Experience"), "618");
  EXPECT_EQ(Shown(alice, "Total"), "35");
  alice.ExpectCleanTexts();
  EXPECT_EQ(alice.UntilLog("Exp miktarı başarıyla güncellendi xp: 618").Pref("Xp"), 618);
  // Exactly one such line shows that the end of the level was handled once.
  EXPECT_EQ(alice.Logged("Level tamamlandı. Reklam kontrolü yapılıyor... sa1"), 1);

  alice.Tap("WATCH").Until("gone DOUBLE YOUR CASH");
  EXPECT_EQ(Shown(alice, "Total"), "70");
  // The advert turns the prize of 35 into 70, added to the 350 that a new player holds; the
  // experience stays at 618.
  EXPECT_EQ(alice.Pref("Cash"), 350 + 70);
  EXPECT_EQ(alice.Pref("Xp"), 618);

  alice.Tap("MAIN MENU")
      .UntilScene("MENU")
      .UntilText("618")
      .Tap("CAREER")
      .UntilText("%13")
      .Until("tappable Secure/Items/Level 2");
  EXPECT_FALSE(alice.Try("tap Capture/Items/Level 2").ok) << "the other series is where it was";
}

TEST_F(Career, ALostAreaIsRestoredByAnAdvertLostAgainAndSkipped) {
  Player& alice = JoinGraduate();
  // Nobody fights in this test, so the zombies bring the area down by themselves.
  Start(alice, "Secure/Items/Level 1").UntilText("UNDER ATTACK");
  EXPECT_EQ(AreaHealth(alice), 90);
  EXPECT_EQ(AreaHealth(alice.UntilText("YOU LOSE").Wait(4)), 0);
  alice.ExpectCleanTexts();

  alice.Tap("CONTINUE").UntilText("A local stand-in").Wait(1).Tap("SKIP").Wait(6);
  EXPECT_EQ(AreaHealth(alice), 0) << "an advert that was cut short";
  alice.Tap("CONTINUE").Until("gone YOU LOSE");
  EXPECT_EQ(AreaHealth(alice.Wait(3)), 100) << "the zombies have to come again";

  Start(alice.UntilText("YOU LOSE"), "SKIP LEVEL");
  // Skipping takes 15 of the 25 gold that a new player holds, and the 10 left decide the last
  // check of this test.
  EXPECT_EQ(alice.Pref("Gold"), 25 - 15);
  EXPECT_EQ(alice.Pref("SALevel"), 2);
  EXPECT_EQ(alice.Get("Loader", "LevelLoader", "targetLevel"), "sa2");
  EXPECT_FALSE(alice.UntilText("YOU LOSE").Wait(4).Try("tap SKIP LEVEL").ok) << "ten gold are too few";
}

TEST_F(Career, ACaptureGoesOnAfterDeathAndLeadsToTheNext) {
  Player& alice = JoinGraduate();
  Start(alice, "Capture/Items/Level 1").Do("travel-to Zombie 2").UntilText("YOU LOSE");
  alice.Tap("CONTINUE").Until("gone YOU LOSE").Do("fight").UntilText("YOU WIN");
  EXPECT_EQ(alice.Pref("Cash"), 350 + 35);
  EXPECT_EQ(alice.Pref<std::string>("CurrentCharacter"), "Character_Alex");
  EXPECT_EQ(alice.Pref("AALevel"), 2);
  // Each capture level has a scene of its own, whereas the defence levels share one and are told
  // apart by targetLevel.
  EXPECT_EQ(Start(alice, "NextLevel").Ask("scene"), "Capture Area - 2");
}

TEST_F(Career, WithoutEnergyTheEndScreenOffersSuppliesAndTakesNothing) {
  Player& alice = JoinAt("Vuzad", 13, /*energy=*/1).SetPref("CharacterFood", 1).UntilText("YOU LOSE");
  for (const char* button : {"TryAgain", "Skip"}) {
    const std::string cost = fmt::format("{}/EnergyCost/Amount", button);
    EXPECT_TRUE(alice.IsActive(cost));
    EXPECT_EQ(alice.TextOf(cost), "1");
  }
  // With 15 gold the skip itself could be paid, so only the missing energy holds it back, and the
  // balance must stay whole when the offer is declined.
  alice.SetPref("Gold", 15).Tap("SKIP LEVEL").Tap("I CAN WAIT");
  EXPECT_EQ(alice.Pref("Gold"), 15);
  alice.Tap("TRY AGAIN").Tap("FOOD").Tap("USE");
  EXPECT_EQ(Start(alice, "TRY AGAIN").Get("Loader", "LevelLoader", "targetLevel"), "sa13");
}

// A series, five levels to a process. The base pistol will do for the first five, and the rest get a good
// gun.
struct Stretch {
  // The prefix of targetLevel: "sa" for the defence levels, "ca" for the captures.
  std::string series;
  int first;
};

// GoogleTest names each instance by this text, as in "sa6" for Stretch{"sa", 6}, so it must be
// unique and hold nothing but letters, digits and underscores.
void PrintTo(const Stretch& stretch, std::ostream* stream) { *stream << stretch.series << stretch.first; }

class CareerLevels : public Career, public testing::WithParamInterface<Stretch> {};

INSTANTIATE_TEST_SUITE_P(, CareerLevels,
                         testing::Values(Stretch{"sa", 1}, Stretch{"sa", 6}, Stretch{"sa", 11},
                                         Stretch{"ca", 1}, Stretch{"ca", 6}, Stretch{"ca", 11}),
                         testing::PrintToStringParamName());

TEST_P(CareerLevels, ZombiesCanReachTheirTargetAndTheLevelCanBeWon) {
  const auto& [series, first] = GetParam();
  const bool defends = series == "sa";
  // Six units of energy cover five levels at one each, and the sixth start that the last stretch
  // makes.
  Player& alice = JoinAt(defends ? "Vuzad" : fmt::format("Capture Area - {}", first), first, /*energy=*/6,
                         first == 1 ? "RuntimePistol_01" : "RuntimeHybrid_02");
  for (int level = first; level < first + 5; ++level) {
    SCOPED_TRACE(level);
    // JoinAt has already begun the first level of the stretch.
    if (level > first) Start(alice, "NextLevel");
    ASSERT_EQ(alice.Get("Loader", "LevelLoader", "targetLevel"), series + std::to_string(level));
    // The beacon is solid, and a blow reaches 1.1 m beyond its side.
    EXPECT_LT(FromJson<float>(alice.Ask(defends ? "reach Spawn Area" : "reach Zombie Camp/Start")), 1.9f);
    // A failed win ends the test here, since the next round needs the button on the winner's
    // screen.
    ASSERT_TRUE(alice.Do("fight").Wait(1).Sees("YOU WIN"));
    EXPECT_EQ(alice.Pref(defends ? "SALevel" : "AALevel"), level + 1);
  }
  // Only the stretch that ends with level 15 goes on: there is no level 16 to move to, so the next
  // start plays 15 again.
  if (first < 11) return;
  EXPECT_EQ(alice.TextOf("NextNumber"), "15");
  EXPECT_EQ(Start(alice, "NextLevel").Get("Loader", "LevelLoader", "targetLevel"), series + "15");
}

}  // namespace
}  // namespace Korvan
