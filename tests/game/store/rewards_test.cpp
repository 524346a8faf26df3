/*
 * Checks the rewards that cost no gold: loot box draws, lock picks, timed chests and the daily
 * calendar. The fixtures build the store menu, open the page they need and tap its buttons, then
 * compare stock in the static Database with what the gift panel shows. Time comes from several
 * sources that tests move separately: Play runs the game, SkipClock moves the device clock,
 * SafeDateTime holds the server's time, and a hook sets the calendar's day. Menu and data can be
 * loaded repeatedly within one test, so saved state must survive both.
 */
#include "game/backend/data/saved/rewards.h"

#include "engine/core/random.h"
#include "game/backend/data/database.h"
#include "game/backend/data/external_database.h"
#include "game/backend/data/saved/currencies.h"
#include "game/backend/data/saved/inventory.h"
#include "game/backend/hooks.h"
#include "game/backend/player_manager.h"
#include "game/backend/session/safe_date_time.h"
#include "game/menus/hooks.h"
#include "game/menus/module.h"
#include "game/social/social_test.h"
#include "game/store/module.h"
#include "game/store/rewards/chests.h"
#include "game/store/rewards/daily_rewards.h"
#include "game/store/rewards/loot_boxes.h"
#include "game/store/store_menu.h"
#include "game/store/store_window.h"
#include "services/device/adverts.h"
#include "services/device/module.h"

namespace Korvan {
namespace {

using LootBoxInfo::Gift;

// The menu's store window and reward panels, with the managers they use.
class Rewards : public SocialTest {
 protected:
  Rewards() {
    for (const auto install : {InstallDevice, InstallMenus, InstallStore}) InstallOnce(install);
    Time::SetMaxDelta(1);
    BeginSession();
    SafeDateTime::Set(DateTime::UtcNow());
  }

