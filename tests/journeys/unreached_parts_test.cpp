/*
 * Drives three features from their own test scenes: choosing a car, picking up a weapon, and
 * scattering supplies. Taps and walks set them off, and the outcome is read from active objects,
 * component fields and log lines. Where nothing should happen, the test waits a moment and then
 * looks, as there is no event to wait for. The room test repeats the scattering with two players,
 * where the master's placement must reach the other.
 */
#include <set>

#include "journeys/harness/journey.h"

namespace Korvan {
namespace {

// Parts that no screen of the game reaches yet, played from their scenes in tests/content/.
using UnreachedParts = Journey;

TEST_F(UnreachedParts, ACarIsMarkedChosenAndSavedBehindTheWaitingOverlay) {
  Player& alice = Join("alice", {.scene = "Car Select"});
  // The overlay shows a frame after the list, and covers it for a second.
  const auto overlay = [&](bool shown) {
    // Used in pairs, shown and then hidden. Waiting just for it to be hidden would succeed at
    // once, in the frame before it appears.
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
    // Reading a missing number as 0 lets the very first save count as a rise.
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
  // Tapped from the starting place, out of reach; the rifle's body must still be there after the
  // wait.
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

// A button scatters three ammunition and three health pickups over free points, once; a taken one comes back
// after its respawner's wait, on a point that none of the others holds.
TEST_F(UnreachedParts, SuppliesAreScatteredOnceAndATakenOneComesBackOnAFreePoint) {
  Player& alice = Join("alice", {.scene = "Ground Items"});
  const std::vector<std::string> ammoBoxes{"Light 1", "Light 2", "Heavy 1", "Heavy 2"},
      healthPacks{"Health 1", "Health 2", "Health 3"};
  const auto shown = [&](const std::vector<std::string>& names) {
    std::vector<std::string> out;
    for (const std::string& name : names) {
      // Keeps the order of the names given, so two results can be compared directly: equal lists
      // mean the same boxes.
      if (alice.IsActive("Supplies/" + name)) out.push_back(name);
    }
    return out;
  };
  std::vector<Vec3> places;
  for (int number = 1; number <= 8; ++number)
    places.push_back(alice.PlaceOf(fmt::format("Place {}", number)));
  const auto placeOf = [&](const std::string& name) {
    const Vec3 at = alice.PlaceOf("Supplies/" + name);
    const auto found =
        std::ranges::find_if(places, [&](Vec3 place) { return glm::distance(at, place) < 0.01f; });
    // Gives the index of the point within 1 cm, 0 to 7, or -1 when the object stands on none of
    // them.
    return found == places.end() ? -1 : static_cast<int>(found - places.begin());
  };
  EXPECT_TRUE(shown(ammoBoxes).empty());

  alice.Tap("Buttons/Spawn").Wait(0.5);
  const std::vector<std::string> ammo = shown(ammoBoxes);
  ASSERT_EQ(ammo.size(), 3u);
  ASSERT_EQ(shown(healthPacks), healthPacks);
  std::set<int> held;
  for (const auto* names : {&ammo, &healthPacks}) {
    for (const std::string& name : *names) held.insert(placeOf(name));
  }
  // A set drops duplicates, so six entries mean that no two supplies share a point. One stray
  // would still count as an entry, as -1, which is why that is ruled out separately.
  EXPECT_EQ(held.size(), 6u) << "six points of the eight";
  EXPECT_FALSE(held.contains(-1));
  alice.Tap("Buttons/Spawn").Wait(0.5);
  EXPECT_EQ(shown(ammoBoxes), ammo) << "once only";
  EXPECT_FALSE(alice.Get<bool>("Buttons/UseHealth", "Button", "interactable"));

  const std::string box = "Supplies/" + ammo[0];
  // The quotes keep the path together, as names such as "Light 1" contain a space.
  alice.Do("walk-to \"" + box + "/Body\" 0.3").UntilLog("Mermi artış miktarı : ");
  // Which three of the four boxes come up is not fixed, so either amount will do, but the box may
  // be taken just once.
  EXPECT_EQ(alice.Logged("Mermi artış miktarı : 20 Yeni miktar") +
                alice.Logged("Mermi artış miktarı : 50 Yeni miktar"),
            1);
  EXPECT_FALSE(alice.IsActive(box + "/Body"));
  // Away from every point, so that it is not taken again as it comes back.
  alice.Do("visit 0 -4 0");
  alice.Await("the box back", [&] { return alice.IsActive(box + "/Body"); });
  // Its old point is allowed, as long as no other supply stands there.
  const int back = placeOf(ammo[0]);
  EXPECT_NE(back, -1);
  for (const auto* names : {&ammo, &healthPacks}) {
    for (const std::string& name : *names) {
      if (name != ammo[0]) EXPECT_NE(placeOf(name), back) << name << " holds that point";
    }
  }

  for (const std::string& pack : healthPacks)
    alice.Do("walk-to \"Supplies/" + pack + "/Body\" 0.3").Wait(0.3);
  // All three packs are walked over and each logs a new amount, yet the count stops at 2; the log
  // line about passing the maximum accounts for the third.
  alice.Await("three packs taken", [&] { return alice.Logged("Yeni can miktarı") >= 3; });
  EXPECT_EQ(alice.Get<int>("Supplies", "SpawnItemManager", "healthItemCount"), 2) << "two at most";
  EXPECT_GE(alice.Logged("Taşıyacağı maksimum can miktarını geçtiği için"), 1);
  EXPECT_TRUE(alice.Get<bool>("Buttons/UseHealth", "Button", "interactable"));

  const double health = alice.Ask("health Player").AsDouble();
  alice.Tap("Buttons/UseHealth").UntilLog("Karakterin yeni canı : ");
  // The count goes from 2 to 1 here and the next tap uses the last one, after which the button
  // must be disabled.
  EXPECT_EQ(alice.Get<int>("Supplies", "SpawnItemManager", "healthItemCount"), 1);
  EXPECT_EQ(alice.Ask("health Player").AsDouble(), health) << "it only works the value out";
  alice.Tap("Buttons/UseHealth").UntilLog("Can itemi bitti. Buton kapatılıyor...");
  EXPECT_FALSE(alice.Get<bool>("Buttons/UseHealth", "Button", "interactable"));
}

// In a room the master places them, and the others see them come up on the same points.
class UnreachedPartsInARoom : public Journey {
 protected:
  UnreachedPartsInARoom() { GoOnline(); }
};

TEST_F(UnreachedPartsInARoom, OnlyTheMasterScattersSuppliesAndTheOthersSeeThemWhereHePutThem) {
  // Alice enters the room first, which makes her its master; bob's later tap depends on that
  // order.
  Player& alice =
      Join("alice", {.scene = "Ground Items"}).Until("tappable Buttons/Spawn").Do("enter-room yard");
  Player& bob =
      Join("bob", {.scene = "Ground Items", .seed = 2}).Until("tappable Buttons/Spawn").Do("enter-room yard");
  alice.Await("bob in the room", [&] { return alice.Ask("room")["players"].AsList().size() == 2; });
  // Bob has to try before alice does, while there is nothing scattered that could hide a wrong
  // result.
  bob.Tap("Buttons/Spawn").Wait(1);
  EXPECT_FALSE(bob.Get<bool>("Supplies", "SpawnItemManager", "isFirstSpawn")) << "bob is not the master";
  // One pack is enough to look for, since a scattering brings up all three health packs.
  EXPECT_FALSE(alice.IsActive("Supplies/Health 1"));

  alice.Tap("Buttons/Spawn");
  for (const std::string pack : {"Health 1", "Health 2", "Health 3"}) {
    const std::string path = "Supplies/" + pack;
    bob.Await(pack + " shown", [&] { return bob.IsActive(path); });
    // A pack can be shown before it has reached its place, so the position is awaited too, to
    // within 5 cm of where alice has it.
    bob.Await(pack + " on alice's point",
              [&] { return glm::distance(bob.PlaceOf(path), alice.PlaceOf(path)) < 0.05f; });
  }
}

}  // namespace
}  // namespace Korvan
