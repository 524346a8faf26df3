/*
 * Drives the older character screen and its weapon market through their controllers and checks
 * stored balances, rows and visible parts. Tests first write ownership, experience and money to
 * the saved data, then call ShowDetail, which loads the rows and selects one; the buy, upgrade and
 * market controllers then act on that selection. LoadCharacterName comes before a purchase, and a
 * refused step must leave the balances as they were.
 */
#include "engine/ui/ui.h"
#include "game/backend/data/saved/currencies.h"
#include "game/backend/data/saved/inventory.h"
#include "game/character/character_test.h"
#include "game/character/definitions/balance.h"
#include "game/character/definitions/characters.h"
#include "game/menus/module.h"
#include "game/menus/older/older_character_deals.h"
#include "game/menus/older/older_characters.h"
#include "game/menus/older/older_weapon_market.h"

namespace Korvan {
namespace {

const std::string kAlex = "Character_Alex", kAlice = "Character_Alice";

// The older character screen with a stage for its model, as a scene would place it.
class OlderScreens : public CharacterTest {
 protected:
  OlderScreens() {
    InstallOnce(InstallMenus);
    root = Build(R"(
      name: Test
      children:
        - {name: Spot}
        - {name: Eye, Camera: {}, CameraController: {enabled: false}}
        - {use: ui/canvas, children: [{use: menu/older/screen, stage: /Spot, camera: /Eye}]}
    )");
  }

  template <class T>
  Ref<T> Find(const std::string& name) const {
    return root->FindDescendant(name)->Get<T>();
  }
  Ref<CharacterUIManager> Screen() const { return Find<CharacterUIManager>("Characters"); }
  Ref<WeaponMarketController> Market() const { return Find<WeaponMarketController>("Market"); }
  Ref<WeaponBuyController> Confirmations() const { return Find<WeaponBuyController>("Market"); }
  Ref<CharacterUIInfo> Row(const std::string& key) const { return Find<CharacterUIInfo>(key); }
  bool Shows(const std::string& name) const { return root->FindDescendant(name)->ActiveSelf(); }
  int Rows(const std::string& slot) const {
    int rows = 0;
    // Rows under a closed page are visited too, so a row's own flag decides; rows that are
    // switched off are left out of the count.
    for (const auto& row :
         root->FindDescendant(slot)->GetAllInChildren<WeaponButtonInfo>(Include::Inactive)) {
      if (row->Self().ActiveSelf()) ++rows;
    }
    return rows;
  }
  // As a tap on a row does.
  void ShowDetail(const std::string& key) const {
    // Rows are loaded from the saved data before one is shown; otherwise it could present
    // ownership and experience from before the test changed them.
    Screen()->LoadAllRows();
    Row(key)->Show();
  }
  static std::tuple<int, int, int> Balances() {
    return {Database::CharacterMetalPart.Get(), Database::Gold.Get(), Database::Cash.Get()};
  }

