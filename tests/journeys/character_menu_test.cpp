/*
 * Works the menu's character screens, buying, upgrading, crafting and equipping, and checks what
 * is shown against what is stored. Newcomer starts without a prepared save, while ReturningWith
 * installs one made by SaveOf before the menu first runs. Characters and their weapons live as
 * JSON text in the CharacterInfos preference, which Saved reads back, whereas Has and InHand ask
 * the running scene, so a test can hold the two against each other. One test also carries an
 * account from one device to a second through the server.
 */
#include <filesystem>

#include "journeys/harness/journey.h"

namespace Korvan {
namespace {

using testing::IsSupersetOf;

class CharacterMenu : public Journey {
 protected:
  // The menu counts as ready once the name plate can be tapped; waiting for the scene alone would
  // not promise that.
  static Player& AtHome(Player& player) { return player.Until("tappable NamePlate"); }
  Player& Newcomer() { return AtHome(Join("alice", {.scene = "MENU"})); }

  // A save in which the current character is the only one, and carries the first of its weapons.
  static Json SaveOf(const std::string& character, int experience, const std::vector<std::string>& weapons) {
    // Owned weapons are keys with null values, as in {"RuntimePistol_01": null}. The list must not
    // be empty, because its first entry fills Slot1.
    Json::Map owned;
    for (const std::string& weapon : weapons) owned[weapon] = nullptr;
    const Json::Map record{{"characterRuntimeEXP", experience},
                           {"characterRuntimeWeaponSlotList", Json::Map{{"Slot1", weapons.front()}}},
                           {"characterRuntimeWeaponInfo", owned},
                           {"characterRuntimeWeaponCraftInfo", nullptr}};
    return Json::Map{{"characterRuntimeInfo", Json::Map{{character, record}}},
                     {"CurrentCharacterName", character}};
  }
  Player& ReturningWith(const Json& save) {
    // In a scene that holds no characters, which it would store over the new ones as it ends.
    Player& alice = Join("alice", {.scene = "Empty"}).SetPref("CharacterInfos", save).Quit();
    // The save has to be in place before this scene starts, hence the Quit above and a fresh Start
    // below.
    alice.setup.scene = "MENU";
    return AtHome(alice.Start());
  }
  Player& VeteranWith(const std::vector<std::string>& weapons) {
    // Enough experience to use the second slot, which a newcomer finds locked.
    return ReturningWith(SaveOf("Character_Alex", 1'000'000, weapons));
  }

