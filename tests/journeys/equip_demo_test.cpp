/*
 * Taps the demo's slots and Fire, and compares the item in hand and the list's rows with what each
 * tap should have changed. Rows appear as items come into hand.
 */
#include "journeys/harness/journey.h"

namespace Korvan {
namespace {

using EquipDemo = Journey;

TEST_F(EquipDemo, ItsButtonsEquipTheItemsAndItsListCountsTheirRounds) {
  Player& alice = Join("alice", {.scene = "Equip Demo"});
  alice.Until("tappable Slot4").UntilText("RuntimeGrenade_01");
  EXPECT_EQ(alice.TextOf("Row1/Name"), "RuntimeAssaultRifle_01");
  EXPECT_EQ(alice.TextOf("Row1/Amount"), "120");
  EXPECT_EQ(alice.TextOf("Row2/Amount"), "24");
  EXPECT_EQ(alice.TextOf("Row3/Amount"), "5");
  EXPECT_FALSE(alice.IsActive("Row4")) << "nothing else has been in hand";
  EXPECT_TRUE(alice.IsActive("Slot4/Picture"));

  alice.Tap("Slot3").Wait(0.5);
  EXPECT_EQ(alice.Ask("character")["item"], "RuntimeShotgun_01");
  alice.Tap("Fire").Wait(0.5);
  // One shot takes the shotgun's 24 to 23, and the rifle's row must not move with it.
  EXPECT_EQ(alice.TextOf("Row2/Amount"), "23") << "loaded and spare together";
  EXPECT_EQ(alice.TextOf("Row1/Amount"), "120");

  // Not while the shot lasts.
  alice.Wait(1.5).Tap("Slot1").Wait(0.5);
  EXPECT_EQ(alice.Ask("character")["item"], "Body") << "the fists";
  // The fourth row, absent at the start, comes with the first use of the fists, which have no
  // rounds.
  EXPECT_EQ(alice.TextOf("Row4/Name"), "Body");
  EXPECT_EQ(alice.TextOf("Row4/Amount"), "0");
  alice.Tap("Slot2").Wait(0.5);
  EXPECT_EQ(alice.Ask("character")["item"], "RuntimeAssaultRifle_01");
}

}  // namespace
}  // namespace Korvan
