#include "journeys/harness/journey.h"

namespace Korvan {
namespace {

// Parts that no screen of the game reaches yet, played from their scenes in tests/content/.
using UnreachedParts = Journey;

TEST_F(UnreachedParts, ACarIsMarkedChosenAndSavedBehindTheWaitingOverlay) {
  Player& alice = Join("alice", {.scene = "Car Select"});
  // The overlay shows a frame after the list, and covers it for a second.
  const auto overlay = [&](bool shown) {
    alice.Await(shown ? "the overlay" : "no overlay",
                [&] { return alice.IsActive("Garage/Waiting") == shown; });
  };
  alice.Tap("GARAGE");
  overlay(true);
  overlay(false);
  EXPECT_FALSE(alice.IsActive("Buttons/StartButton"));
  EXPECT_FALSE(alice.IsActive("Cars/Window/SelectCar"));

  alice.Tap("Cars/Window/List/Sedan").Until("tappable Cars/Window/SelectCar");
  EXPECT_TRUE(alice.IsActive("Sedan/Chosen"));
  alice.Tap("Cars/Window/List/Pickup").UntilLog("Pickup aracı seçildi.");
  EXPECT_FALSE(alice.IsActive("Sedan/Chosen")) << "one car is marked at a time";
  EXPECT_TRUE(alice.IsActive("Pickup/Chosen"));

  // A save number that has never been raised is missing.
  const auto saveNumber = [&] {
    const Json stored = alice.Ask("pref LocalKayitVersiyon");
    return stored.IsNull() ? 0 : FromJson<int>(stored);
  };
  const int before = saveNumber();
  alice.Tap("Cars/Window/SelectCar");
  overlay(true);
  overlay(false);
  EXPECT_GT(saveNumber(), before);
  EXPECT_FALSE(alice.IsActive("Garage/Cars"));
  EXPECT_TRUE(alice.IsActive("Buttons/StartButton"));
}

TEST_F(UnreachedParts, AGroundWeaponIsEquippedByItsButtonOnlyFromBesideIt) {
  Player& alice = Join("alice", {.scene = "Ground Items"});
  alice.Tap("Buttons/Equip").Wait(0.5);
  EXPECT_TRUE(alice.IsActive("Rifle/Body")) << "too far away";

  alice.Do("walk-to Rifle 0.5").UntilLog("Item kontrolü gerçekleştiriliyor...");
  alice.Tap("Buttons/Equip").UntilLog("Item envarterde yok.Item alınıyor...");
  alice.Await("the rifle taken", [&] { return !alice.IsActive("Rifle/Body"); });
  EXPECT_EQ(alice.Ask("character")["item"], "RuntimeAssaultRifle_01");
  EXPECT_FALSE(alice.IsActive("Buttons/Equip"));
  EXPECT_FALSE(alice.IsActive("Buttons/Change"));

  alice.Tap("Buttons/Demo").UntilLog("PickUpItem Demo!").UntilLog("AddItem Demo!");
  alice.Await("the grenade in hand", [&] { return alice.Ask("character")["item"] == "RuntimeGrenade_01"; });
}

}  // namespace
}  // namespace Korvan
