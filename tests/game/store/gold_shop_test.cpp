/*
 * Checks what players buy and earn around the store: gold purchases, the item dialog and
 * confirmation panel, rewards for follows and new versions, support mail, review prompts and
 * special offers. Tests build the store menu or a small inline scene, drive it by clicks or direct
 * calls, and let Step or Play run delayed work before reading results. Those come from the static
 * Database and Preferences, the scene's texts and active flags, the log and the messages the
 * server received. Since stock outlives a single call, tests set a balance first or compare with
 * one read beforehand.
 */
#include "engine/core/clock.h"
#include "engine/ui/ui.h"
#include "game/backend/data/database.h"
#include "game/backend/data/external_database.h"
#include "game/backend/data/saved/currencies.h"
#include "game/backend/data/saved/inventory.h"
#include "game/backend/data/saved/purchases.h"
#include "game/backend/data/saved/rewards.h"
#include "game/menus/module.h"
#include "game/social/social_test.h"
#include "game/store/gold_shop/cash_exchange.h"
#include "game/store/gold_shop/pack_dialog.h"
#include "game/store/module.h"
#include "game/store/offers/special_offer.h"
#include "game/store/rewards/review_system.h"
#include "game/store/rewards/social_rewards.h"
#include "game/store/rewards/update_reward.h"
#include "game/store/store_menu.h"
#include "game/store/store_window.h"
#include "services/device/browser.h"
#include "services/device/device.h"
#include "services/device/module.h"
#include "services/device/preferences.h"
#include "services/device/review.h"

namespace Korvan {
namespace {

class GoldShop : public SocialTest {
 protected:
  GoldShop() {
    for (const auto install : {InstallDevice, InstallMenus, InstallStore}) InstallOnce(install);
  }

