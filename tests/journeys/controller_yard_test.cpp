/*
 * Plays one scene with keyboard and mouse first, then with the buttons on the screen, and asks the
 * running game for the targets' health and the character's weapon.
 */
#include "journeys/harness/journey.h"

namespace Korvan {
namespace {

using ControllerYard = Journey;

TEST_F(ControllerYard, IsPlayedByKeyboardAndMouseAndOnTheScreen) {
  Player& alice = Join("alice", {.scene = "Controller Yard"});
  alice.Wait(0.1).Do("walk-to /Rifle").Wait(0.5).Do("aim-at Target 1").Hold("MouseLeft", 0.9);
  EXPECT_EQ(alice.Ask("health Target 1"), 0);

  alice.Do("run-to /Launcher").Wait(0.5).Tap("Aim").Wait(0.5).Do("aim-at Target 2").Tap("Fire").Wait(1);
  EXPECT_EQ(alice.Ask("health Target 2"), 0);
  EXPECT_EQ(alice.Ask("health Target 3"), 0) << "in the blast";
  EXPECT_EQ(alice.Ask("health Target 4"), 100);

  // Key 1 changes back from the launcher to the rifle, which the reload fills to 30.
  alice.Press("1").Wait(0.5).Tap("Reload").Wait(2);
  EXPECT_EQ(alice.Ask("character")["item"], "RuntimeAssaultRifle_01");
  EXPECT_EQ(alice.Ask("character")["loaded"], 30);
}

}  // namespace
}  // namespace Korvan
