/*
 * Checks that what the menu sells or gives is paid out once and in the right amount. The tests buy
 * with gold in the store, take a pack offered on the way back from a level, and collect the update
 * gift and the reward for a follow. Log times prove the delays, and preferences prove the
 * balances. Restarts, and a second device on the same account, show that nothing is paid again.
 */
#include <filesystem>
#include <fstream>

#include "journeys/harness/journey.h"

namespace Korvan {
namespace {

class MenuRewards : public Journey {
 protected:
  static Player& InMenu(Player& player) { return player.UntilScene("MENU").Until("tappable Quit"); }

  // Known to the server, and in the menu of a second run, where the server's infos have arrived.
  Player& Known(const std::string& name) {
    // The first run makes the account and gets the day's gift out of the way, so its popup can't
    // cover the menu in the run under test.
    Player& player = InMenu(Join(name)).UntilLog("New User Created ").TookTodaysGift();
    return InMenu(player.Restart()).UntilLog("Response Success");
  }

  // Stops at Confirm, because the purchase may end in success or in a lack of gold, and the caller
  // waits for the one it expects.
  static Player& BuyWithGold(Player& player, const std::string& page, const std::string& tile) {
    return player.Tap(page).Tap(tile + "/Buy").UntilText("Paid for with gold").Tap("Confirm");
  }
};

TEST_F(MenuRewards, GoldThatRunsShortLeadsToTheGoldPageAndThenBuysALockPick) {
  Player& alice = InMenu(Join("alice")).Tap("OpenStore");
  BuyWithGold(alice, "RESOURCES", "lockpick").UntilText("You don't have enough gold.");

  alice.Tap("GO TO STORE").Tap("gold1/Buy").Tap("PAY").UntilText("SUCCESFULLY").Tap("CLAIM").UntilText("105");
  // A pick costs 50: 105 becomes 55.
  BuyWithGold(alice, "RESOURCES", "lockpick").UntilText("SUCCESFULLY").Tap("CLAIM").UntilText("55");
  EXPECT_EQ(alice.Pref("Gold"), 55);
  EXPECT_EQ(alice.Pref("LockPick"), 1);
  EXPECT_THAT(alice.Pref<std::string>("InAppPurchasedInfo"), testing::HasSubstr("lockpick"));

  // The shown count is five, and so is what the exchange grants.
  alice.Do("set-pref Gold 175");
  // The gold is exactly the price, so this also shows that a purchase may empty the balance. The
  // pick bought before makes the count 1 + 5 = 6.
  BuyWithGold(alice, "RESOURCES", "lockpick5").UntilText("SUCCESFULLY").Tap("CLAIM");
  EXPECT_EQ(alice.Pref("LockPick"), 6);
  EXPECT_EQ(alice.Pref("Gold"), 0);
}

TEST_F(MenuRewards, AListedPackIsOfferedAfterALevelAndNeverOnceItIsOwned) {
  GoOnline();
  server.Ask("info PopupOfferSystemIsOpen 1");
  // Only this pack is listed, so the log must name another as closed by the server.
  server.Ask(R"(info PopupOfferSystemPackets ["rockpack"])");
  Player& alice = Known("alice");
  EXPECT_FALSE(alice.Sees("SPECIAL OFFER"));

  alice.Do("load Capture Area - 1").UntilScene("Capture Area - 1").Do("load MENU");
  const double shown = InMenu(alice).LoggedAt("rockpack paneli gösterildi.");
  // The panel may come no sooner than a second after the check that leads to it.
  EXPECT_GE(shown - alice.LoggedAt("Sahne kontrollü teklif"), 1.0);
  EXPECT_EQ(alice.Logged("swiftpack server tarafından kapatılmış."), 1);
  alice.UntilText("SPECIAL OFFER").UntilText("ROCK PACK").Tap("BuyOffer").Tap("PAY").UntilText("SUCCESFULLY");
  alice.Tap("CLAIM").Until("gone SPECIAL OFFER");
  const std::string characters = alice.Pref<std::string>("CharacterInfos");
  for (const char* owned :
       {"Character_Mike", "RuntimeButcher_01", "RuntimeMachineGun_02", "RuntimeBombPropane_01"})
    EXPECT_THAT(characters, testing::HasSubstr(owned));
  EXPECT_THAT(alice.Pref<std::string>("CharacterEnergyInfo"), testing::HasSubstr("Character_Mike"));

  alice.Do("clear-log").Do("load Capture Area - 1").UntilScene("Capture Area - 1").Do("load MENU");
  // Waits for the decision to be logged; looking for the offer earlier would pass merely because
  // it was too soon.
  InMenu(alice).UntilLog("Tüm paketler satın alınmış. Paket gösterilmeyecek!");
  EXPECT_FALSE(alice.Sees("SPECIAL OFFER"));
}

TEST_F(MenuRewards, TheUpdateGiftAndAFollowPayOnceAcrossRestartsAndDevices) {
  GoOnline();
  Player& phone = InMenu(Join("phone")).UntilLog("New User Created ").TookTodaysGift();
  // The popup covers the menu until it has claimed itself.
  phone.Restart().UntilScene("MENU").UntilText("NEW VERSION");
  EXPECT_EQ(phone.TextOf("GoldAmount"), "5");
  EXPECT_EQ(phone.TextOf("CashAmount"), "50");
  const double opened = phone.LoggedAt("UpdateGameManager Ödül Verilecek.");
  phone.Until("gone NEW VERSION").UntilText("400");
  EXPECT_EQ(phone.Pref("Gold"), 30);
  // The popup stays for five seconds or more before the gift is redeemed.
  EXPECT_GE(phone.LoggedAt("UPDATE_REDEEMED_REWARDS") - opened, 5.0);

  phone.Tap("Follow").Tap("facebook");
  // The button locks on the tap, before the reward is paid, so a second tap can't ask for it
  // again.
  EXPECT_FALSE(phone.Get<bool>("facebook", "Button", "interactable"));
  const double claimed = phone.LoggedAt("Claiming facebook");
  EXPECT_GE(claimed - phone.LoggedAt("Opening https://www.facebook.com/korvangame"), 3.0);
  phone.UntilText("600");
  EXPECT_FALSE(phone.IsActive("facebook/Reward"));

  // Six seconds give a popup that comes late the time to show itself.
  InMenu(phone.Restart()).UntilLog("Response Success").Wait(6);
  EXPECT_FALSE(phone.Sees("NEW VERSION"));
  phone.Tap("Follow").Tap("facebook").Wait(4);
  // The claim made before the restart is not counted, as the log is that of the present run.
  EXPECT_EQ(phone.Logged("Claiming"), 0);

  const std::string folder = Home() + "/profiles/tablet";
  std::filesystem::create_directories(folder);
  // Only the account is copied, and before the tablet's first start, so it comes up as the same
  // player without the phone's preferences.
  std::filesystem::copy(phone.ProfileFolder() + "/account", folder);
  Player& tablet = InMenu(Join("tablet")).UntilLog("Server Data Choosed").Wait(6);
  EXPECT_FALSE(tablet.Sees("NEW VERSION"));
  tablet.Tap("Follow").Tap("facebook").Wait(4);
  EXPECT_EQ(tablet.Logged("Claiming"), 0);
  // These balances can only have come from the server, and equal the phone's.
  EXPECT_EQ(tablet.Pref("Cash"), 600);
  EXPECT_EQ(tablet.Pref("Gold"), 30);
}

}  // namespace
}  // namespace Korvan