  static void OpenStore() {
    Build(kStoreMenu);
    Step(2);
  }
  // Goes straight to the exchange, so a test can also pass rows that it doesn't sell. OpenStore
  // must come first, and the steps let the purchase finish before stock is read.
  static void Buy(const std::string& row) {
    IAPCashManager::instance->CashProcess(row);
    Step(10);
  }
  // Active or not: FindObject sees only active objects.
  static bool IsShown(std::string_view holder, std::string_view name) {
    // The holder must be active or FindObject can't reach it. ActiveSelf reads just the
    // descendant's own flag, so one under a switched-off parent still counts as shown.
    return FindObject(holder)->FindDescendant(name)->ActiveSelf();
  }
  static Ref<InAppDialogBox> Dialog() { return Find<InAppDialogBox>(Include::Inactive); }
};

TEST_F(GoldShop, GoldBuysEachRowsGoodsAndRecordsThePurchase) {
  OpenStore();
  struct Case {
    const char* row;
    const Stored<int>& goods;
    int gold, amount;
  };
  for (const Case& sold :
       {Case{"cash1", Database::Cash, 200, 500}, Case{"lockpick20", Database::LockPick, 175, 5},
        Case{"metalpart20", Database::CharacterMetalPart, 140, 20},
        Case{"medicine", Database::CharacterMedicine, 50, 1}}) {
    // The balance is exactly the row's price, so 0 afterwards pins that price: cash1 turns 200
    // gold into 500 cash.
    Database::Gold = sold.gold;
    const int before = sold.goods;
    Buy(sold.row);
    EXPECT_EQ(Database::Gold, 0) << sold.row;
    EXPECT_EQ(sold.goods - before, sold.amount) << sold.row;
    EXPECT_EQ(TextOf("Result/Window/Header/Title"), "SUCCESFULLY");
  }
  Database::Gold = 90;
  Buy("food");
  Buy("food");
  EXPECT_EQ(Database::InAppPurchasedInfo->At("food").amountPurchased, 2);

  // What the exchange doesn't sell changes nothing.
  Database::Gold = 1000;
  for (const char* unknown : {"cash5", "scrap", ""}) Buy(unknown);
  EXPECT_EQ(Database::Gold, 1000);
}

TEST_F(GoldShop, TheItemDialogShowsAPackAndBuysItsRenamedRow) {
  OpenStore();
  Find<QMINAppUIcustomizer>(Include::Inactive)->OpenWithResources();
  const auto dialog = Dialog();
  dialog->SetDatas("cash2");
  EXPECT_EQ(TextOf("GoldShop/Window/Header/Title"), "Cash Package");
  EXPECT_EQ(TextOf("RewardAmount"), "1.125");
  EXPECT_EQ(TextOf("Confirm/Price/Amount"), "450");
  EXPECT_FALSE(IsShown("GoldShop", "Count"));

  dialog->SetDatas("scrap20");
  EXPECT_EQ(TextOf("Count/Label"), "20");
  EXPECT_TRUE(IsShown("GoldShop", "Count"));
  EXPECT_FALSE(IsShown("GoldShop", "RewardAmount"));
  EXPECT_EQ(FindObject("Item")->Get<Rect>()->SizeDelta(), Vec2(180));

  // An unknown key leaves the badge and the selection alone.
  dialog->SetDatas("cash9");
  EXPECT_TRUE(IsShown("GoldShop", "Count"));
  // This is still the selection made by scrap20, so the dialog's key and the pack it selects can
  // have different names.
  EXPECT_EQ(dialog->SelectedPack(), "grip");

  // The exchange sells these goods as lockpick20, 5 picks for 175 gold, so the dialog has to
  // translate its key before buying.
  dialog->SetDatas("lockpick5");
  Database::Gold = 175;
  const int picks = Database::LockPick;
  dialog->Buy();
  Step(10);
  EXPECT_FALSE(dialog->Self().ActiveSelf());
  EXPECT_EQ(Database::LockPick - picks, 5);
}

TEST_F(GoldShop, TheConfirmationPanelShowsTheNumbersOfTheRowItBuys) {
  OpenStore();
  Build(R"(
    name: Confirm
    IAPBuyPackUIManager: {iapConfirmParentPanel: ., confirmPanel: Panel, goldIcon: Gold, cashIcon: Cash,
                          confirmPackImage: Panel, confirmPayPriceText: Pay, confirmRewardText: Reward}
    children:
      - {name: Panel, active: false, Image: {}}
      - {name: Gold, active: false}
      - {name: Cash}
      - {name: Pay, Text: {}}
      - {name: Reward, Text: {}})");
  const auto panel = Find<IAPBuyPackUIManager>();
  // The refused pack comes first, while Panel is still inactive from the scene. After cash1 has
  // opened it, an open panel would say nothing about cash6.
  panel->SelectPack("cash6");
  panel->LoadConfirmPanel();
  EXPECT_FALSE(IsShown("Confirm", "Panel"));

  panel->SelectPack("cash1");
  panel->LoadConfirmPanel();
  EXPECT_TRUE(IsShown("Confirm", "Panel"));
  EXPECT_EQ(TextOf("Pay"), "200");
  EXPECT_EQ(TextOf("Reward"), "500");
  // Gold starts inactive in the scene, so loading the panel must have switched the icon on.
  EXPECT_TRUE(IsShown("Confirm", "Gold"));
}

class Follow : public GoldShop {
 protected:
  Follow() {
    BeginSession();
    // The repeat entries expand to buttons a and b, each with a Chip child, and socialButtons
    // points at them by the same names. Both lists have to change together when a network is
    // added.
    Build(R"(
      - name: Rewards
        DBManager: {getRewardNotification: /Badge, socialButtons: {repeat: [a, b], $item: {but: /$item, obj: /$item/Chip}}}
      - {name: Badge}
      - repeat: [a, b]
        name: $item
        Button: {}
        children: [{name: Chip}])");
    Step(2);
  }
  static Ref<DBManager> Manager() { return DBManager::instance; }
  // The argument is a JSON list of networks the server already counts as rewarded: [] lets a claim
  // pay, while a list naming the network stops it. Doubled braces are fmt's escape for literal
  // ones.
  void Answer(std::string_view rewarded) {
    server->Reply("EMIT_GET_SOCIAL_REWARDS",
                  fmt::format(R"({{"status": 1, "social_rewards": {}}})", rewarded));
  }
};

TEST_F(Follow, EachNetworkPaysOnceAndTheBadgeGoesWithTheLast) {
  const int cash = Database::Cash;
  // A click locks the button and holds the request back for about 3 seconds: none is sent after
  // 2.9, and one is out by 3.1. The badge outlives this payment because b is still unclaimed.
  Click("a");
  EXPECT_FALSE(FindObject("a")->Get<Button>()->Interactable());
  Play(2.9f);
  EXPECT_EQ(server->Count("EMIT_GET_SOCIAL_REWARDS"), 0);
  Play(0.2f);
  Answer("[]");
  EXPECT_EQ(Database::Cash - cash, 200);
  EXPECT_TRUE(FindObject("a")->Get<Button>()->Interactable());
  EXPECT_FALSE(IsShown("a", "Chip"));
  EXPECT_TRUE(FindObject("Badge"));

  // Already on the server's list: nothing is paid.
  Click("b");
  Play(3.1f);
  Answer(R"(["b"])");
  EXPECT_EQ(Database::Cash - cash, 200);

  Database::AddToSocialRewards("b");
  // With both networks in the saved list the badge goes. The count then stays at 2, one request
  // each for a and b, so clicking a claimed network sends nothing.
  Manager()->RewardCheck();
  EXPECT_FALSE(FindObject("Badge"));
  Click("a");
  Play(3.1f);
  EXPECT_EQ(server->Count("EMIT_GET_SOCIAL_REWARDS"), 2);
}

TEST_F(Follow, TwoClaimsInFlightPayOnce) {
  const int cash = Database::Cash;
  // Calling the handler directly gets past the button that a first click would lock. Both requests
  // leave before either answer arrives, so the second answer must find a in the saved list;
  // checking only at the click would pay 400.
  Manager()->SocialButton("a");
  Manager()->SocialButton("a");
  Play(3.1f);
  EXPECT_EQ(server->Count("EMIT_GET_SOCIAL_REWARDS"), 2);
  Answer("[]");
  Answer("[]");
  EXPECT_EQ(Database::Cash - cash, 200);
  EXPECT_EQ(Database::SocialRewards.Get(), std::vector<std::string>{"a"});
}

TEST_F(Follow, SupportOpensOnlyAWebOrEscapedMailAddress) {
  std::vector<std::string> opened;
  // The handler holds a reference to a local vector, so it is disconnected at the end of the test,
  // before the vector is destroyed.
  Device::browser.Connect([&](const std::string& address) { opened.push_back(address); });
  const auto open = [&](OrderedMap<std::string, std::string> infos) {
    ExternalDatabase::infosFromServer = std::move(infos);
    Manager()->SendEmail();
  };
  open({{"CurrentEmail", "help@korvan.example"}});
  // Escaping keeps the whole value inside the address: ? becomes %3F and & becomes %26, so cc and
  // body can't turn into fields of the mail. The five calls open four addresses, and no file:
  // address is among them.
  open({{"CurrentEmail", "a@b.example?cc=x&body=y"}});
  open({{"FreshDeskLink", "https://help.korvan.example/new"}});
  open({{"FreshDeskLink", "file:///etc/passwd"}});
  open({});
  EXPECT_THAT(opened, testing::ElementsAre(
                          "mailto:help%40korvan.example?subject=Korvan%20Support&body=",
                          "mailto:a%40b.example%3Fcc%3Dx%26body%3Dy?subject=Korvan%20Support&body=",
                          "https://help.korvan.example/new", "mailto:?subject=Korvan%20Support&body="));
  Device::browser.Connect({});
}

class Update : public GoldShop {
 protected:
  Update() {
    BeginSession();
    Build(R"(
      - {name: Update, UpdateGameManager: {rewardPopup: Popup, goldAmountText: Gold, cashAmountText: Cash}}
      - {name: Popup, active: false}
      - {name: Gold, Text: {}}
      - {name: Cash, Text: {}})");
    Step();
  }
  static Ref<UpdateGameManager> Manager() { return UpdateGameManager::Instance(); }
};

TEST_F(Update, ANewVersionPaysOnceAfterFiveSecondsAndTellsTheServer) {
  const std::string version(Device::AppVersion());
  // An earlier version in the list shows that the new one is appended and the old one kept when
  // the server is told.
  Database::RedeemedUpdateRewardVersions = {"1.3"};
  const int gold = Database::Gold, cash = Database::Cash;
  Manager()->FreeGoldCash();
  EXPECT_TRUE(FindObject("Popup"));
  EXPECT_EQ(TextOf("Gold"), "5");
  EXPECT_EQ(TextOf("Cash"), "50");
  // The payment falls between 4.9 and 5.1 seconds and closes the popup by itself. Claiming by
  // button afterwards must add nothing, because the version is now redeemed.
  Play(4.9f);
  EXPECT_EQ(Database::Gold, gold);
  Play(0.2f);
  EXPECT_FALSE(FindObject("Popup"));
  EXPECT_EQ(Database::Gold - gold, 5);
  EXPECT_EQ(Database::Cash - cash, 50);
  EXPECT_EQ(server->Last("UPDATE_REDEEMED_REWARDS")["redeemed_versions"], Json(Json::List{"1.3", version}));

  Manager()->ClaimButtonClicked();
  EXPECT_EQ(Database::Gold - gold, 5);
}

// The check runs inside the merge, before the save numbers are compared.
TEST_F(Update, ARedeemedVersionSavesWithoutRaisingTheSaveNumber) {
  Database::RedeemedUpdateRewardVersions = {std::string(Device::AppVersion())};
  // Read after the list is set, so a difference could come only from FreeGoldCash.
  const int number = Database::LocalKayitVersiyon;
  Manager()->FreeGoldCash();
  EXPECT_EQ(Database::LocalKayitVersiyon, number);
  EXPECT_FALSE(FindObject("Popup"));
}

// Uses the plain store fixture because Update would already have built objects with these names,
// and here each round needs its own cashAmount.
TEST_F(GoldShop, TheUpdatePopupGroupsThousandsAndShowsTwoDigitsAtLeast) {
  for (const auto& [amount, shown] : {std::pair{1000, "1,000"}, std::pair{5, "05"}}) {
    Build(fmt::format(R"(
      - {{name: Update, UpdateGameManager: {{cashAmount: {}, rewardPopup: Popup, goldAmountText: Gold, cashAmountText: Cash}}}}
      - {{name: Popup, active: false}}
      - {{name: Gold, Text: {{}}}}
      - {{name: Cash, Text: {{}}}})",
                      amount));
    Find<UpdateGameManager>()->FreeGoldCash();
    EXPECT_EQ(TextOf("Cash"), shown);
    // The next round builds the same four names, so the old ones must go first. Popup can be found
    // here only because FreeGoldCash has activated it.
    for (const char* root : {"Update", "Popup", "Gold", "Cash"}) DestroyNow(FindObject(root));
    Step();
  }
}

TEST_F(GoldShop, PlayTimeIsCountedOnceHoweverOftenTheMenuComesBack) {
  Preferences::SetFloat("PlayedTime", 0);
  for (int visit = 0; visit < 3; ++visit) {
    const auto holder = Build("{ReviewSystem: {}}");
    Play(2);
    DestroyNow(holder);
  }
  // Three visits of 2 seconds should give about 6. If each visit added all the time since the
  // start again, the sum would be 2 + 4 + 6 = 12.
  EXPECT_NEAR(Preferences::GetFloat("PlayedTime"), ReviewSystem::PlayedSeconds(), 0.05);
  EXPECT_NEAR(ReviewSystem::PlayedSeconds(), Time::Now(), 0.05);
}

TEST_F(GoldShop, APromptOutsideTheMenuIsSkippedAndAnOlderCountUsesTheLastThreshold) {
  Preferences::SetInt("RateUsShowedCount", 7);
  // The saved time is 8 seconds short of five hours, so that mark is passed within the 16 seconds
  // played. The message, which says the player isn't in the menu and the rating panel won't show,
  // must then not repeat in the next 20.
  Preferences::SetFloat("PlayedTime", 5 * 3600 - 8);
  Build("{ReviewSystem: {}}");
  Play(16);
  EXPECT_EQ(Logged("Menüde değil. Oylama paneli gösterilmeyecek!"), 1);
  Play(20);
  EXPECT_EQ(Logged("Menüde değil"), 1);
  EXPECT_EQ(Preferences::GetInt("RateUsShowedCount"), 7);
}

TEST_F(GoldShop, AReviewLogsTheCodeOfAFailedStepAndALaunchNeedsAFreshRequest) {
  ReviewService& service = ReviewService::Instance();
  service.failure = ReviewErrorCode::PlayStoreNotFound;
  Build("{ReviewSystem: {}}")->Get<ReviewSystem>()->TestRate();
  Step(3);
  EXPECT_EQ(Logged("PlayStoreNotFound"), 1);
  // The service is a singleton, so the forced failure must be cleared or it would decide the
  // launch below and carry over to later tests.
  service.failure = ReviewErrorCode::NoError;

  ReviewErrorCode launched = ReviewErrorCode::NoError;
  // No request produced id 7, so the launch ends in InvalidRequest and no Review object appears.
  service.LaunchReviewFlow({.id = 7}).Then([&](ReviewErrorCode code) { launched = code; });
  Step(2);
  EXPECT_EQ(launched, ReviewErrorCode::InvalidRequest);
  EXPECT_FALSE(FindObject("Review"));
}

TEST_F(GoldShop, OffersNeedTheServersSwitchAndAMatchingSceneAndList) {
  Build(R"(
    - name: Offer
      SpecialOffer:
        specialOfferShowInfo: Scenes
        specialOfferPanel: /Panel
        offerScene: {sceneList: [{sceneName: Vuzad, isOnline: true}]}
        specialOffer: {welcomepack: {imagePath: Sprites/InApp/welcomepack, imageObject: /Panel/w, offerType: InApp},
                       rockpack: {imagePath: Sprites/InApp/rockpack, imageObject: /Panel/r, offerType: Link}}
    - {name: Panel, active: false, children: [{name: w, Image: {}}, {name: r, Image: {}}]})");
  const auto offer = Find<SpecialOffer>();
  // The scene just left is set on each call because the control resets it, as the second case
  // checks.
  const auto check = [&](SpecialOfferSceneInfo left) {
    SpecialOffer::backtoSceneName = left;
    offer->ShowSpecialOfferControl();
    Play(1.1f);
  };
  ExternalDatabase::infosFromServer = {{"PopupOfferSystemIsOpen", "0"}};
  check({"Vuzad", true});
  EXPECT_FALSE(FindObject("Panel"));

  ExternalDatabase::infosFromServer = {{"PopupOfferSystemIsOpen", "1"},
                                       {"PopupOfferSystemPackets", R"(["welcomepack"])"}};
  // Same scene name but the wrong online flag: both parts must match an entry of sceneList.
  check({"Vuzad", false});
  EXPECT_FALSE(FindObject("Panel"));
  EXPECT_EQ(SpecialOffer::backtoSceneName, SpecialOfferSceneInfo{});

  // Now switch and scene match. The log reports rockpack as closed by the server, since only
  // welcomepack is in its list, and then that all packs have been bought.
  check({"Vuzad", true});
  EXPECT_EQ(Logged("rockpack server tarafından kapatılmış."), 1);
  // The store of this test isn't ready, so nothing counts as purchasable.
  EXPECT_EQ(Logged("Tüm paketler satın alınmış."), 1);
}

TEST_F(GoldShop, WhileTheServerKeepsOffersOffTheTimerRuleChecksEveryTenSeconds) {
  ExternalDatabase::infosFromServer = {};
  Build(R"(
    - {name: Offer, SpecialOffer: {specialOfferShowInfo: Timer, specialOfferPanel: /Panel}}
    - {name: Panel, active: false})");
  Find<SpecialOffer>()->ShowSpecialOfferControl();
  // Checks at 0, 10 and 20 seconds each log that the server closed the offer system, which makes
  // 3. The message that time is up comes only at 10 and 20, which makes 2.
  Play(25);
  EXPECT_EQ(Logged("Teklif sistemi server tarafından kapatıldı."), 3);
  EXPECT_EQ(Logged("Süre doldu."), 2);
}

}  // namespace
}  // namespace Korvan
