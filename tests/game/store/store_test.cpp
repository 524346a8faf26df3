/*
 * Plays the store and its adverts against simulated services and reads the results from the saved
 * database, the texts on screen and the log. A purchase starts at InAppManager, is answered by a
 * click on the checkout and has reached the database a step later. Adverts start from a won level,
 * the menu's clock or an offered video, and time passes a second a step. The services are
 * singletons, whose behaviour is set through Conditions() or hasAdverts before the call that
 * should feel it.
 */
#include "engine/content/scenes.h"
#include "game/backend/data/saved/currencies.h"
#include "game/backend/data/saved/inventory.h"
#include "game/backend/data/saved/purchases.h"
#include "game/character/energy/energy.h"
#include "game/menus/module.h"
#include "game/shell/events/game_event.h"
#include "game/social/social_test.h"
#include "game/store/adverts/interstitials.h"
#include "game/store/adverts/rewarded_videos.h"
#include "game/store/module.h"
#include "game/store/purchases/in_app_manager.h"
#include "game/store/purchases/pack_grants.h"
#include "game/store/store_menu.h"
#include "game/store/store_window.h"
#include "services/device/adverts.h"
#include "services/device/module.h"
#include "services/device/preferences.h"

namespace Korvan {
namespace {

class StoreTest : public SocialTest {
 protected:
  StoreTest() {
    for (const auto install : {InstallDevice, InstallMenus, InstallStore}) InstallOnce(install);
  }
};

class Store : public StoreTest {
 protected:
  static void OpenMenu() {
    Build(kStoreMenu);
    Step(2);
  }
  static void LeaveMenu() {
    // The two roots that kStoreMenu declares. A root added there must be named here too, or it
    // would outlive the menu.
    for (const char* root : {"Managers", "Menu"}) DestroyNow(FindObject(root));
  }
  static void Buy(const std::string& name, const char* answer = "Pay") {
    InAppManager::instance->BuyItem(name);
    Click(answer);
    Step();
  }

