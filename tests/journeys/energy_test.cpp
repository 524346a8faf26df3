#include "journeys/harness/journey.h"

namespace Korvan {
namespace {

class Energy : public Journey {
 protected:
  static void StartAMatch(Player& player) { player.Tap("PLAY").UntilLog("is character mine?").Wait(0.1); }
  static float Refill(Player& player) {
    return player.Get<float>("/Energy", "CharacterEnergyTimer", "characterEnergyFillingTime");
  }
};

TEST_F(Energy, FiveStartsEmptyItAndTheSixthOffersSupplies) {
  Player& alice = Join("alice", {.scene = "EnergyGate"}).SetPref("CharacterFood", 1);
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
  alice.UntilText("2/5").Wait(Refill(alice) - 100).Quit();

  Skip(TimeSpan::FromSeconds(650));
  alice.setup.scene = "MENU";
  alice.Start().UntilText("4/5");
  // The moment of leaving is stored in whole seconds, and the menu takes some to open.
  EXPECT_NEAR(Refill(alice), 50, 4);
}

}  // namespace
}  // namespace Korvan
