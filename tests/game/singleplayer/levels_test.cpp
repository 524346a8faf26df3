/*
 * Plays the offline levels through their loader and checks what they pay, unlock and show. A test
 * selects a mode and level, loads a scene, calls the loader or the level directly, and then reads
 * the result from the screens and from the saved values. The selection has to come before the
 * load, so that the scene starts with it. The last two tests look at how the game mode is chosen,
 * stored and applied to a scene's objects.
 */
#include "app/modules.h"
#include "engine/content/scenes.h"
#include "engine/ui/text.h"
#include "game/backend/data/saved/currencies.h"
#include "game/backend/data/saved/progress.h"
#include "game/character/match/character_info_controller.h"
#include "game/character/saved/saved_characters.h"
#include "game/singleplayer/levels/level_loader.h"
#include "game/singleplayer/levels/modes.h"
#include "game/singleplayer/levels/secure_the_area.h"
#include "services/device/preferences.h"
#include "services/zombie/zombie_system.h"
#include "support/world_test.h"

namespace Korvan {
namespace {

class Levels : public WorldTest {
 protected:
  Levels() { InstallModules(); }

  static LevelLoader& Enter(int level, const std::string& scene = "Vuzad") {
    Career::Select(GameMode::Offline, level);
    Scenes::LoadNow(scene);
    // Two frames let the new scene start, because the loader's instance is dereferenced right
    // after.
    Step(2);
    return *LevelLoader::Instance();
  }

