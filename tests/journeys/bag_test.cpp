#include "journeys/harness/journey.h"

namespace Korvan {
namespace {

class Bag : public Journey {
 protected:
  // Done with the tutorials, with Alex at 2 of 5 and the supplies given.
  Player& JoinWith(int food, int adrenaline, const std::vector<std::string>& options = {}) {
    Player& alice = Join("alice", {.scene = "Drive", .options = options});
    alice.SetPref("TutorialCompleted", 1)
        .SetPref("TutorialLevelIndex", 7)
        .SetPref("CharacterFood", food)
        .SetPref("CharacterAdrenaline", adrenaline)
        .SetPref("CharacterEnergyInfo",
                 R"({"Character_Alex": {"energyAmount": 2, "energyRemainingTime": 300.0}})");
    // No time away is credited from a date that is yet to come.
    alice.SetPref("LastDay", "01/01/2200 00:00:00");
    alice.setup.scene = "MENU";
    return alice.Restart().UntilText("2/5");
  }
  static Player& OpenTheBag(Player& player) {
    return player.Tap("Rail/Inventory").Tap("OpenBag").Until("tappable Bag/Panel/Window/Header/Close");
  }
  // Back to the home screen, whose top bar shows the energy.
  static Player& LeaveTheBag(Player& player) {
    return player.Tap("Bag/Panel/Window/Header/Close")
        .Tap("Inventory/Page/Header/Back")
        .Until("tappable Rail/Inventory");
  }
  // The chosen supply, by the bag's USE and then the question's.
  static Player& UseTheFirst(Player& player) {
    return player.Tap("Cell1").Tap("Information/Use").UntilText("Use one?").Tap("Confirmation/Confirm");
  }
};

TEST_F(Bag, FoodFillsAlexUpAndAdrenalineTakesHimBeyond) {
  Player& alice = OpenTheBag(JoinWith(1, 1));
  EXPECT_EQ(alice.TextOf("Cell1/Amount"), "1");
  EXPECT_TRUE(alice.IsActive("Cell1/Food"));
  EXPECT_TRUE(alice.IsActive("Cell2/Adrenaline"));
  alice.Tap("Cell1").UntilText("Gives 5 energy, up to the maximum.");
  alice.Tap("Information/Use").UntilText("Use one?");
  alice.ExpectCleanTexts();
  alice.Tap("Confirmation/Confirm").UntilText("Tap a supply to choose it.");
  EXPECT_EQ(alice.Pref("CharacterFood"), 0);
  EXPECT_TRUE(alice.IsActive("Cell1/Adrenaline")) << "adrenaline moves to the first cell";
  EXPECT_FALSE(alice.IsActive("Cell2/Adrenaline"));
  LeaveTheBag(alice).UntilText("5/5");
  EXPECT_FALSE(alice.IsActive("BagArrow"));

  UseTheFirst(OpenTheBag(alice)).UntilText("Tap a supply to choose it.");
  EXPECT_EQ(alice.Pref("CharacterAdrenaline"), 0);
  EXPECT_FALSE(alice.IsActive("Cell1/Adrenaline"));
  LeaveTheBag(alice).UntilText("20/5");
}

}  // namespace
}  // namespace Korvan