  Ref<Object> root;
};

TEST_F(OlderScreens, AnAbilityLevelBeyondTheTableTakesItsNearestRow) {
  using namespace OlderAbilities;
  const auto& levels = CharacterInfoSystem::Instance()->characterBaseInfo.characterAbilityInfo;
  const int last = levels.At(CharacterInformation::kTopLevel).GetCharAbilityIncAmount();
  EXPECT_EQ(IncrementAt(2), levels.At(2).GetCharAbilityIncAmount());
  // Levels are clamped to the table: one past the top reads the last row, and 0 reads row 1.
  EXPECT_EQ(IncrementAt(CharacterInformation::kTopLevel + 1), last);
  EXPECT_EQ(IncrementAt(0), levels.At(1).GetCharAbilityIncAmount());
  EXPECT_EQ(LastIncrement(), last);
}

TEST_F(OlderScreens, AnOwnedRowShowsTheThresholdOfItsOwnExperience) {
  Saved().AddNewCharacter(kAlex);
  Saved().characterInfos.characterRuntimeInfo.At(kAlex).characterRuntimeEXP = 5000;
  ShowDetail(kAlex);
  const CharacterDetailInfo& shown = Screen()->cDIGeneral;
  EXPECT_EQ(shown.curXP, 5000);
  EXPECT_EQ(shown.tarXP, static_cast<int>(CharacterExtentions::getCharacterNextLevelExp(5000)));
  // Shows that the two thresholds differ, so the check above cannot pass with a value worked out
  // from 0 experience.
  EXPECT_NE(shown.tarXP, static_cast<int>(CharacterExtentions::getCharacterNextLevelExp(0)));
  EXPECT_EQ(shown.level, CharacterExtentions::getCharacterLevel(5000));
}

TEST_F(OlderScreens, ACharacterIsSoldOnceAndThenShowsAsTheCurrentOne) {
  Saved().AddNewCharacter(kAlex);
  Database::Cash = 20'000;
  ShowDetail(kAlice);
  EXPECT_TRUE(Shows("Action/Buy"));
  const auto buyer = Find<CharacterBuyController>("Characters");
  buyer->LoadCharacterName();
  buyer->OfferCharacter();
  EXPECT_TRUE(Shows("BuyCharacter"));
  buyer->BuyCharacter();
  // Alice costs 7,000: 20,000 - 7,000 = 13,000. That would still cover a second sale, so the
  // unchanged balance further down is due to ownership, not to a lack of cash.
  EXPECT_EQ(Database::Cash.Get(), 13'000);
  EXPECT_EQ(Row(kAlice)->buyEdInfo, CharacterDetailInfo::kCurrent);
  EXPECT_EQ(Screen()->cDIGeneral.buyEd, CharacterDetailInfo::kCurrent);
  EXPECT_FALSE(Shows("Action/Buy"));

  buyer->LoadCharacterName();
  buyer->BuyCharacter();
  EXPECT_EQ(Database::Cash.Get(), 13'000) << "she is owned";
}

TEST_F(OlderScreens, AnUpgradeStopsAtTheExperienceLevel) {
  Saved().AddNewCharacter(kAlex);
  Saved().characterInfos.CurrentCharacterName = kAlex;
  CharacterRuntimeInfo& alex = Saved().characterInfos.characterRuntimeInfo.At(kAlex);
  alex.characterRuntimeEXP = 0;
  // Climbs in steps of 100 to the first value that counts as level 3, so the test does not depend
  // on the exact thresholds.
  while (CharacterExtentions::getCharacterLevel(alex.characterRuntimeEXP) < 3)
    alex.characterRuntimeEXP += 100;
  Database::Cash = 10'000;
  ShowDetail(kAlex);
  EXPECT_TRUE(Shows("Action/Upgrade"));

  const auto upgrader = Find<CharacterUpgradeController>("Characters");
  // Four taps against room for two: the ability goes from 1 to 3, 10,000 - 2 * 500 = 9,000, and
  // the other taps must cost nothing although cash is left.
  for (int tap = 0; tap < 4; ++tap) upgrader->BuyUpgrade();
  EXPECT_EQ(alex.characterRuntimeAbilityLevel.Get(), 3);
  EXPECT_EQ(Database::Cash.Get(), 9'000) << "two upgrades of 500";
  EXPECT_FALSE(Shows("Action/Upgrade"));
  EXPECT_TRUE(Shows("Action/Selected"));
}

TEST_F(OlderScreens, TheMarketOfACharacterForSaleStaysShut) {
  Saved().AddNewCharacter(kAlex);
  ShowDetail(kAlice);
  for (const char* slot : {"pri", "sec", "gra"}) {
    EXPECT_FALSE(root->FindDescendant("Slots")->FindDescendant(slot)->Get<Button>()->Interactable()) << slot;
  }
  // Called directly, past the disabled button, because the market itself must also refuse a
  // character who is not owned.
  Market()->OpenWeaMarket("pri");
  EXPECT_FALSE(Shows("Market/Page"));
  EXPECT_EQ(Rows("pri"), 0);
}

TEST_F(OlderScreens, TheMarketChargesOnlyForTheSelectedWeaponsNextStep) {
  Saved().AddNewCharacter(kAlex);
  Database::Gold = 150;
  Database::CharacterMetalPart = 250;
  Database::Cash = 0;
  ShowDetail(kAlex);
  const auto confirm = Confirmations();
  confirm->LoadCharacterName();
  confirm->CraftWeapon();
  confirm->BuyWeapon();
  EXPECT_EQ(Balances(), std::tuple(250, 150, 0)) << "nothing is selected";

  Market()->OpenWeaMarket("pri");
  const int listed = Rows("pri");
  // A copy, since currentWeapon moves on to another weapon once this one is bought.
  const std::string first = Market()->currentWeapon->weaName;
  confirm->LoadCharacterName();
  confirm->BuyWeapon();
  EXPECT_EQ(Balances(), std::tuple(250, 150, 0)) << "it is not crafted";
  // The second tap must be free: a craft takes 100 metal, 250 to 150, and the purchase below takes
  // 100 gold, 150 to 50.
  for (int tap = 0; tap < 2; ++tap) confirm->CraftWeapon();
  EXPECT_EQ(Balances(), std::tuple(150, 150, 0));
  for (int tap = 0; tap < 2; ++tap) confirm->BuyWeapon();
  EXPECT_EQ(Balances(), std::tuple(150, 50, 0));
  EXPECT_TRUE(
      Saved().characterInfos.characterRuntimeInfo.At(kAlex).characterRuntimeWeaponInfo.Contains(first));
  World::Step(1 / 60.0f);
  EXPECT_EQ(Rows("pri"), listed - 1);
  EXPECT_NE(Market()->currentWeapon->weaName, first);

  confirm->LoadCharacterName();
  confirm->CraftWeapon();
  confirm->BuyWeapon();
  EXPECT_EQ(Balances(), std::tuple(50, 50, 0)) << "a craft, and too little gold";
  EXPECT_TRUE(Shows("NotEnough"));
}

TEST_F(OlderScreens, EachOpeningListsTheSlotAfresh) {
  Saved().AddNewCharacter(kAlex);
  ShowDetail(kAlex);
  Market()->OpenWeaMarket("sec");
  const int melee = Rows("sec");
  Market()->OpenWeaMarket("sec");
  World::Step(1 / 60.0f);
  // A listing added to the old one would give twice the count; the check for more than 0 keeps an
  // empty list from passing.
  EXPECT_EQ(Rows("sec"), melee);
  EXPECT_GT(melee, 0);
  EXPECT_FALSE(Shows("pri"));
}

}  // namespace
}  // namespace Korvan