  static Ref<Object> Screen(const std::string& path) { return FindObject("Screens")->Resolve(path); }
  static bool Shows(const std::string& path) { return Screen(path)->ActiveSelf(); }
  static std::string TextOf(const std::string& path) { return Screen(path)->Get<Text>()->GetText(); }
  static float Experience() {
    return CharacterRuntimeItemInfoManager::Instance()->CurrentRecord()->characterRuntimeEXP;
  }
};

TEST_F(Levels, ATutorialPaysOnceAndTheAdvertPaysOnlyMoneyOnce) {
  LevelLoader& loader = Enter(3);
  loader.GiveRewardControl("tut3");
  // The advert is rewarded twice, yet Total must read 80, the same 80 that the cash check finds on
  // top of the first 350.
  loader.GiveVideoReward();
  loader.GiveVideoReward();
  EXPECT_EQ(TextOf("Total/Amount"), "80");

  // The reward is counted by its key and not by the level: "tut3" comes up a second time, so it
  // pays 0 although level 6 is new. The next number still follows the level, 6 + 1 = 7.
  Enter(6).GiveRewardControl("tut3");
  for (const char* row : {"Experience/Amount", "Pay/Amount", "Total/Amount"}) EXPECT_EQ(TextOf(row), "0");
  EXPECT_EQ(TextOf("NextNumber"), "7");
  EXPECT_FALSE(Shows("DoubleOffer"));
  EXPECT_EQ(Database::SinglePlayerLevelGameCount.Get().At("tut3").Get(), 2);
  EXPECT_EQ(Database::Cash.Get(), 350 + 80);
  EXPECT_EQ(Experience(), 120);
  EXPECT_EQ(Database::Xp.Get(), 0) << "only the server grants it";
}

TEST_F(Levels, ASkipNeedsFifteenGoldAndALevelToGoTo) {
  struct Case {
    const char* scene;
    int level, gold, goldLeft, selected;
  };
  // Level 15 has nothing after it, so 20 gold stays 20. With 14 gold the price is missed by one.
  // The last case pays, 20 - 15 = 5, and moves from level 3 to 4.
  for (const Case& it :
       {Case{"Vuzad", 15, 20, 20, 15}, Case{"Vuzad", 3, 14, 14, 3}, Case{"Capture Area - 3", 3, 20, 5, 4}}) {
    Database::Gold = it.gold;
    Enter(it.level, it.scene).SkipLevel();
    EXPECT_EQ(Database::Gold.Get(), it.goldLeft);
    EXPECT_EQ(Career::CurrentLevel(), it.selected);
  }
  // The one skip that went through was in a capture scene, so it raises that mode's progress to 4
  // and leaves the other at 0.
  EXPECT_EQ(Database::SecureAreaPassedLevel.Get(), 0);
  EXPECT_EQ(Database::AttackAreaPassedLevel.Get(), 4);
}

TEST_F(Levels, TheRushComesWithTheFirstZombieAndAReplayedWinPaysButClosesNothing) {
  // Progress of 9 lies beyond level 4, which makes this win a replay; it must still be 9 at the
  // end.
  Database::SecureAreaPassedLevel = 9;
  // Fourteen zombies, one every 2.6 s, and two more with the first.
  Enter(4);
  // The looks fall at about 2.3, 4.6 and 6.9 s. The first zombie comes at 2.6 s with two more,
  // making 3, and the next at 5.2 s makes 4.
  for (const std::size_t alive : {0, 3, 4}) {
    Play(2.3f);
    EXPECT_EQ(FindAll<ZombieSystem>().size(), alive);
  }

  // Its own grenade kills the player along with the last zombie.
  const Ref<Level> level = Find<Level>();
  Find<CharacterInfoController>()->CharacterHealthDamage(10'000);
  EXPECT_TRUE(Shows("Lose"));
  // The kills are only reported to the level, so the zombies still standing have to be cleared by
  // the win itself. The win also replaces the Lose screen, and the later call to Lose must not
  // bring it back.
  for (int kill = 0; kill < 15; ++kill) level->ZombieKilled();
  level->Lose();
  EXPECT_TRUE(Shows("Win"));
  EXPECT_FALSE(Shows("Lose"));
  EXPECT_TRUE(FindAll<ZombieSystem>().empty());
  EXPECT_EQ(Database::Cash.Get(), 350 + 44);
  EXPECT_EQ(Database::SecureAreaPassedLevel.Get(), 9);
}

TEST_F(Levels, TheDemoButtonKeepsTheStoredModeAndTheOnlineOneReplacesIt) {
  for (const auto& [button, mode] :
       {std::pair{"StartCityMap", GameMode::Tutorial}, {"StartOnlineMode", GameMode::Online}}) {
    Scenes::LoadNow("Empty");
    // Both rounds start from Tutorial, so a kept mode can be told from a replaced one.
    SetGameMode(GameMode::Tutorial);
    Build("{GameStarter: {}, GameStartDemo: {}}")->Send(button);
    EXPECT_EQ(Preferences::GetString("ldinfo"), "Vuzad") << button;
    EXPECT_EQ(CurrentGameMode(), mode) << button;
    Preferences::SetString("ldinfo", "");
  }
}

TEST_F(Levels, AnUnknownModeIsOnlineAndWhatAModeHidesNeverWakes) {
  Preferences::SetInt("GameMode", 7);
  Preferences::SetInt("CurrentMode", 0);
  // The two managers reach different answers here: Alone is hidden as if online, while Off and On
  // are switched as if offline. Those two names are quoted because YAML may read a bare off or on
  // as a boolean.
  const Ref<Object> map = Build(R"(
    SceneModeManager: {disableWhenOnline: [./Alone], disableWhenOffline: [./Together]}
    ModeManager: {_enableOnOfflineComponentList: [./Off], _disableOnOfflineComponentList: [./On]}
    children:
      - {name: Alone, LevelLoader: {}}
      - {name: Together}
      - {name: "Off", GameStartDemo: {enabled: false}}
      - {name: "On", GameStartDemo: {}})");
  // No instance means that Alone was switched off before its LevelLoader could wake.
  EXPECT_FALSE(LevelLoader::Instance());
  EXPECT_TRUE(map->FindChild("Together")->IsActive());
  EXPECT_TRUE(map->FindChild("Off")->Get<GameStartDemo>()->Enabled());
  EXPECT_FALSE(map->FindChild("On")->Get<GameStartDemo>()->Enabled());
}

}  // namespace
}  // namespace Korvan