  static Ref<QMINAppUIcustomizer> Window() { return Find<QMINAppUIcustomizer>(Include::Inactive); }
  static PurchaseService::Conditions& Conditions() { return PurchaseService::Instance().conditions; }
  static std::string Outcome() { return TextOf("Result/Window/Header/Title"); }
  // Each entry is the product, a space and the error. The product has the prefix "korvan." when
  // the payment was cancelled or declined, and stands bare when the game refused it, as in
  // "rockpack AlreadyPurchased".
  static std::vector<std::string> Errors() {
    std::vector<std::string> errors;
    for (const auto& error : Database::InAppErrorInfos.Get())
      errors.push_back(error.productName + ' ' + error.errorName);
    return errors;
  }
};

TEST_F(Store, EachGoldPackGrantsWhatItsCardShowsAndAllButTheSmallestEndAdverts) {
  OpenMenu();
  Window()->OpenWithGold();
  for (const std::string name : {"gold1", "gold1", "gold2", "gold3", "gold4", "gold5", "gold6"}) {
    // Cleared before each purchase: the balance is then the grant alone, and a flag set by gold2
    // can't pass for gold3's.
    Database::Gold = 0;
    Database::RemoveAds = false;
    Buy(name);
    std::string shown = FindObject(name + "/Showcase")->GetInChildren<Text>()->GetText();
    std::erase(shown, '.');
    EXPECT_EQ(std::to_string(Database::Gold), shown);
    EXPECT_EQ(Database::RemoveAds, name != "gold1");
  }
  EXPECT_EQ(Database::InAppPurchasedInfo->At("gold1").amountPurchased, 2);
}

TEST_F(Store, SupplyPacksGrantTheirContentsAndAnnounceThemselves) {
  OpenMenu();
  std::vector<std::string> announced;
  InAppManager::InAppPurchasedPackEvent.Add(Window(),
                                            [&](const std::string& name) { announced.push_back(name); });
  Buy("welcomepack");
  Buy("firstaidkitpack");
  using namespace Database;
  // Gold includes the 25 that a new save starts with, so the two packs bring 500 between them.
  EXPECT_THAT((std::vector<int>{Gold, CharacterMetalPart, CharacterFood, LockPick, CharacterAdrenaline,
                                CharacterMedicine}),
              testing::ElementsAre(525, 25, 15, 5, 5, 5));
  EXPECT_THAT(announced, testing::ElementsAre("welcomepack", "firstaidkitpack"));
}

TEST_F(Store, ACharacterPackKeepsProgressResetsEnergyAndSellsOnce) {
  OpenMenu();
  const std::string mike = "Character_Mike";
  const auto energy = CharacterEnergyTestManager::Instance();
  Saved().AddNewCharacter(mike);
  Saved().characterInfos.characterRuntimeInfo.At(mike).characterRuntimeAbilityLevel = 3;
  energy->CharacterReduceEnergy(mike);
  Buy("rockpack");

  const CharacterRuntimeInfo record = Database::CharacterInfos->characterRuntimeInfo.At(mike);
  EXPECT_EQ(record.characterRuntimeAbilityLevel, 3);
  EXPECT_TRUE(record.characterRuntimeWeaponInfo.Contains("RuntimeBombPropane_01"));
  EXPECT_EQ(energy->DBInfo(mike).energyAmount, CharacterEnergyInfoSystem::MaxEnergy(mike));

  LeaveMenu();
  OpenMenu();
  Window()->OpenWithSelectedCategory(QMIAPPCategories::speacialOffers);
  Step();
  EXPECT_TRUE(FindObject("rockpack/Buy/Owned"));
  EXPECT_FALSE(FindObject("swiftpack/Buy/Owned"));
  // No answer is clicked: the refusal is recorded within the call itself.
  InAppManager::instance->BuyItem("rockpack");
  EXPECT_THAT(Errors(), testing::ElementsAre("rockpack AlreadyPurchased"));
}

TEST_F(Store, TheUploadComesTwoRealSecondsAfterAPurchase) {
  BeginSession();
  OpenMenu();
  SkipClock(60);
  Step();
  Buy("gold2");
  const int before = server->Count("SET_USER");
  // With the game's time stopped, only a wait in real time can end. The two seconds fall between
  // 115 and 125 steps: no upload by the first mark, one by the second.
  Time::SetScale(0);
  Step(115);
  EXPECT_EQ(server->Count("SET_USER"), before);
  Step(10);
  EXPECT_EQ(server->Count("SET_USER"), before + 1);
}

TEST_F(Store, FailuresGrantNothingAndTheNewestFiveAreKept) {
  OpenMenu();
  Buy("gold1", "Cancel");
  EXPECT_THAT(Errors(), testing::ElementsAre("korvan.gold1 UserCancelled"));
  Conditions().declinesPayments = true;
  for (int attempt = 0; attempt < 5; ++attempt) Buy("welcomepack");
  // One cancelled and five declined purchases make six errors. Five are kept, so the cancelled
  // one, the oldest, has dropped out.
  EXPECT_EQ(Errors(), std::vector<std::string>(5, "korvan.welcomepack PaymentDeclined"));
  EXPECT_TRUE(IAPProductInfo::GetProductIsPurchasable("welcomepack"));

  InAppManagerListener::instance->ProcessPurchase("unlisted");
  EXPECT_EQ(Errors().back(), "unlisted ProductNull");
  Click("Done");
  // The capital letter makes this an unknown product, since names are matched exactly.
  IAPProcessManager::instance->IAPProcess("Gold2");
  EXPECT_EQ(Outcome(), "WARNING!");
  EXPECT_EQ(Database::Gold, 25);
  EXPECT_FALSE(Database::RemoveAds);
}

TEST_F(Store, APaymentThatFindsNoMenuWaitsForTheNext) {
  OpenMenu();
  InAppManager::instance->BuyItem("gold2");
  LeaveMenu();
  // The checkout outlives the menu that opened it, so this payment finds no manager to receive it.
  // The gold stays at 25 until the next OpenMenu, which adds the 600.
  Click("Pay");
  Play(1);
  EXPECT_EQ(Database::Gold, 25);
  OpenMenu();
  EXPECT_EQ(Outcome(), "SUCCESFULLY");
  EXPECT_EQ(Database::Gold, 625);
}

TEST_F(Store, WidgetsWaitForTheServiceAndBindOnce) {
  Conditions().reachable = false;
  OpenMenu();
  Window()->OpenWithGold();
  Play(2);
  Click("gold2/Buy");
  EXPECT_FALSE(Find<Checkout>());

  Conditions().reachable = true;
  // A second manager joins the first, so the cards may hear twice that the service is ready. A
  // button bound twice would start two purchases with one click.
  Build("{InAppManager: {}}");
  Play(1.1);
  EXPECT_EQ(TextOf("gold2/Buy/Label"), "4.99 USD");
  EXPECT_EQ(IAPProductInfo::GetProductPrice("gold7"), "failed");
  for (int purchase = 0; purchase < 2; ++purchase) {
    Click("gold2/Buy");
    Click("Pay");
    Step(3);
  }
  EXPECT_THAT(Errors(), testing::IsEmpty());
}

TEST_F(Store, OnlyASuccessfulRestoreIsStoredAsDone) {
  OpenMenu();
  Buy("swiftpack");
  Database::RemoveAds = false;
  // The sets that fail come first, because neither flag is cleared between rounds: the defaults
  // can't restore, the second set can't reach the service, and the third can do both.
  for (const PurchaseService::Conditions conditions :
       {PurchaseService::Conditions{}, {.reachable = false, .canRestore = true}, {.canRestore = true}}) {
    Conditions() = conditions;
    InAppManager::instance->RestorePuchaseButton();
    Step();
    const bool works = conditions.reachable && conditions.canRestore;
    EXPECT_EQ(Database::IsPurchasedRestored, works);
    EXPECT_EQ(Database::RemoveAds, works);
  }
}

TEST_F(Store, ACategoryWithoutAPageLeavesTheLastOne) {
  OpenMenu();
  Window()->OpenWithCash();
  EXPECT_TRUE(FindObject("NoAdverts"));
  Database::RemoveAds = true;
  // Every category has its page now, so one from a newer save stands in.
  Window()->OpenWithSelectedCategory(static_cast<QMIAPPCategories>(5));
  // The page stays, yet it is refreshed: the NoAdverts offer goes once RemoveAds is set.
  EXPECT_TRUE(FindObject("Pages/cash"));
  EXPECT_FALSE(FindObject("Pages/gold"));
  EXPECT_FALSE(FindObject("NoAdverts"));
}

TEST_F(Store, TheOffersTabsAndTheirRowFollowEachOther) {
  OpenMenu();
  Window()->OpenWithSelectedCategory(QMIAPPCategories::speacialOffers);
  Step(2);
  const auto row = Find<ScrollView>();
  Click("Section1");
  Step(2);
  EXPECT_NEAR(row->NormalizedPosition().x, 1, 0.001);
  EXPECT_TRUE(FindObject("Section1/Mark"));
  row->SetHorizontalPosition(0.4f);
  Step(2);
  EXPECT_TRUE(FindObject("Section0/Mark"));
  EXPECT_FALSE(FindObject("Section1/Mark"));
}

TEST_F(Store, TheTabStripHoldsItsTabOnABorderThatARealScrollLandsOn) {
  // A row whose view reports 0.3 as a hair above it.
  Build(R"(
    use: ui/canvas
    children:
      - name: Strip
        InAppSliderController:
          scrollRect: ./Row
          iapSlider: {"0": ./Tabs/Tab0, "1": ./Tabs/Tab1, "2": ./Tabs/Tab2}
          sliderEps: [0, 0.3, 0.7]
        children:
          - name: Tabs
            children:
              - repeat: [A, B, C]
                name: Tab$index
                Button: {onClick: [{call: "../..:InAppSliderController.ChangeSliderButton", with: $index}]}
                children: [{name: Mark}, {use: ui/heading, text: $item}]
          - {use: ui/scroll_row, name: Row, children: [{Rect: {width: 2048}}]})");
  Step(2);
  const auto row = Find<ScrollView>();
  const auto selected = [] {
    std::vector<int> marked;
    for (int tab = 0; tab < 3; ++tab) {
      if (FindObject(fmt::format("Tab{}/Mark", tab))) marked.push_back(tab);
    }
    return marked;
  };
  // A tab begins at its entry in sliderEps, and a position right on such a border changes nothing:
  // 0.3 keeps tab 0 when reached from there, and tab 1 when reached from 0.5. Even 0 keeps tab 2,
  // and it takes 0.29, between two borders, to mark tab 0.
  const std::pair<float, int> scrolls[] = {{0.3f, 0}, {0.5f, 1}, {0.3f, 1}, {0.7f, 1},
                                           {0.8f, 2}, {0.7f, 2}, {0, 2},    {0.29f, 0}};
  for (const auto& [position, tab] : scrolls) {
    row->SetHorizontalPosition(position);
    Step(2);
    EXPECT_THAT(selected(), testing::ElementsAre(tab)) << "at " << row->NormalizedPosition().x;
  }

  // Tab 1 scrolls to 0.31, just past its border at 0.3. Tab 0 goes to 0, where a bare scroll left
  // tab 2 marked above, so the click has to move the mark too.
  const std::pair<int, float> buttons[] = {{1, 0.31f}, {2, 1}, {0, 0}};
  for (const auto& [tab, position] : buttons) {
    Click(fmt::format("Tab{}", tab));
    Step(2);
    EXPECT_NEAR(row->NormalizedPosition().x, position, 1e-3f);
    EXPECT_THAT(selected(), testing::ElementsAre(tab));
  }
}

class Adverts : public StoreTest {
 protected:
  Adverts() { Time::SetMaxDelta(1); }

