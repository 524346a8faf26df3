/*
 * Buys, upgrades and crafts on the older character screen and compares the stored results. Veteran
 * writes a save and balances from an empty scene, quits, and starts again on the screen under
 * test, so that it loads them. The tests then tap through each deal and read the preferences back
 * with Saved and Balances, while CanTap tells which deals the screen offers.
 */
#include "journeys/harness/journey.h"

namespace Korvan {
namespace {

// The older character screen and its weapon market, in the test scene that places them.
class OlderScreens : public Journey {
 protected:
  static constexpr char kScene[] = "Older Characters";

  // Alex at level 3 with one ability level; the balances pay for Alice, two upgrades and one weapon.
  Player& Veteran(const std::vector<std::string>& options = {}) {
    // No ability level is stored here; the first upgrade saves 2, so a missing one counts as 1.
    const Json::Map alex{{"characterRuntimeEXP", ExperienceOfLevel3()},
                         {"characterRuntimeWeaponSlotList", Json::Map{{"Slot1", "RuntimePistol_01"}}},
                         {"characterRuntimeWeaponInfo", Json::Map{{"RuntimePistol_01", nullptr}}},
                         {"characterRuntimeWeaponCraftInfo", nullptr}};
    const Json save = Json::Map{{"characterRuntimeInfo", Json::Map{{"Character_Alex", alex}}},
                                {"CurrentCharacterName", "Character_Alex"}};
    // Alice takes 7000 of the cash and the two upgrades the other 1000; the gold pays for one
    // weapon, and the parts for one craft with 50 left over.
    Player& alice = Join("alice", {.scene = "Empty", .options = options})
                        .SetPref("CharacterInfos", save)
                        .SetPref("Cash", 8'000)
                        .SetPref("Gold", 100)
                        .SetPref("CharacterMetalPart", 150)
                        .Quit();
    alice.setup.scene = kScene;
    return alice.Start().Tap("Open").Until("tappable Character_Alex");
  }
  // Level 3 runs from 1160 to 1682 on the steps that every row of this screen counts on.
  static int ExperienceOfLevel3() { return 1'200; }

  // Reads the stored records, so a change that the game still holds only in memory does not show
  // here.
  static Json Saved(Player& player, const std::string& character, const std::string& field) {
    return Json::Parse(player.Pref<std::string>("CharacterInfos"))["characterRuntimeInfo"][character][field];
  }
  // Compares only the end of a button's path, so a short name is enough, but it has to be
  // distinctive. The short wait lets the screen follow the last tap.
  static bool CanTap(Player& player, const std::string& end) {
    return std::ranges::any_of(player.Wait(0.2).Buttons(),
                               [&](const std::string& path) { return path.ends_with(end); });
  }
  // The order is metal parts, gold, cash, and the expected arrays must keep to it.
  static std::array<int, 3> Balances(Player& player) {
    return {player.Pref("CharacterMetalPart"), player.Pref("Gold"), player.Pref("Cash")};
  }
};

TEST_F(OlderScreens, ACharacterIsBoughtOnceAndUpgradedUpToItsLevel) {
  Player& alice = Veteran().Tap("Character_Alice").UntilText("7000");
  EXPECT_FALSE(CanTap(alice, "Slots/pri")) << "no market for a character for sale";
  alice.Tap("Action/Buy").Tap("Confirm").UntilText("SELECTED");
  EXPECT_EQ(Balances(alice), (std::array{150, 100, 1'000}));
  EXPECT_FALSE(CanTap(alice, "Action/Buy"));
  EXPECT_EQ(Saved(alice, "Character_Alice", "characterRuntimeAbilityLevel"), 1);
  EXPECT_EQ(Json::Parse(alice.Pref<std::string>("CharacterInfos"))["CurrentCharacterName"],
            "Character_Alice");

  // Buying Alice also made her the current character, so Alex has to be chosen again before his
  // upgrade is offered.
  alice.Tap("Back").Tap("Character_Alex").Tap("Action/Choose").Until("tappable Action/Upgrade");
  EXPECT_TRUE(CanTap(alice, "Slots/pri"));
  // The button must be tappable again before the next upgrade, or that tap could come too early.
  alice.Tap("Action/Upgrade").UntilText("UPGRADED").Tap("Confirm").Until("tappable Action/Upgrade");
  EXPECT_EQ(Saved(alice, "Character_Alex", "characterRuntimeAbilityLevel"), 2);
  alice.Tap("Action/Upgrade").Tap("Confirm").UntilText("SELECTED");
  EXPECT_EQ(Saved(alice, "Character_Alex", "characterRuntimeAbilityLevel"), 3);
  EXPECT_EQ(Balances(alice), (std::array{150, 100, 0}));
  EXPECT_FALSE(CanTap(alice, "Action/Upgrade")) << "level 3 caps the ability level";
}

TEST_F(OlderScreens, AWeaponIsCraftedThenBoughtAndTheNextCraftFindsTooFewParts) {
  Player& alice = Veteran().Tap("Character_Alex").Tap("Slots/pri").UntilText("WEAPON MARKET");
  // The weapon can be bought only once it has been crafted.
  EXPECT_FALSE(CanTap(alice, "Deals/Buy"));
  alice.Tap("Deals/Craft").UntilText("CRAFT WEAPON").Tap("Confirm").Until("tappable Deals/Buy");
  EXPECT_EQ(Balances(alice), (std::array{50, 100, 8'000}));
  EXPECT_TRUE(Saved(alice, "Character_Alex", "characterRuntimeWeaponCraftInfo").AsList().empty())
      << "the character records wait for their next save";
  // Losing the focus makes the game save the character records; until then the new craft is
  // missing from the store, although its parts are already paid.
  alice.Do("focus off").Do("focus on");
  // An assertion that stops the test, because front() below needs an element.
  ASSERT_EQ(Saved(alice, "Character_Alex", "characterRuntimeWeaponCraftInfo").AsList().size(), 1u);

  const Json crafted = Saved(alice, "Character_Alex", "characterRuntimeWeaponCraftInfo").AsList().front();
  alice.Tap("Deals/Buy").UntilText("BUY WEAPON").Tap("Confirm").Wait(0.5);
  EXPECT_EQ(Balances(alice), (std::array{50, 0, 8'000}));
  // The crafted entry is the weapon's name, which the purchase turns into a key of the weapon
  // records.
  EXPECT_TRUE(
      Saved(alice, "Character_Alex", "characterRuntimeWeaponInfo").AsMap().Contains(crafted.AsString()));

  // The 50 parts left do not cover another craft, and the refusal must take nothing.
  alice.Tap("Deals/Craft").Tap("Confirm").UntilText("You don't have enough metal parts.");
  EXPECT_EQ(Balances(alice), (std::array{50, 0, 8'000}));
  alice.Tap("Understood").Until("gone NOT ENOUGH");
}

}  // namespace
}  // namespace Korvan