  static Json Saved(Player& player, const std::string& character, const std::string& field) {
    // The preference holds the JSON as a string, so it is parsed before the field is looked up.
    return Json::Parse(player.Pref<std::string>("CharacterInfos"))["characterRuntimeInfo"][character][field];
  }
  static bool Has(Player& player, const std::string& path) {
    // The short wait lets a preceding tap take effect. Only the success of the query counts, not
    // the value it returns, and Try lets a missing object answer false where a plain command would
    // fail the test.
    return player.Wait(0.1).Try("get " + path + " Object active").ok;
  }
  static bool CanTap(Player& player, const std::string& end) {
    // Paths are matched by their end, so give enough of the path to tell apart buttons that share
    // a last name.
    return std::ranges::any_of(player.Buttons(),
                               [&](const std::string& path) { return path.ends_with(end); });
  }
  static int ShopRows(Player& player) {
    // Counts the children of the list, whatever they are; the tests compare counts before and
    // after a purchase or a reopening.
    return player.Wait(0.1).Get<int>("WeaponShop/Page/Body/List/Viewport/Content", "Object", "children");
  }
  static Player& BuyPack(Player& player, const std::string& pack) {
    // The store must already be open, as the first tap is on one of its tabs.
    return player.Tap("SPECIAL OFFERS").Tap(pack + "/Buy").Tap("BuyPack").Tap("PAY").Tap("CLAIM");
  }
  // The figure gets a second to change what it holds before it is asked.
  static Json InHand(Player& player) { return player.Wait(1).Ask("character")["item"]; }
  static Player& InAMatch(Player& player) {
    // The match starts in a new process, so the character and weapon seen there come from what was
    // stored.
    player.Quit().setup.scene = "Practice Yard";
    return player.Start().Wait(1);
  }
};

TEST_F(CharacterMenu, AFirstStartPutsAnArmedAlexOnTheStage) {
  Player& alice = Newcomer();
  EXPECT_EQ(InHand(alice), "RuntimePistol_01");
  EXPECT_EQ(Saved(alice, "Character_Alex", "characterRuntimeWeaponSlotList")["Slot1"], "RuntimePistol_01");

  alice.Tap("NamePlate").UntilText("ABILITIES");
  EXPECT_THAT(alice.Texts(),
              IsSupersetOf({"Alex", "1279", "77", "716", "256", "1", "5/5", "5 lvl", "10 lvl"}));
  EXPECT_THAT(alice.Texts(), IsSupersetOf({"275", "200", "24/72", "4", "40"}));
  EXPECT_TRUE(CanTap(alice, "Slot1/Button"));
  EXPECT_FALSE(CanTap(alice, "Slot2/Button"));
  EXPECT_FALSE(CanTap(alice, "Upgrade"));
}

TEST_F(CharacterMenu, ABoughtCharacterIsTheCurrentOneAfterARestartAndInAMatch) {
  Player& alice = Newcomer().Tap("CHARACTERS").Tap("Gabriel").Tap("BUY").Tap("Confirm");
  alice.UntilText("You don't have enough cash.");
  EXPECT_TRUE(alice.Sees("350"));
  alice.Tap("GO TO STORE").Until("gone NOT ENOUGH");
  EXPECT_TRUE(alice.IsActive("Store/Body/Pages/cash"));
  alice.Tap("Back");

  // The price is 5250: one less is refused and leaves Alex in place, while the exact sum is
  // accepted and leaves 0.
  alice.SetPref("Cash", 5249).Tap("Confirm").Tap("NotEnough/Window/Header/Close");
  EXPECT_TRUE(Has(alice, "/Character_Alex"));
  alice.SetPref("Cash", 5250).Tap("Confirm").UntilText("SELECTED");
  EXPECT_EQ(alice.Pref("Cash"), 0);
  EXPECT_TRUE(Has(alice, "/Character_Gabriel"));
  EXPECT_FALSE(Has(alice, "/Character_Alex"));
  EXPECT_EQ(alice.Ask("player-property CharacterName"), "Character_GabrielPun");

  // The process is ended by Kill here and not by Quit, so the purchase has to be stored by the
  // time it is confirmed.
  AtHome(alice.Kill().Start());
  EXPECT_EQ(alice.Pref("Cash"), 0);
  EXPECT_TRUE(Has(alice, "/Character_Gabriel"));
  alice.Tap("CHARACTERS").Tap("Alex");
  // Alex is still owned but no longer selected, and his inventory stays closed until he is.
  EXPECT_FALSE(CanTap(alice, "Inventory"));
  EXPECT_TRUE(Has(alice.Tap("SELECT"), "/Character_Alex"));
  EXPECT_EQ(alice.Ask("player-property CharacterName"), "Character_AlexPun");
  alice.Tap("Back").Tap("Gabriel").Tap("SELECT");
  EXPECT_TRUE(Has(InAMatch(alice), "/Character_Gabriel"));
}

TEST_F(CharacterMenu, APackBoughtOverTheOpenScreensShowsAtOnce) {
  Player& alice = Newcomer().SetPref("Cash", 350).Tap("CHARACTERS");
  alice.Tap("Michelle").Tap("BUY").Tap("Confirm").Tap("GO TO STORE");
  // Back leads to the screen of Michelle that was left open; it must now offer Select and show no
  // lock, without being opened again.
  BuyPack(alice, "swiftpack").Tap("Back").Until("tappable Select");
  EXPECT_FALSE(alice.IsActive("Character_Michelle/Portrait/Picture/Lock"));
  // The pack is paid for outside the game's cash, so the balance does not move.
  EXPECT_EQ(alice.Pref("Cash"), 350);

  // A pack's weapons leave the shop of a character who was owned before.
  alice.SetPref("Cash", 99'000).SetPref("Gold", 99'000).Tap("Back").Tap("Mike").Tap("BUY").Tap("Confirm");
  // Counted after Mike is bought and before the pack, so the difference below is the pack's alone.
  const int offered = ShopRows(alice.Tap("GUNS"));
  BuyPack(alice.Tap("CRAFT").Tap("Confirm").Tap("GO TO STORE"), "rockpack").Tap("Back");
  EXPECT_EQ(ShopRows(alice), offered - 1);
}

TEST_F(CharacterMenu, AnUpgradeCostsItsPriceAndIsCappedByTheLevel) {
  Player& alice = ReturningWith(SaveOf("Character_Alex", 1000, {"RuntimePistol_01"}));
  // The upgrade costs 500, so 499 is one short and must be left untouched by the refusal.
  alice.SetPref("Cash", 499).Tap("NamePlate").Tap("UPGRADE");
  EXPECT_THAT(alice.Texts(), IsSupersetOf({"1279", "1308", "200"}));
  alice.Tap("Confirm").Tap("NotEnough/Window/Header/Close");
  EXPECT_EQ(alice.Pref("Cash"), 499);

  // The log is cleared so that the count at the end covers this upgrade only.
  alice.SetPref("Cash", 500).Do("clear-log").Tap("Confirm").UntilText("SELECTED");
  EXPECT_EQ(alice.Pref("Cash"), 0);
  EXPECT_EQ(Saved(alice, "Character_Alex", "characterRuntimeAbilityLevel"), 2);
  EXPECT_EQ(alice.TextOf("Abilities/Health/Value"), "1308");
  EXPECT_EQ(alice.Logged("Karakterin can değeri 104.65"), 1);
}

TEST_F(CharacterMenu, ARifleIsCraftedBoughtEquippedAndCarriedIntoAMatch) {
  // The rifle takes 50 metal parts and 3300 cash. One part is missing at first; later 120 parts
  // leave 70, and the cash comes out at exactly 0.
  Player& alice = Newcomer().SetPref("CharacterMetalPart", 49).SetPref("Cash", 3300);
  alice.Tap("NamePlate").Tap("GUNS").Tap("WeaponUIName_RuntimeAssaultRifle_01");
  EXPECT_THAT(alice.Texts(), IsSupersetOf({"35/70", "750", "3300"}));
  EXPECT_FALSE(CanTap(alice, "Buy"));
  alice.Tap("CRAFT").Tap("Confirm").UntilText("enough metal parts").Tap("GO TO STORE");
  EXPECT_TRUE(alice.IsActive("Store/Body/Pages/resources"));
  alice.Tap("Back");

  alice.SetPref("CharacterMetalPart", 120).Tap("CRAFT").Tap("Confirm").UntilText("50/70");
  EXPECT_FALSE(CanTap(alice, "Craft"));
  alice.Tap("BUY").Tap("Confirm");
  EXPECT_EQ(alice.Pref("Cash"), 0);
  EXPECT_EQ(alice.Pref("CharacterMetalPart"), 70);
  EXPECT_EQ(ShopRows(alice), 14);
  // The list changed in place and the list built anew must agree on the number of rows.
  EXPECT_EQ(ShopRows(alice.Tap("Back").Tap("GUNS")), 14);

  alice.Tap("Back").Tap("INVENTORY").Tap("Cell1");
  EXPECT_EQ(alice.TextOf("Slot1/Numbers/Attack"), "312");
  alice.Tap("Back").UntilLog("Inventory changed ? True");
  EXPECT_EQ(InHand(alice), "RuntimeAssaultRifle_01");
  EXPECT_EQ(InHand(InAMatch(alice)), "RuntimeAssaultRifle_01");
}

TEST_F(CharacterMenu, TheLastWeaponOfAKindCannotBePaidForTwice) {
  Player& alice = VeteranWith({"RuntimePistol_01", "RuntimeBombPropane_01"});
  alice.SetPref("CharacterMetalPart", 15).SetPref("Cash", 9000).Tap("NamePlate").Tap("THROWABLES");
  EXPECT_FALSE(alice.Sees("Magazines"));
  // This purchase takes 1800 of the 9000 cash and all 15 parts. It empties the shop of this kind,
  // and both buttons must go, so that no further tap can charge again.
  alice.Tap("CRAFT").Tap("Confirm").Tap("BUY").Tap("Confirm").UntilText("You own every weapon");
  EXPECT_EQ(alice.Pref("Cash"), 7200);
  EXPECT_EQ(alice.Pref("CharacterMetalPart"), 0);
  EXPECT_FALSE(CanTap(alice, "Buy"));
  EXPECT_FALSE(CanTap(alice, "Craft"));

  alice.Tap("Back").Tap("THROWABLES");
  EXPECT_FALSE(alice.Sees("Pinecone"));
  alice.Tap("Back").Tap("GUNS").UntilText("Magazines");
}

TEST_F(CharacterMenu, TheInventoryPacksWeaponsByWidthAndKeepsOneInEachSlot) {
  Player& alice = VeteranWith({"RuntimePistol_01", "RuntimeAssaultRifle_01", "RuntimeBat_01",
                               "FromALaterVersion", "RuntimeGrenade_01"});
  alice.Tap("INVENTORY");
  // The bat is two cells wide, and the first row has one left.
  EXPECT_EQ(alice.Get("Cell5", "InventoryCellUI", "itemName"), "RuntimeBat_01");
  // The grenade takes the cell that was too narrow for the bat, though it is listed later.
  // FromALaterVersion, listed between the two, does not push it out of that place.
  EXPECT_EQ(alice.Get("Cell2", "InventoryCellUI", "itemName"), "RuntimeGrenade_01");
  EXPECT_FALSE(CanTap(alice, "Cell3"));

  alice.Tap("Cell5");
  EXPECT_EQ(alice.TextOf("Slot2/Numbers/Attack"), "1062");
  EXPECT_EQ(alice.TextOf("Slot2/Numbers/Bullets"), "0");
  // The second tap on Cell5 takes the bat off again, and the rifle in Cell1 replaces the pistol,
  // since a slot holds one weapon. Tapping the pistol then restores the first state, which is why
  // the log reports no change.
  alice.Tap("Cell5").Tap("Cell1");
  EXPECT_FALSE(alice.IsActive("Cell0/Equipped"));
  alice.Tap("Cell0").Tap("Back").UntilLog("Inventory changed ? False");

  // The bat goes on and the pistol comes off. A slot left empty is missing from the save
  // altogether, not stored as null.
  alice.Tap("INVENTORY").Tap("Cell5").Tap("Cell0").Tap("Back");
  EXPECT_EQ(Saved(alice, "Character_Alex", "characterRuntimeWeaponSlotList").Dump(),
            R"({"Slot2":"RuntimeBat_01"})");

  // Nothing of his stays on the next character's screen.
  alice.SetPref("Cash", 5250).Tap("CHARACTERS").Tap("Rico").Tap("BUY").Tap("Confirm").Tap("INVENTORY");
  EXPECT_EQ(alice.TextOf("Slot2/Numbers/Attack"), "0");
  EXPECT_EQ(alice.Get("Cell5", "InventoryCellUI", "itemName"), "");
}

TEST_F(CharacterMenu, TheFigureBesideTheInventoryHoldsWhatIsEquippedAsItChanges) {
  Player& alice = VeteranWith({"RuntimePistol_01"});
  alice.Tap("INVENTORY");
  EXPECT_EQ(InHand(alice), "RuntimePistol_01");
  alice.Tap("Cell0");
  // Only the absence of the pistol is checked, not what an unarmed figure reports.
  EXPECT_NE(InHand(alice), "RuntimePistol_01");
  alice.Tap("Cell0");
  EXPECT_EQ(InHand(alice), "RuntimePistol_01");
  alice.Tap("Cell0").Tap("Back").UntilLog("Inventory changed ? True");
  EXPECT_NE(InHand(alice), "RuntimePistol_01");
}

TEST_F(CharacterMenu, ASaveThatNamesNoOwnedCharacterFallsBackToAlex) {
  // ReturningWith waits for the name plate, so the menu must also become usable with such a save.
  EXPECT_TRUE(Has(ReturningWith(SaveOf("../Nobody", 0, {"RuntimePistol_01"})), "/Character_Alex"));
}

TEST_F(CharacterMenu, ANewerSaveFromTheServerChangesTheMenuInPlace) {
  GoOnline();
  Player& phone = Join("phone").UntilLog("New User Created ");
  // The higher save number marks this state as newer than the server's.
  AtHome(phone).SetPref("Cash", 5250).SetPref("LocalKayitVersiyon", 20).Do("skip-clock 11").Do("clear-log");
  phone.Tap("CHARACTERS").Tap("Rico").Tap("BUY").Tap("Confirm").UntilText("SELECTED");
  const std::string energy = phone.TextOf("Person/Standing/Progress/Energy/Amount");
  // The phone may quit only after the upload is logged, or the tablet could later be given an
  // older save. The server then stops, so that the tablet first opens with nothing but its own
  // state.
  phone.Do("skip-clock 11").Do("pause on").Do("pause off").UntilLog("User Saved To Server").Quit();
  server.Stop();

  const std::string folder = Home() + "/profiles/tablet";
  std::filesystem::create_directories(folder);
  // The account is copied before Join starts the tablet, which therefore signs in as the phone's
  // player.
  std::filesystem::copy(phone.ProfileFolder() + "/account", folder);
  Player& tablet = AtHome(Join("tablet")).Tap("INVENTORY").Do("clear-log");
  ASSERT_TRUE(Has(tablet, "/Character_Alex"));
  // A guard for the wait below: a full 5/5 could be the tablet's own energy and would prove
  // nothing about the phone's.
  ASSERT_NE(energy, "5/5");

  server.Start();
  AtHome(tablet.UntilLog("Karakter oluşturuldu. Character_Rico")).UntilText("Rico").UntilText(energy);
  EXPECT_FALSE(Has(tablet, "/Character_Alex"));
  EXPECT_EQ(tablet.Get("TopBar/Profile/Card/Portrait/Picture", "Image", "sprite"),
            "Sprites/CharacterSprites/Character_Rico_Profile");
  // The log was cleared when the tablet reached its menu, so zero means that the character changed
  // without another scene load.
  EXPECT_EQ(tablet.Logged("Loading Next Scene"), 0);
}

TEST_F(CharacterMenu, RandomTapsMeetNoFaultAndMakeNoDebt) {
  Player& alice = VeteranWith({"RuntimePistol_01", "RuntimeBat_01"});
  alice.SetPref("Cash", 12000).SetPref("Gold", 2000).SetPref("CharacterMetalPart", 120);
  // Fixed seeds let a failing run be repeated. Keys in a map are distinct, so more than 30 entries
  // cannot come from tapping the same few things over and over.
  for (int seed = 1; seed <= 4; ++seed) {
    const Json taps = alice.Ask("tap-at-random 600 " + std::to_string(seed) + " Quit WaysToPlay Options");
    EXPECT_GT(taps.AsMap().size(), 30);
  }
}

}  // namespace
}  // namespace Korvan