  static void Launch(bool hasAdverts = true) {
    AdvertService::Instance().hasAdverts = hasAdverts;
    Build("{use: store/adverts}");
    Pass(2);
  }
  static void Pass(int seconds) {
    for (; seconds > 0; --seconds) World::Step(1);
  }
  static bool Showing() { return bool(Find<AdvertCard>()); }
  // Whether an advert follows.
  static bool Win(const std::string& level, int number = 1) {
    Preferences::SetInt("CurrentLevel", number);
    IronSourceInterstitialManager::PlayLevelName(level);
    const bool shown = Showing();
    Pass(70);
    return shown;
  }
  void Offer(Owner owner = Owner::Forever()) {
    IronSourceManager::instance->ShowAd(owner, [this] { ++rewards; });
  }

  int rewards = 0;
};

TEST_F(Adverts, AVideoPausesTheGameAndPaysOnceHoweverOftenTheServiceWasStarted) {
  Launch();
  // The service is started again here and by a second set of advert objects. A reward heard twice
  // would show in the count.
  IronSourceManager::instance->IronSourceInit();
  Build("{use: store/adverts}");
  Build("{GameEventListener: {Event: Events/giveVideoReward}}")
      ->Get<GameEventListener>()
      ->response.Add(Owner::Forever(), [this] { rewards += 100; });
  Time::SetScale(0.5f);
  Offer();
  // A video is over within six seconds, so a scale still at 0 after ten shows that its time stands
  // still while the app is paused.
  World::NotifyPause(true);
  Pass(10);
  EXPECT_EQ(Time::Scale(), 0);
  World::NotifyPause(false);
  Pass(6);
  EXPECT_EQ(Time::Scale(), 0.5f);
  EXPECT_EQ(rewards, 1);

  // Without a callback the reward goes to the giveVideoReward event, whose listener adds 100 to
  // the 1 already counted.
  IronSourceManager::instance->ShowAd();
  Pass(6);
  EXPECT_EQ(rewards, 101);
}

TEST_F(Adverts, ARewardOutlastsASkipButNeitherAFailureNorItsOwner) {
  Launch();
  const auto watchAnother = [] { IronSourceManager::instance->ShowAd(), Pass(6); };
  Offer();
  // A skipped video pays nothing, but its reward stays pending: the next one watched to its end
  // pays it, though that call brought no callback.
  Find<AdvertCard>()->Skip();
  Pass(6);
  EXPECT_EQ(rewards, 0);
  watchAnother();
  EXPECT_EQ(rewards, 1);

  const Ref<Object> screen = Object::Create("Screen");
  Offer(screen);
  DestroyNow(screen);
  Pass(6);

  // A failed offer drops its reward, as the destroyed screen dropped the one before, so the last
  // video finds nothing to pay.
  AdvertService::Instance().hasAdverts = false;
  Offer();
  Step(2);
  EXPECT_EQ(Logged("REWARD VIDEO FAILED!"), 2);
  AdvertService::Instance().hasAdverts = true;
  watchAnother();
  EXPECT_EQ(rewards, 1);
}

TEST_F(Adverts, EveryThirdWinAndTheFourthTutorialLevelShowOneOrPutItOff) {
  Launch(false);
  // The third win is due an advert, but none has loaded. The first win after one has loaded gets
  // it, then two go without and the next shows one again.
  for (int win = 0; win < 3; ++win) EXPECT_FALSE(Win("sa1"));
  EXPECT_FALSE(Win("tut3", 4));
  AdvertService::Instance().hasAdverts = true;
  Pass(40);

  for (const bool shown : {true, false, false, true}) EXPECT_EQ(Win("ca2"), shown);
  EXPECT_FALSE(Win("tut3", 4));
  EXPECT_TRUE(Win("tut4", 5));
  EXPECT_FALSE(Win("tut3", 3));
  EXPECT_TRUE(Win("tut3", 4));
}

TEST_F(Adverts, OnlyTimeInTheMenuCounts) {
  Launch();
  // Three times 299 seconds make 897 in all but only 598 in the menu, where an advert is due after
  // 600. Four more seconds bring it to 602.
  for (const char* scene : {"MENU", "Vuzad", "MENU"}) {
    Scenes::loaded(scene);
    Pass(299);
  }
  EXPECT_EQ(Logged("Menü için reklam süresi doldu"), 0);
  Pass(4);
  EXPECT_TRUE(Showing());
}

TEST_F(Adverts, TheMenuTriesEveryTenSecondsUntilOneHasLoaded) {
  Launch(false);
  Scenes::loaded("MENU");
  // The advert is due at 600 seconds and tried again at 610 and 620, hence three lines by 625.
  // Once shown, the next is more than these 500 seconds away.
  Pass(625);
  EXPECT_EQ(Logged("Menü için reklam süresi doldu"), 3);
  AdvertService::Instance().hasAdverts = true;
  Pass(500);
  EXPECT_EQ(Logged("Menü için reklam gösteriliyor"), 1);
}

TEST_F(Adverts, APlayerWhoPaidSeesOnlyTheVideosThatPay) {
  Database::RemoveAds = true;
  Launch();
  Scenes::loaded("MENU");
  Pass(602);
  EXPECT_FALSE(Showing());
  EXPECT_FALSE(Find<InterstitialAdControl>()->MenuInterstitialAdState());
  for (int win = 0; win < 3; ++win) EXPECT_FALSE(Win("sa1"));
  Offer();
  Pass(6);
  EXPECT_EQ(rewards, 1);
}

}  // namespace
}  // namespace Korvan