  static void OpenMenu() {
    // Set before the menu is built, so its panels find adverts available from their first frame.
    AdvertService::Instance().hasAdverts = true;
    Build(kStoreMenu);
    Play(2);
  }
  static void CloseMenu() {
    // These are the active roots of the store menu. Both must go before OpenMenu runs again, or
    // path lookups could reach the old copy.
    for (const char* root : {"Managers", "Menu"}) DestroyNow(FindObject(root));
    Step();
  }
  // FindObject returns only active objects, so a found path is an active one. CanTap and TextOf
  // use the result directly and need an active path.
  static bool IsActive(std::string_view path) { return static_cast<bool>(FindObject(path)); }
  static bool CanTap(std::string_view path) { return FindObject(path)->Get<Button>()->IsUsable(); }
  // The gift panel's kinds that show.
  static std::vector<std::string> ShownGifts() {
    // An entry reads like "Gold 4": the object's name, a space and its amount text. Tests compare
    // it with EnumName, so the objects in the panel have to be named after the GiftType values. A
    // closed panel gives an empty list.
    std::vector<std::string> shown;
    if (!IsActive("LootBoxGift")) return shown;
    for (const Ref<Object>& kind : FindObject("LootBoxGift/Window/Body/Gifts")->Children()) {
      if (kind->ActiveSelf())
        shown.push_back(kind->name + ' ' + kind->FindChild("Amount")->Get<Text>()->GetText());
    }
    return shown;
  }
  static int Stock(GiftType type) {
    switch (type) {
      case GiftType::Gold: return Database::Gold;
      case GiftType::Cash: return Database::Cash;
      case GiftType::Food: return Database::CharacterFood;
      case GiftType::MetalPart: return Database::CharacterMetalPart;
      case GiftType::Medicine: return Database::CharacterMedicine;
      case GiftType::Lockpick: return Database::LockPick;
      case GiftType::Adrenaline: return Database::CharacterAdrenaline;
      case GiftType::Default: break;
    }
    return 0;
  }
};

TEST(LootBoxInfo, ADrawPicksATierAboveItsThresholdAndEachOfItsGiftsCanComeOut) {
  // High draws give the first tier and low ones the fourth, with both ends of the range, 1 and 0,
  // included.
  const std::pair<float, LootBoxType> draws[] = {
      {0.7f, LootBoxType::LootBoxType1},  {1.f, LootBoxType::LootBoxType1},
      {0.5f, LootBoxType::LootBoxType2},  {0.15f, LootBoxType::LootBoxType3},
      {0.02f, LootBoxType::LootBoxType4}, {0.f, LootBoxType::LootBoxType4}};
  for (const auto& [draw, tier] : draws) EXPECT_EQ(LootBoxInfo::GetRandomGift(draw), tier) << draw;

  // A fixed seed makes the 400 picks repeatable, so a rare gift can't fail the test by chance on
  // some runs.
  Random::Seed(3);
  for (const LootBoxType tier : {LootBoxType::LootBoxType1, LootBoxType::LootBoxType2,
                                 LootBoxType::LootBoxType3, LootBoxType::LootBoxType4}) {
    const std::vector<Gift>& table = LootBoxInfo::GiftsOf(tier);
    std::vector<Gift> seen;
    for (int pick = 0; pick < 400; ++pick) {
      const Gift gift = LootBoxInfo::GetRandomGiftByLootBoxType(tier);
      ASSERT_NE(std::ranges::find(table, gift), table.end());
      if (std::ranges::find(seen, gift) == seen.end()) seen.push_back(gift);
    }
    // A table may list the same gift more than once, so its plain size would be too large. Every
    // pick was found in the table and seen has no repeats, so equal counts mean that each distinct
    // gift came out.
    std::vector<Gift> distinct;
    for (const Gift& gift : table) {
      if (std::ranges::find(distinct, gift) == distinct.end()) distinct.push_back(gift);
    }
    EXPECT_EQ(seen.size(), distinct.size());
  }
  EXPECT_EQ(LootBoxInfo::GetRandomGiftByLootBoxType(LootBoxType::Default), Gift{});
}

TEST_F(Rewards, EachKindOfGiftGoesToItsOwnStockAndShowsAlone) {
  OpenMenu();
  const auto giver = Find<LootBoxGiftSystem>();
  for (const GiftType type : {GiftType::Gold, GiftType::Cash, GiftType::Food, GiftType::MetalPart,
                              GiftType::Medicine, GiftType::Lockpick, GiftType::Adrenaline}) {
    const int before = Stock(type);
    // One gift must raise the save number by exactly 1, whichever stock it goes to.
    const int saveNumber = Database::LocalKayitVersiyon;
    giver->GiveGift({type, 4});
    EXPECT_EQ(Stock(type), before + 4) << EnumName(type);
    EXPECT_EQ(Database::LocalKayitVersiyon, saveNumber + 1);
    EXPECT_THAT(ShownGifts(), testing::ElementsAre(std::string(EnumName(type)) + " 4"));
  }
  // The panel is still open from the last gift of the loop, so this also shows that a gift without
  // a type closes it. The log message says the reward type came as default.
  giver->GiveGift({});
  EXPECT_FALSE(IsActive("LootBoxGift"));
  EXPECT_EQ(Logged("Ödül türü default olarak geldi"), 1);
}

TEST_F(Rewards, ALockPickFromTheBagOpensOneBoxAndNoneOpensNothing) {
  OpenMenu();
  Database::LockPick = 0;
  MenusHooks::OpenLockPickConfirm();
  Step();
  EXPECT_TRUE(IsActive("Pages/Lootboxes"));
  EXPECT_EQ(TextOf("Count/Amount"), "0/");
  EXPECT_FALSE(CanTap("Actions/Use"));
  // Calls the system past the disabled button, so its own check of the stock is tested too.
  Find<LockPickSystem>(Include::Inactive)->GetRandomGiftByLockPick();
  EXPECT_EQ(Logged("Not Enough LockPick!"), 1);
  EXPECT_EQ(Database::LockPick, 0);
  EXPECT_TRUE(ShownGifts().empty());

  Database::LockPick = 1;
  // The stock changed while the dialog was open, so it is closed and opened again before the count
  // is read.
  Click("Actions/Dont");
  Click("UseLockPick");
  EXPECT_EQ(TextOf("Count/Amount"), "1/");
  Click("Actions/Use");
  Step();
  EXPECT_FALSE(IsActive("LockPick"));
  const Gift gift = Find<LootBoxGiftSystem>()->LastGift();
  EXPECT_THAT(ShownGifts(),
              testing::ElementsAre(fmt::format("{} {}", EnumName(gift.giftType), gift.giftAmount)));
  // The gift is random and can itself be lock picks. One is spent, leaving 0, and a gift of 2
  // picks would then end at 2.
  EXPECT_EQ(Database::LockPick, gift.giftType == GiftType::Lockpick ? gift.giftAmount : 0);
}

class Chests : public Rewards {
 protected:
  Chests() {
    OpenMenu();
    Find<QMINAppUIcustomizer>(Include::Inactive)->OpenWithSelectedCategory(QMIAPPCategories::Lootboxes);
    Play(0.5f);
  }
  static std::string Countdown(std::string_view chest) {
    // An inactive countdown means the chest is ready; reading its text then would fail, since
    // TextOf needs an active object.
    return IsActive(fmt::format("{}/State/Countdown", chest))
               ? TextOf(fmt::format("{}/State/Countdown/Time", chest))
               : "ready";
  }
  static void CollectGift() {
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(IsActive("LootBoxGift"));
    Click("Collect");
  }
  static void WatchForTheChest(bool toTheEnd = true) {
    Click("adschest/Open");
    Step();
    // Skipping comes one step after the tap, once the advert's card exists. The 6 seconds let an
    // advert that isn't skipped run to its end.
    if (!toTheEnd) Find<AdvertCard>()->Skip();
    Play(6);
  }
};

TEST_F(Chests, TheFreeChestOpensEveryEightHoursOfTheServersTime) {
  EXPECT_EQ(Countdown("freechest"), "ready");
  EXPECT_TRUE(CanTap("freechest/Open"));
  const DateTime opened = DateTime::UtcNow();
  SafeDateTime::Set(opened);
  Click("freechest/Open");
  CollectGift();
  EXPECT_NEAR((Database::LastGiveChestDatetime.Get() - opened).TotalSeconds(), 0, 1);
  Play(1);
  EXPECT_EQ(Countdown("freechest"), "07:59:59");
  EXPECT_FALSE(CanTap("freechest/Open"));

  // A device clock that runs ahead ends the countdown, but the chest waits for the server.
  SkipClock(8 * 3600 - 4);
  Play(4);
  EXPECT_EQ(Countdown("freechest"), "00:00:00");
  EXPECT_FALSE(CanTap("freechest/Open"));
  Click("freechest/Open");
  EXPECT_FALSE(IsActive("LootBoxGift"));
  SafeDateTime::Set(opened + TimeSpan::FromHours(8));
  Play(2);
  EXPECT_TRUE(CanTap("freechest/Open"));
}

TEST_F(Chests, TheAdvertChestOpensTwiceThenWaitsAndASkippedAdvertGivesNothing) {
  // One saved time is fewer than the two this chest allows. The menu is rebuilt because the
  // fixture opened it before this change, and opening it must fill the list up to 2.
  Database::LastGiveADSChestDatetime = std::vector<DateTime>{DateTime()};
  CloseMenu();
  OpenMenu();
  Find<QMINAppUIcustomizer>(Include::Inactive)->OpenWithSelectedCategory(QMIAPPCategories::Lootboxes);
  Play(0.5f);
  EXPECT_EQ(Database::LastGiveADSChestDatetime->size(), 2u);

  // The skipped advert comes first: two full openings still follow, so skipping uses up neither of
  // them.
  WatchForTheChest(false);
  EXPECT_FALSE(IsActive("LootBoxGift"));
  for (int chest = 0; chest < 2; ++chest) {
    SafeDateTime::Set(DateTime::UtcNow());
    Play(2);
    ASSERT_TRUE(CanTap("adschest/Open")) << chest;
    WatchForTheChest();
    CollectGift();
  }
  Play(1);
  // Only the start is compared, because the seconds played after the second opening have already
  // come off the four hours.
  EXPECT_THAT(Countdown("adschest"), testing::StartsWith("03:59:"));
  EXPECT_FALSE(CanTap("adschest/Open"));
}

class DailyGifts : public Rewards {
 protected:
  static constexpr const char* kBundles =
      R"([{"type": 0, "Money": 150}, {"type": 3, "Food": 2}, {"type": 1, "Gold": 10}, {"type": 2, "Scrap": 5}])";

