/*
 * Follows a character's energy through starts, leaving, medicine, food and time away. A test
 * either writes the energy record into the preferences before the menu opens, or spends energy by
 * starting matches and restarting the game. The results are read where a player sees them, as a
 * count out of five, and the refill timer is read from its component.
 */
#include "journeys/harness/journey.h"

namespace Korvan {
namespace {

class Energy : public Journey {
 protected:
  // Callers restart right after it, so it first waits for the log line of the start and a moment
  // more.
  static void StartAMatch(Player& player) { player.Tap("PLAY").UntilLog("is character mine?").Wait(0.1); }
  // The seconds left until the next energy comes back.
  static float Refill(Player& player) {
    return player.Get<float>("/Energy", "CharacterEnergyTimer", "characterEnergyFillingTime");
  }

  // Done with the tutorials, at the career's levels, with Alex's energy record.
  Player& JoinGraduate(const std::string& energy) {
    Player& alice = Join("alice", {.scene = "Drive"});
    alice.SetPref("TutorialCompleted", 1)
        .SetPref("TutorialLevelIndex", 7)
        .SetPref("CharacterEnergyInfo", energy);
    // No time away is credited from a date that is yet to come.
    alice.SetPref("LastDay", "01/01/2200 00:00:00");
    alice.setup.scene = "MENU";
    return alice.Restart().Tap("CAREER").Until("tappable Secure/Items/Level 1");
  }
  static Player& PauseTheLevel(Player& player) {
    return player.UntilScene("Vuzad")
        .Until("tappable PauseButton")
        .Tap("PauseButton")
        .Until("tappable LEAVE");
  }
};

// A part of the question's text, enough to tell whether it is on the screen.
constexpr const char* kForfeit = "does not come back if you leave";

TEST_F(Energy, APaidStartShowsItsCostAndLeavingItAsksFirst) {
  Player& alice = JoinGraduate(R"({"Character_Alex": {"energyAmount": 5}})");
  EXPECT_EQ(alice.TextOf("Secure/Items/Level 1/EnergyCost/Amount"), "1");
  EXPECT_TRUE(alice.IsActive("Secure/Items/Level 1/EnergyCost/Energy"));
  EXPECT_FALSE(alice.IsActive("Secure/Items/Level 2/EnergyCost")) << "a locked level";

  PauseTheLevel(alice.Tap("Secure/Items/Level 1")).Tap("LEAVE").UntilText(kForfeit);
  alice.ExpectCleanTexts();
  // RESUME being tappable means the pause card is on top again, ready for the next LEAVE.
  alice.Tap("STAY").Until("gone " + std::string(kForfeit)).Until("tappable RESUME");
  EXPECT_EQ(alice.Ask("scene"), "Vuzad");
  // The second LEAVE is the question's.
  alice.Tap("LEAVE").Tap("LEAVE").UntilScene("MENU").UntilText("4/5");
}

TEST_F(Energy, WhileMedicineWorksAStartIsFreeAndLeavesWithoutAQuestion) {
  Player& alice = JoinGraduate(R"({"Character_Alex": {"energyAmount": 5, "energyUnlimitedTime": 600.0}})");
  EXPECT_EQ(alice.TextOf("Secure/Items/Level 1/EnergyCost/Amount"), "0");
  EXPECT_TRUE(alice.IsActive("Secure/Items/Level 1/EnergyCost/Medicine"));

  // Unanswered, a question would keep her in the level.
  PauseTheLevel(alice.Tap("Secure/Items/Level 1")).Tap("LEAVE").UntilScene("MENU").UntilText("5/5");
}

TEST_F(Energy, FiveStartsEmptyItAndTheSixthOffersSupplies) {
  Player& alice = Join("alice", {.scene = "EnergyGate"}).SetPref("CharacterFood", 1);
  // The count is read before each start, from 5/5 down to 1/5, so a start that took nothing or
  // took two would stop the loop.
  for (int left = 5; left > 0; --left) {
    StartAMatch(alice.UntilText(fmt::format("{}/5", left)));
    alice.Restart();
  }
  alice.UntilText("0/5").Tap("PLAY").UntilText("NOT ENOUGH ENERGY");
  alice.ExpectCleanTexts();

  alice.Tap("FOOD").UntilText("Gives 5 energy").Tap("USE").UntilText("5/5");
  EXPECT_EQ(alice.Pref("CharacterFood"), 0);
  StartAMatch(alice);
}

TEST_F(Energy, ComesBackWhileTheGameIsClosed) {
  Player& alice = Join("alice", {.scene = "EnergyGate"});
  for (int starts = 0; starts < 3; ++starts) {
    StartAMatch(alice);
    alice.Restart();
  }
  // Three starts leave 2 of 5, and the wait leaves 100 s on the timer.
  alice.UntilText("2/5").Wait(Refill(alice) - 100).Quit();

  // One energy takes 300 s. Of the 650 s, the first 100 bring 3/5 and the next 300 bring 4/5; the
  // other 250 leave 50 on the timer.
  Skip(TimeSpan::FromSeconds(650));
  alice.setup.scene = "MENU";
  alice.Start().UntilText("4/5");
  // The moment of leaving is stored in whole seconds, and the menu takes some to open.
  EXPECT_NEAR(Refill(alice), 50, 4);
}

}  // namespace
}  // namespace Korvan
