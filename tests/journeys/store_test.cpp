#include "journeys/harness/journey.h"

namespace Korvan {
namespace {

class StoreAndProfile : public Journey {
 protected:
  // In the menu, once the server has loaded the player, so that uploads are allowed.
  Player& Online(const std::string& name) {
    return Join(name, {.scene = "MENU"}).UntilLog("Response Success").Until("tappable OpenStore");
  }
  static Player& Rename(Player& player, const std::string& name) {
    return player.Tap("Rename").Until("tappable NewName").Type(name).Tap("CHANGE");
  }
};

TEST_F(StoreAndProfile, ACancelledPurchaseGrantsNothingAndAPaidOneIsUploaded) {
  GoOnline();
  Player& alice = Online("alice").Tap("TopBar/Money/Gold");
  alice.Tap("gold2/Buy").UntilText("No real money").Tap("CANCEL").UntilText("WARNING!").Tap("CLOSE");
  EXPECT_TRUE(alice.Sees("NO ADVERTS"));

  alice.Do("skip-clock 11").Tap("gold2/Buy").Do("clear-log").Tap("PAY").UntilText("SUCCESFULLY");
  // The first 25, this version's gift of 5, which has claimed itself by the time the menu can be tapped, and
  // 600.
  EXPECT_EQ(alice.Pref("Gold"), 630);
  EXPECT_EQ(alice.Pref<std::string>("RemoveAds"), "1");
  const int saveNumber = alice.Pref("LocalKayitVersiyon");
  alice.UntilLog("User Saved To Server");
  EXPECT_GE(FromJson<int>(server.Ask("players").AsList().at(0)["save_number"]), saveNumber);

  EXPECT_FALSE(alice.Tap("CLAIM").Sees("NO ADVERTS"));
  alice.Tap("Back").UntilText("630");
}

TEST_F(StoreAndProfile, APackIsDescribedBoughtOnceAndStillOwnedAfterARestart) {
  Player& alice = Join("alice", {.scene = "MENU"});
  alice.Tap("STORE").Tap("SPECIAL OFFERS").Tap("rockpack/Buy").UntilText("Mike joins you").Tap("Close");
  alice.Tap("swiftpack/Buy").UntilText("Michelle joins you");
  EXPECT_FALSE(alice.Sees("Mike joins you"));
  alice.Tap("BuyPack").Tap("PAY").Tap("CLAIM").UntilText("PURCHASED");

  alice.Restart().Tap("STORE").Tap("SPECIAL OFFERS").UntilText("PURCHASED");
  EXPECT_THAT(alice.Pref<std::string>("CharacterInfos"), testing::HasSubstr("Character_Michelle"));
}

TEST_F(StoreAndProfile, WithNoEnergyOnlyAWatchedAdvertGivesAUnit) {
  // The first run stores the date, so that the second has no time away to credit.
  Player& alice = Join("alice", {.scene = "EnergyGate"}).Wait(1).Restart();
  alice.SetPref("CharacterEnergyInfo",
                Json::Parse(R"({"Character_Alex": {"energyAmount": 0, "energyRemainingTime": 300}})"));
  // A game that quits would write its own record over this one.
  alice.Do("focus off").Kill().Start();
  alice.UntilText("0/5").Tap("PLAY").Tap("Advert").UntilText("A local stand-in").Wait(2).Tap("SKIP").Wait(6);
  EXPECT_TRUE(alice.Sees("0/5"));
  alice.Tap("Advert").UntilText("1/5").Until("gone NOT ENOUGH ENERGY");
}

TEST_F(StoreAndProfile, ARenameCostsGoldLastsAndShowsInOthersProfileViews) {
  GoOnline();
  Player& bob = Online("bob");
  Player& alice = Online("alice").SetPref("Gold", 35).SetPref("TotalEarnedCash", 4321);
  // The box keeps to the 15 characters that it promises, and the server need not refuse a longer name.
  alice.Tap("Rename").Until("tappable NewName").Type("SixteenCharacter");
  EXPECT_EQ(alice.Get("NewName", "InputField", "text"), "SixteenCharacte");
  alice.Tap("Close");
  Rename(alice, "BOB").UntilText("already being used").Tap("Close");
  EXPECT_EQ(alice.Pref("Gold"), 35);
  Rename(alice.Do("skip-clock 11").Do("clear-log"), "ШУМНЫЕ ЩУКИ 100").UntilText("has been changed");
  alice.UntilLog("User Saved To Server").Restart().UntilLog("Response Success").UntilText("ШУМНЫЕ ЩУКИ 100");
  EXPECT_EQ(alice.Pref("Gold"), 0);
  alice.UntilText("#").ExpectCleanTexts();

  bob.Do("show-profile " + alice.Pref<std::string>("IdNumber"))
      .UntilText("ШУМНЫЕ ЩУКИ 100")
      .UntilText("4321");
}

}  // namespace
}  // namespace Korvan