  static constexpr int kToday = 739'300;

  // A load of the player's data with the server's list of `count` days.
  void Load(int today, int count = 30) {
    Json::List bundles;
    const Json::List four = Json::Parse(kBundles).AsList();
    // The four bundles repeat, so day 1 gives money, day 2 food, day 3 gold, day 4 scrap and day 5
    // money again.
    for (int day = 0; day < count; ++day) bundles.push_back(four[static_cast<std::size_t>(day % 4)]);
    const Json list = Json(bundles);
    ExternalDatabase::infosFromServer = OrderedMap<std::string, std::string>{{"daily_rewards", list.Dump()}};
    BackendHooks::SetDailyRewards(list);
    BackendHooks::SetDailyRewardNow(DateTime::FromTicks(std::int64_t{today} * TimeSpan::kTicksPerDay));
    // Comes after the list and the day are set, because this call is what makes the calendar
    // decide whether to offer a day.
    Managers::PlayerManager::UserDataReceived();
    Step();
  }
  static std::vector<int> Claimed() { return Database::DailyRewardCounter; }
  static Ref<DailyRewardsPanel> Panel() { return DailyRewardsPanel::Instance(); }
  // The day due, from 1, or 0 when the calendar isn't offered.
  static int Offered() {
    if (!IsActive("DailyRewards")) return 0;
    for (const Ref<DailyRewardButton>& day : Panel()->Days()) {
      if (day->Status() == DailyRewardButStatus::Openable) return day->Index() + 1;
    }
    // The calendar is open but no day can be claimed. Keeping this apart from 0 stops such a state
    // from passing as "not offered".
    return -1;
  }
};

TEST_F(DailyGifts, TheDayDueFollowsTheRunThatEndsYesterdayAndAGapStartsAgain) {
  struct Case {
    std::vector<int> claimed;  // days before today
    int offered;
    bool reported;
  };
  std::vector<int> fullRun;
  for (int day = 30; day >= 1; --day) fullRun.push_back(-day);
  const Case cases[] = {
      {{}, 1, false},
      {{-5, -4, -3, -2, -1}, 6, false},
      {{-10, -2, -1}, 3, false},
      {{-3, -2}, 1, false},
      {{-9, -8, -7, -6, -3}, 1, true},
      {{-1, 0}, 0, false},
      {{1}, 0, false},
      {fullRun, 0, false},
  };
  for (const Case& test : cases) {
    OpenMenu();
    std::vector<int> days;
    for (const int offset : test.claimed) days.push_back(kToday + offset);
    Database::DailyRewardCounter = days;
    // The server's count grows across the cases, so each one compares with the count before its
    // own load.
    const int reports = server->Count("DAILY_REWARDS_RESET");
    Load(kToday);
    EXPECT_EQ(Offered(), test.offered) << testing::PrintToString(test.claimed);
    EXPECT_EQ(server->Count("DAILY_REWARDS_RESET") - reports, test.reported ? 1 : 0);
    if (test.reported) {
      EXPECT_EQ(server->Last("DAILY_REWARDS_RESET")["today_number"], kToday);
      EXPECT_EQ(server->Last("DAILY_REWARDS_RESET")["completed_daily_reward_days"].AsList().size(), 5u);
    }
    if (test.offered == 1) {
      // Every case that offers day 1 must also leave the saved list empty, so broken runs are
      // cleared and not just ignored.
      EXPECT_THAT(Claimed(), testing::IsEmpty());
    }
    CloseMenu();
  }
}

TEST_F(DailyGifts, NothingIsOfferedWithoutTheServersDayOrAfterAConflict) {
  OpenMenu();
  // Skips the hooks that Load calls first, so the player's data arrives without a day from the
  // server.
  Managers::PlayerManager::UserDataReceived();
  EXPECT_EQ(Offered(), 0);
  Database::Conflict = true;
  Load(kToday);
  EXPECT_EQ(Offered(), 0);
}

TEST_F(DailyGifts, AnAdvertDoublesMoneyOnlyAndEachDayPaysOnce) {
  OpenMenu();
  Load(kToday);
  ASSERT_EQ(Offered(), 1);
  const int cash = Database::Cash;
  // The advert stops the game's time, and with it the countdown that would claim the day without it.
  Play(42);
  Click("TodaySide/Double");
  Play(6);
  EXPECT_EQ(Database::Cash, cash + 300);
  EXPECT_THAT(Claimed(), testing::ElementsAre(kToday));
  // The countdown, or a second tap, finds today taken.
  Panel()->Claim(false);
  Panel()->Days()[0]->Claim(false);
  EXPECT_EQ(Database::Cash, cash + 300);

  Load(kToday + 1);
  ASSERT_EQ(Offered(), 2);
  EXPECT_TRUE(FindObject("Layout/Days/DailyGift(Clone)/Icon")->Get<Image>()->GetSprite())
      << "shown again whole";
  const int food = Database::CharacterFood;
  Panel()->Days()[0]->Claim(false);
  EXPECT_EQ(Claimed().size(), 1u) << "an old day can't be claimed";
  Click("TodaySide/Double");
  Play(6);
  // The food was doubled by the same button, yet only the bundle's 2 arrive. Stock was read before
  // the tap on day 1, so that tap is shown to pay nothing either.
  EXPECT_EQ(Database::CharacterFood, food + 2);
  EXPECT_THAT(Claimed(), testing::ElementsAre(kToday, kToday + 1));
  EXPECT_FALSE(IsActive("DailyRewards"));
}

TEST_F(DailyGifts, AShortListGivesAShortCalendarWhoseDayClaimsItselfAfter45Seconds) {
  OpenMenu();
  Load(kToday, 20);
  ASSERT_EQ(Panel()->DayCount(), 20);
  EXPECT_EQ(FindObject("Layout/Days")->ChildCount(), 20);
  const int cash = Database::Cash;
  // Still offered at 44 seconds and claimed by 46, with the plain 150 because no advert was
  // watched.
  Play(44);
  EXPECT_EQ(Offered(), 1);
  Play(2);
  EXPECT_EQ(Offered(), 0);
  EXPECT_EQ(Database::Cash, cash + 150);

  std::vector<int> run;
  // The run is as long as the 20-day calendar and leaves today out, so the 0 below can't come from
  // today being claimed already.
  for (int day = 20; day >= 1; --day) run.push_back(kToday - day);
  Database::DailyRewardCounter = run;
  Load(kToday);
  EXPECT_EQ(Offered(), 0);
}

TEST_F(DailyGifts, AnotherDayOnTheBackMakesTodayClaimableAgainAndNeedsAClaimedDay) {
  OpenMenu();
  Load(kToday);
  const auto check = Find<DailyReward>();
  check->AddMeAnotherDayOnTheBack();
  EXPECT_THAT(Claimed(), testing::IsEmpty());
  // Every claimed day moves back by one: 739299 and 739300 become 739298 and 739299. Today is free
  // again and the run still ends yesterday, so the next day of the calendar falls due.
  Database::DailyRewardCounter = std::vector<int>{kToday - 1, kToday};
  check->AddMeAnotherDayOnTheBack();
  EXPECT_THAT(Claimed(), testing::ElementsAre(kToday - 2, kToday - 1));
}

}  // namespace
}  // namespace Korvan
