/*
 * Checks that gifts change the stored stocks by exactly what the screen shows, for loot boxes
 * opened by lock pick, by advert and for free, and for the daily calendar. The loot box tests take
 * a snapshot with Stocks, open a box and pass the snapshot to ExpectOneGiftGranted. The online
 * tests follow countdowns and days across restarts, and the calendar test moves the time on with
 * Skip.
 */
#include "journeys/harness/journey.h"

namespace Korvan {
namespace {

class Rewards : public Journey {
 protected:
  // The kinds of gift that a loot box can show, and the stored stock of each.
  static constexpr std::pair<const char*, const char*> kStocks[] = {{"Gold", "Gold"},
                                                                    {"Cash", "Cash"},
                                                                    {"Food", "CharacterFood"},
                                                                    {"MetalPart", "CharacterMetalPart"},
                                                                    {"Medicine", "CharacterMedicine"},
                                                                    {"Lockpick", "LockPick"},
                                                                    {"Adrenaline", "CharacterAdrenaline"}};

  static Player& OpenLootBoxes(Player& player) {
    return player.Tap("Rail/OpenStore").Tap("LOOT BOXES").Until("text Opens every 8 hours.");
  }
  // Stores every stock, so that none reads as missing.
  static Player& StockUp(Player& player, int amount = 2) {
    for (const auto& [kind, key] : kStocks) player.SetPref(key, amount);
    return player;
  }
  // Keyed by the kind and not by the preference, because the gift panel's paths use the kinds too.
  static std::map<std::string, int> Stocks(Player& player) {
    std::map<std::string, int> stocks;
    for (const auto& [kind, key] : kStocks) stocks[kind] = player.Pref(key);
    return stocks;
  }
  // The one kind that the gift panel shows, which must be exactly what was added.
  static void ExpectOneGiftGranted(Player& player, std::map<std::string, int> before) {
    // The snapshot comes by value and grows into the expected stocks: with 2 of a kind before and
    // an amount of 5 shown, 7 must be stored, and the other kinds must not have moved.
    player.UntilText("A LOOT BOX OPENED");
    std::vector<std::string> shown;
    for (const auto& [kind, key] : kStocks) {
      if (!player.IsActive(std::string("Gifts/") + kind)) continue;
      shown.push_back(kind);
      before[kind] += std::stoi(player.TextOf(std::string("Gifts/") + kind + "/Amount"));
    }
    // Leaves this helper when no gift or several are shown, since shown[0] below needs an entry.
    // ASSERT works only in a function that returns void.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(Stocks(player), before) << shown[0];
  }
};

TEST_F(Rewards, TheBagsLockPickOpensOneLootBox) {
  Player& alice = Join("alice", {.scene = "Drive"});
  // StockUp also sets the lock picks to 0, so the single one has to be stored after it.
  StockUp(alice, 0).SetPref("TutorialCompleted", 1).SetPref("TutorialLevelIndex", 7).SetPref("LockPick", 1);
  alice.setup.scene = "MENU";
  alice.Restart().Tap("Rail/Inventory").Tap("OpenBag").Tap("Cell1").UntilText("Lock picks open loot boxes.");
  alice.Tap("Information/Use").UntilText("OPEN A LOOT BOX");
  EXPECT_EQ(alice.TextOf("Count/Amount"), "1/");
  auto before = Stocks(alice);
  // The pick is spent on opening: 1 becomes 0, and if the gift is itself lock picks, the amount
  // shown is added on top.
  before["Lockpick"] -= 1;
  alice.Tap("Actions/Use");
  ExpectOneGiftGranted(alice, before);
  alice.Tap("Collect").Tap("UseLockPick").UntilText("OPEN A LOOT BOX");
  // The gift may have been a lock pick, so the expected count follows the stored stock.
  EXPECT_EQ(alice.TextOf("Count/Amount"), alice.Pref("LockPick") == 1 ? "1/" : "0/");
}

TEST_F(Rewards, ChestsCountDownOnTheServersClockAndASkippedAdvertGivesNothing) {
  GoOnline();
  Player& alice = Join("alice", {.scene = "MENU"});
  OpenLootBoxes(StockUp(alice.UntilLog("New User Created")));

  const auto untouched = Stocks(alice);
  // The two seconds after the skip give a gift that should not come time to appear.
  alice.Tap("adschest/Open").UntilText("A local stand-in").Tap("SKIP").Until("gone A local stand-in").Wait(2);
  EXPECT_FALSE(alice.Sees("A LOOT BOX OPENED"));
  EXPECT_EQ(Stocks(alice), untouched);

  alice.Tap("freechest/Open");
  // The first snapshot still holds, because the skipped advert changed no stock.
  ExpectOneGiftGranted(alice, untouched);
  alice.Tap("Collect").UntilText("07:59:59");
  alice.Restart();
  // Only hours and minutes are compared, as the seconds have run on during the restart.
  OpenLootBoxes(alice).UntilText("07:59:");
  EXPECT_FALSE(alice.Sees("08:00:00"));

  // Two adverts watched to the end bring this chest to its countdown of four hours; the skipped
  // one before them did not start it.
  for (int chest = 0; chest < 2; ++chest) {
    const auto before = Stocks(alice);
    alice.Tap("adschest/Open").UntilText("A local stand-in");
    ExpectOneGiftGranted(alice, before);
    alice.Tap("Collect");
  }
  alice.UntilText("03:59:");
  EXPECT_TRUE(alice.IsActive("adschest/State/Countdown"));
}

TEST_F(Rewards, TheCalendarOffersTheDayAfterTheRunAndStartsAgainAfterAGap) {
  GoOnline();
  Player& alice = Join("alice", {.scene = "MENU"});
  // A new player's first upload carries no day, so its check offers nothing; a later load may.
  StockUp(alice.UntilLog("New User Created").GiftedForThisVersion())
      .UntilLog("[DAILY-REWARD] OnCurrentUserDataReceived 0");

  alice.Restart().UntilLog("Response Success").UntilText("DAILY GIFTS");
  EXPECT_EQ(alice.Get<int>("Layout/Days", "Object", "children"), 30);
  EXPECT_EQ(alice.TextOf("TodaySide/Today/Day"), "1");
  const int cash = alice.Pref("Cash");
  // The advert runs to its end here without a skip, and the calendar then closes by itself.
  alice.Tap("TodaySide/Double")
      .UntilText("A local stand-in")
      .Until("gone A local stand-in")
      .Until("gone DAILY GIFTS");
  EXPECT_EQ(alice.Pref("Cash"), cash + 300) << "the advert doubles a money day";

  // A second start on the same day finds the gift already taken and must not offer it again.
  alice.Restart().UntilLog("Response Success").UntilLog("Bu günün hediyesi zaten alındı");
  EXPECT_FALSE(alice.Sees("DAILY GIFTS"));

  Skip(TimeSpan::FromDays(1));
  alice.Restart().UntilLog("Response Success").UntilText("DAILY GIFTS");
  EXPECT_EQ(alice.TextOf("TodaySide/Today/Day"), "2");
  const int parts = alice.Pref("CharacterMetalPart");
  // Nobody taps this time: the calendar stays for at least 44 seconds of game time, closes by
  // itself and still grants the day's 10 parts.
  const double shown = alice.GameSeconds();
  alice.Until("gone DAILY GIFTS");
  EXPECT_GE(alice.GameSeconds() - shown, 44);
  EXPECT_EQ(alice.Pref("CharacterMetalPart"), parts + 10);

  // Four days in a row, and then two days away.
  const auto claimed = FromJson<std::vector<int>>(Json::Parse(alice.Pref<std::string>("DailyRewardCounter")));
  // One entry for each of the two days claimed so far; back() below also relies on the list not
  // being empty.
  ASSERT_EQ(claimed.size(), 2u);
  const int last = claimed.back();
  // With a last day of 20 the list becomes 17, 18, 19, 20. Two days later it is 22, so day 21 was
  // missed and the calendar begins again at 1.
  alice.SetPref("DailyRewardCounter", Json(Json::List{last - 3, last - 2, last - 1, last}).Dump());
  // The game is not running while these days pass, so it meets the gap at its next start.
  alice.Do("focus off").Kill();
  Skip(TimeSpan::FromDays(2));
  alice.Start()
      .UntilLog("Response Success")
      .UntilText("DAILY GIFTS")
      .UntilLog("Emit Callback DAILY_REWARDS_RESET");
  EXPECT_EQ(alice.TextOf("TodaySide/Today/Day"), "1");
  const std::string log = alice.Log();
  // Takes the last such line of the log and cuts it at its end, so that a status from another line
  // cannot satisfy the check.
  const std::size_t answer = log.rfind("Emit Callback DAILY_REWARDS_RESET");
  EXPECT_THAT(log.substr(answer, log.find('\n', answer) - answer), testing::HasSubstr(R"("status":1)"));
}

}  // namespace
}  // namespace Korvan
