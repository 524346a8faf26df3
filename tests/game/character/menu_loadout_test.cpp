/*
 * Checks that the character model in the menu is armed from the saved record. The fixture builds
 * the managers and answers the respawn hook by replacing the model, much as the menu would. A test
 * saves a loadout, spawns the model or has it armed anew, and lets a few frames pass before it
 * reads the slot records and the inventory. Those frames are needed because the arming is not
 * finished when the call returns.
 */
#include "game/character/menu/menu_loadout.h"

#include "engine/content/resources.h"
#include "game/character/character_test.h"
#include "game/character/hooks.h"
#include "game/character/weapons/character_item_info.h"
#include "services/controller/items/inventory.h"
#include "services/device/preferences.h"

namespace Korvan {
namespace {

using testing::ElementsAre;

class MenuLoadout : public CharacterTest {
 protected:
  MenuLoadout() {
    Build("{use: Characters/managers}");
    Build("{use: Characters/menu_loadout}");
    Saved().AddNewCharacter(kDefaultCharacter);
    // The callback holds this fixture, so the destructor has to disconnect it before the fixture
    // is gone.
    CharacterHooks::RespawnMenuCharacter.Connect([this] { Spawn(); });
  }
  ~MenuLoadout() override { CharacterHooks::RespawnMenuCharacter.Connect({}); }

  // On the first call there is no model yet to destroy.
  void Spawn() {
    Destroy(model);
    model = Instantiate(Resources::Require<Template>(kDefaultCharacter));
  }
  static void Equip(CharacterRuntimeWeaponSlotInfo loadout) {
    Saved().CurrentRecord()->characterRuntimeWeaponSlotList = std::move(loadout);
  }

  // Looked up at each call instead of being kept, so that a test never reads one from before a
  // respawn.
  static Ref<MenuCharacterWeaponSlotSystem> Slots() { return Find<MenuCharacterWeaponSlotSystem>(); }
  // "name loaded+reserve=total" for each record.
  static std::vector<std::string> Records() {
    std::vector<std::string> lines;
    for (const auto& [item, loaded, reserve, total] : Slots()->CurrentWeaponProperties()) {
      lines.push_back(fmt::format("{} {}+{}={}", item->itemName, loaded, reserve, total));
    }
    return lines;
  }
  Ref<Item> InHand() const { return model->Get<Inventory>()->ActiveItem(); }

  Ref<Object> model;
};

// Body leads the records, and the weapons follow in the order of the saved list, not of their slot
// numbers. The unknown name leaves no gap. Although the axe is listed first, the gun is the one in
// the hand. Grenades count as reserve, with none loaded.
TEST_F(MenuLoadout, TheModelCarriesWhatIsSavedAndShowsItsGun) {
  Equip({{"Slot2", "RuntimeAxe_01"},
         {"Slot1", "RuntimeSubMGun_03"},
         {"Slot4", "RuntimeUnknown"},
         {"Slot3", "RuntimeGrenade_01"}});
  Spawn();
  Step(3);
  EXPECT_THAT(Records(), ElementsAre("Body 0+0=0", "RuntimeAxe_01 0+0=0", "RuntimeSubMGun_03 30+90=120",
                                     "RuntimeGrenade_01 0+3=3"));
  EXPECT_EQ(Slots()->CurrentWeaponProperty().characterItemInfo->itemName, "RuntimeSubMGun_03");
  EXPECT_TRUE(InHand()->Model()->IsActive());
  EXPECT_EQ(model->Get<Inventory>()->Amount("RuntimeGrenade_01"), 3);

  // Takes all 120 rounds, 30 loaded and 90 in reserve. The message must appear once, not again in
  // each of the three frames.
  InHand()->Usable()->RemoveLoadedRounds();
  model->Get<Inventory>()->Adjust("LightAmmo", -90);
  Step(3);
  EXPECT_EQ(Logged("Mermi bitti."), 1);
  EXPECT_EQ(InHand()->identifier, "RuntimeSubMGun_03") << "running dry switches nothing";
}

TEST_F(MenuLoadout, AChangedInventoryGivesANewModelWithOnlyTheNewWeapons) {
  Spawn();
  Step(3);
  // Saved after the first model was armed with the base pistol, which must not turn up among the
  // new records.
  Equip({{"Slot1", "RuntimeAssaultRifle_01"}});
  // Twice in a frame, so that a model is replaced before it has started.
  MenuCharacterWeaponManager::InventoryChanged();
  MenuCharacterWeaponManager::InventoryChanged();
  Step(3);
  EXPECT_THAT(Records(), ElementsAre("Body 0+0=0", "RuntimeAssaultRifle_01 35+70=105"));
  EXPECT_TRUE(Slots()->IsCompleted());
}

TEST_F(MenuLoadout, TheSameModelCanBeArmedAnewAndChangeWeapons) {
  Spawn();
  Step(3);
  Equip({{"Slot1", "RuntimeSubMGun_02"}, {"Slot2", "RuntimeBat_01"}});
  // Arms the model that is already there, without a respawn, so what the old weapon brought has to
  // be removed. Had the pistol's 72 light rounds stayed, the amount would be 72 + 75 = 147 instead
  // of 75.
  Find<MenuCharacterWeaponManager>()->SetItem();
  Step(3);
  EXPECT_THAT(Records(), ElementsAre("Body 0+0=0", "RuntimeSubMGun_02 25+75=100", "RuntimeBat_01 0+0=0"));
  EXPECT_EQ(model->Get<Inventory>()->Amount("LightAmmo"), 75) << "the pistol's rounds went with it";

  Find<MenuCharacterWeaponManager>()->ChangeWeaponTest("RuntimeBat_01");
  Step(2);
  EXPECT_EQ(InHand()->identifier, "RuntimeBat_01");
  // Putting the weapon away equips the fists, which are an item of their own, so the hand is never
  // without one.
  Slots()->EquipSetFist();
  Step(2);
  EXPECT_EQ(InHand()->identifier, kFists);
}

// In a match, this mode and level give a lone pistol without rounds. The menu must ignore them and
// show the saved weapons, with the pistol at 24 + 72 and the bat with durability left.
TEST_F(MenuLoadout, TheUnarmedTutorialLevelLeavesTheMenuModelWhole) {
  // Saved by a player who left in the middle of it.
  Preferences::SetInt("GameMode", 2);
  Preferences::SetInt("CurrentLevel", 4);
  Equip({{"Slot1", "RuntimePistol_01"}, {"Slot2", "RuntimeBat_01"}});
  Spawn();
  Step(3);
  EXPECT_THAT(Records(), ElementsAre("Body 0+0=0", "RuntimePistol_01 24+72=96", "RuntimeBat_01 0+0=0"));
  EXPECT_GT(Slots()->CurrentWeaponProperties().back().characterItemInfo->meleeWeaponDurability, 0);
}

}  // namespace
}  // namespace Korvan
