/*
 * Exercises the saved properties: their defaults, the rules applied on writing and reading, and
 * the trip to and from the JSON text that the server keeps. Writes go through the property
 * objects, and the results are read back as values, as raw stored JSON, from Preferences, or as
 * the whole of GameData. That text is compared as a string, so a change in order or format fails
 * here as surely as a changed value.
 */
#include "game/backend/data/database.h"

#include <array>
#include <climits>
#include <tuple>

#include "engine/render/graphics.h"
#include "game/backend/data/external_database.h"
#include "game/backend/data/game_manager.h"
#include "game/backend/data/local_database.h"
#include "game/backend/data/saved/currencies.h"
#include "game/backend/data/saved/identity.h"
#include "game/backend/data/saved/inventory.h"
#include "game/backend/data/saved/purchases.h"
#include "game/backend/data/saved/standing.h"
#include "game/backend/hooks.h"
#include "game/backend/requests/clans.h"
#include "services/device/preferences.h"
#include "support/backend/backend_test.h"

namespace Korvan {
namespace {

using testing::ElementsAre;
using DatabaseTest = BackendTest;

// Nothing has been stored yet, so these are the defaults: GameData writes a property out even when
// it was never set. The 57 entries match the 57 names in the list of the next test.
TEST_F(DatabaseTest, AFreshSaveHasEveryPropertyInOrder) {
  const Json data = Json::Parse(Database::GameData());
  EXPECT_EQ(data.AsMap().size(), 57);
  EXPECT_TRUE(data.Dump().starts_with(R"({"Gold":25,"Cash":350,"Xp":0,)"));
  EXPECT_TRUE(data.Dump().ends_with(R"("GamePlayUIProperty":{}})"));
  EXPECT_EQ(data["IsPrivacyPolicyAccepted"].Dump(), "false");
  EXPECT_EQ(data["Icons"].Dump(), R"(["0","1"])");
  EXPECT_EQ(data["CharacterInfos"].Dump(), R"({"characterWeaponAmount":{},"characterRuntimeInfo":{}})");
  EXPECT_EQ(data["LastGiveADSChestDatetime"].AsList().size(), 2);
}

// Saves on players' devices and on the server are read by these names and keys, in this order.
TEST_F(DatabaseTest, SavedFieldsKeepTheirNamesKeysAndOrder) {
  // A property is listed as name=key just where the two differ, as in HuaweiID=huawei_id. GameData
  // goes by the name: IsPrivacyPolicyAccepted appears there under that name, though its key is
  // PrivacyPolicy. Properties on other shelves are skipped, as they are no part of the user data.
  std::string fields;
  for (const StoredKey* property : StoredKey::All()) {
    if (property->shelf != Shelf::UserData) continue;
    fields += property->name;
    if (std::string_view(property->key) != property->name) fields += fmt::format("={}", property->key);
    fields += ' ';
  }
  EXPECT_EQ(
      fields,
      "Gold Cash Xp TotalEarnedCash TotalEarnedGold UserId IdNumber GameCenterId GooglePlayId "
      "HuaweiID=huawei_id Username LocalKayitTarihi LocalKayitVersiyon CurrentIcon IsInvitedByFriend Banned "
      "BanType TutorialCompleted PlayerRankedMatches=playerRankedMatches "
      "IsPrivacyPolicyAccepted=PrivacyPolicy Lang RankPoint PlayerPlacementDone Subscription "
      "SubscriptionDate OpenCh MutedPlayers PrevLevel=prevLevel LevelsUnlocked "
      "SecureAreaPassedLevel=SALevel AttackAreaPassedLevel=AALevel TutorialLevelIndex DailyRewardCounter "
      "RedeemedGifts Icons Badges UpdateGameCount StoredCustomParams SocialRewards=socialRewards "
      "CurrentCharacter CharacterInfos CharacterEnergyInfo LastDay LockPick CharacterMedicine "
      "CharacterAdrenaline CharacterFood CharacterMetalPart LastGiveChestDatetime LastGiveADSChestDatetime "
      "IsPurchasedRestored SinglePlayerLevelGameCount InAppPurchasedInfo InAppErrorInfos RemoveAds "
      "RedeemedUpdateRewardVersions GamePlayUIProperty ");
}

// Spending lowers the balance but not the earned total. Cash goes 400, 450, 100 while
// TotalEarnedCash goes 400, 450, 450, and gold's total stays untouched.
TEST_F(DatabaseTest, CountsWhatWasEarnedAndAnnouncesEveryWrite) {
  // Without a listener a write still succeeds but logs a line, which is counted below.
  Database::CashChanged.RemoveAll();
  Database::Cash = 400;
  EXPECT_EQ(Database::TotalEarnedCash, 400);
  EXPECT_EQ(Logged("CashChanged Is NULL!!!"), 1);

  std::vector<int> seen;
  Database::CashChanged.Add(server, [&] { seen.push_back(Database::Cash); });
  Database::Cash += 50;
  Database::Cash -= 350;
  // The listener reads Cash itself, so seeing 450 and then 100 shows that the value is stored
  // before the event is raised.
  EXPECT_THAT(seen, ElementsAre(450, 100));
  EXPECT_EQ(Database::TotalEarnedCash, 450);
  EXPECT_EQ(Database::TotalEarnedGold, 0);

  // Cash is 100 here, so the plain sum would overflow an int. Both the balance and the earned
  // total stop at INT_MAX instead of wrapping to a negative number.
  Database::Cash += INT_MAX;
  EXPECT_EQ(Database::Cash, INT_MAX);
  EXPECT_EQ(Database::TotalEarnedCash, INT_MAX);
}

// Each property has its own rule for odd input. A count stops at zero, an empty Username is
// ignored while an empty CurrentCharacter is accepted, and AddIcon skips what is already owned:
// "1" is there by default and the second "7" is a repeat.
TEST_F(DatabaseTest, WritesFollowTheirRules) {
  Database::LockPick -= 5;
  EXPECT_EQ(Database::LockPick, 0);
  Database::Username = "alice";
  Database::Username = "";
  EXPECT_EQ(Database::Username.Get(), "alice");
  Database::CurrentCharacter = "";
  EXPECT_EQ(Database::CurrentCharacter.Get(), "");
  for (const char* icon : {"1", "7", "7"}) Database::AddIcon(icon);
  EXPECT_THAT(Database::Icons.Get(), ElementsAre("0", "1", "7"));

  // Writing these two settings also applies them to Graphics at once, with no separate call.
  LocalDatabase::FrameRate = 60;
  LocalDatabase::QualityLevel = 2;
  EXPECT_EQ(Graphics::TargetFrameRate(), 60);
  EXPECT_EQ(Graphics::QualityLevel(), 2);
}

// Dates are stored as month/day/year text and a flag as the string "1". These forms must stay, or
// values already stored would no longer read back.
TEST_F(DatabaseTest, StoresEachTypeInItsFormAndFallsBackFromRubbish) {
  const DateTime date = DateTime::From({2024, 12, 25, 18, 30, 5});
  Database::LastDay = date;
  Database::RemoveAds = true;
  LocalDatabase::MusicVolume = 1;
  LocalDatabase::SensivityScopeLevel = 0.1f;
  EXPECT_EQ(Database::LastDay.Raw().Dump(), R"("12/25/2024 18:30:05")");
  EXPECT_EQ(Database::LastDay.Get(), date);
  EXPECT_EQ(Database::RemoveAds.Raw().Dump(), R"("1")");
  EXPECT_TRUE(Database::RemoveAds);
  EXPECT_EQ(Preferences::GetFloat("MusicVolume"), 1);
  EXPECT_EQ(LocalDatabase::SensivityScopeLevel, 0.1f);
  EXPECT_FALSE(Preferences::Has("RemoveAds"));

  // The comma operator clears the store first and then reads GameData, so fresh holds pure
  // defaults and none of the values written above.
  const std::string fresh = (Preferences::Clear(), Database::GameData());
  for (const StoredKey* property : StoredKey::All()) {
    // Properties whose JSON is a string are passed over, because "[rubbish" would be a valid value
    // for them and would rightly show up in GameData.
    if (!property->ToJson().IsString()) property->SetRaw("[rubbish");
  }
  // There is no month 13 and no day 45, so the text has the right shape but is no date, and the
  // default must come back.
  Database::LastDay.SetRaw("13/45/2024 18:30:05");
  EXPECT_EQ(Database::GameData(), fresh);
}

// Banned and clanVisibility ask for more than zero, Subscription and MuteSound for anything but
// zero, and RemoveAds for exactly one. So 2 turns on all but RemoveAds, and -1 just Subscription
// and MuteSound. Text that is no number gives the flag's fallback, which is true for
// clanVisibility and false for the other four.
TEST_F(DatabaseTest, AFlagIsTrueAboveZeroOrOnlyForOneUnlessItSaysNotZero) {
  const Json rubbish("[rubbish");
  // A stored value, then what Banned, Subscription, RemoveAds, clanVisibility and MuteSound read it as.
  const std::tuple<Json, std::array<bool, 5>> cases[] = {
      {Json(1), {true, true, true, true, true}},      {Json(2), {true, true, false, true, true}},
      {Json(0), {false, false, false, false, false}}, {Json(-1), {false, true, false, false, true}},
      {Json("1"), {true, true, true, true, true}},    {Json("true"), {false, false, false, true, false}},
      {rubbish, {false, false, false, true, false}},
  };
  const std::array<const Stored<bool>*, 5> flags = {&Database::Banned, &Database::Subscription,
                                                    &Database::RemoveAds, &ExternalDatabase::clanVisibility,
                                                    &LocalDatabase::MuteSound};
  for (const auto& [stored, expected] : cases) {
    for (std::size_t i = 0; i < flags.size(); ++i) {
      flags[i]->SetRaw(stored);
      EXPECT_EQ(flags[i]->Get(), expected[i]) << flags[i]->name << " from " << stored.Dump();
    }
  }
}

// A null map entry means something, a weapon that is owned but has no details yet, so it must be
// written. A null field of a struct is left out. Loading the text into a cleared store and saving
// again must give the same text, or weapons would vanish on a round trip.
TEST_F(DatabaseTest, OwnedWeaponsKeepTheirNullsWhereFieldsLoseThem) {
  Database::CharacterInfos.Edit([](CharacterInfos& infos) {
    infos.CurrentCharacterName = "Character_Alex";
    infos.characterRuntimeInfo["Character_Alex"].characterRuntimeWeaponInfo["RuntimePistol_01"];
  });
  const std::string saved = Database::GameData();
  EXPECT_THAT(saved, testing::HasSubstr(R"("characterRuntimeWeaponInfo":{"RuntimePistol_01":null})"));
  EXPECT_THAT(saved, testing::Not(testing::HasSubstr("characteRuntimeWeaponCategory")));

  Preferences::Clear();
  ASSERT_TRUE(Database::ApplyGameData(saved));
  EXPECT_EQ(Database::GameData(), saved);
}

// The reader fills in the first character's energy from the hook, but the raw value stays null, so
// reading stores nothing.
TEST_F(DatabaseTest, TheFirstCharacterHasEnergyBeforeAnyIsStored) {
  BackendHooks::FullEnergy.Connect([](const std::string&) { return CharacterEnergyDBInfo{5}; });
  EXPECT_EQ(Database::CharacterEnergyInfo->At("Character_Alex").energyAmount, 5);
  EXPECT_TRUE(Database::CharacterEnergyInfo.Raw().IsNull());
  // The hook outlives the test, so it is disconnected before the next one runs.
  BackendHooks::FullEnergy.Connect({});
}

// In the last two bad inputs Gold comes first and is valid, while Icons has the wrong type or Xp
// does not fit an int. Gold must still keep its old value, so the whole text has to be checked
// before anything is written.
TEST_F(DatabaseTest, AppliesAllOfAServerCopyOrNone) {
  const std::string before = Database::GameData();
  for (const char* bad :
       {"", "null", "[1]", "{", R"({"Gold": 99, "Icons": 7})", R"({"Gold": 99, "Xp": 1e40})"}) {
    EXPECT_FALSE(Database::ApplyGameData(bad)) << bad;
    EXPECT_EQ(Database::GameData(), before) << bad;
  }

  // Inside a readable copy, a null leaves its property alone, a negative LockPick does not get in,
  // and unknown names are passed over. FrameRate is a setting of this device and stays at 30, so a
  // server copy cannot change it.
  EXPECT_TRUE(
      Database::ApplyGameData(R"({"Xp": 7, "Gold": null, "LockPick": -3, "FrameRate": 1, "What": 2})"));
  Json expected = Json::Parse(before);
  expected.Set("Xp", 7);
  EXPECT_EQ(Database::GameData(), expected.Dump());
  EXPECT_EQ(LocalDatabase::FrameRate, 30);
}

// Opening the folder a second time stands for a relaunch, since just what was flushed to disk
// comes back. Before AppStarted is set, even Save(true) does not reach the disk, so Gold is back
// at its default of 25.
TEST_F(DatabaseTest, FlushesOnlyOnceTheAppHasStarted) {
  const TemporaryFolder folder;
  const auto saveAndRelaunch = [&] {
    Preferences::Open(folder.Path());
    Database::Gold = 99;
    Database::Save(true);
    Preferences::Open(folder.Path());
  };
  Managers::DVGameManager::AppStarted = false;
  saveAndRelaunch();
  EXPECT_EQ(Database::Gold, 25);

  Managers::DVGameManager::AppStarted = true;
  saveAndRelaunch();
  EXPECT_EQ(Database::Gold, 99);
  // The save number is 1, not 2, because the save made before the start was lost with its data.
  EXPECT_EQ(Database::LocalKayitVersiyon, 1);
  // The save date is stamped half an hour ahead of UTC: 1800 seconds, give or take one.
  EXPECT_NEAR((Database::LocalKayitTarihi.Get() - DateTime::UtcNow()).TotalSeconds(), 1800, 1);
  Preferences::Close();
}

// The order matters: the upload must be built before the stores are cleared, or the server would
// get Gold 25 instead of 99. The reset covers the user data, the device's settings and the cached
// server data alike.
TEST_F(DatabaseTest, AResetSendsTheOldDataAndThenClearsEveryStore) {
  Database::Gold = 99;
  LocalDatabase::MuteSound = true;
  ExternalDatabase::clanId = "wolves";
  Database::Reset("Test");
  EXPECT_EQ(Json::Parse(server->Last("RESET_DATABASE")["game_data"].AsString())["Gold"], Json(99));
  EXPECT_EQ(Database::Gold, 25);
  EXPECT_FALSE(LocalDatabase::MuteSound);
  EXPECT_EQ(ExternalDatabase::clanId.Get(), "");
}

// A null friend is logged and left out of the ids instead of ending the list. The lists in
// infosFromServer are JSON text inside strings, and text that does not parse gives an empty list.
TEST_F(DatabaseTest, CachesWhatTheServerOwns) {
  ExternalDatabase::FriendInfos = FromJson<std::vector<KVFriendPlayerData>>(
      Json::Parse(R"([{"username": "a", "idnumber": "1"}, null, {"username": "b", "idnumber": "2"}])"));
  EXPECT_THAT(ExternalDatabase::KVFriendIds(), ElementsAre("1", "2"));
  EXPECT_EQ(Logged("Friends List contains null values!"), 1);

  ExternalDatabase::infosFromServer = {{"online_missions_list", "[3, 4]"}, {"PopupOfferSystemPackets", "{"}};
  EXPECT_THAT(ExternalDatabase::onlineClosedMissions(), ElementsAre(3, 4));
  EXPECT_THAT(ExternalDatabase::PopupOfferSystemPackets(), ElementsAre());

  ExternalDatabase::SetClanInfos({.clan_id = "c", .icon = 7, .clan_description = "We howl"});
  EXPECT_EQ(ExternalDatabase::clanIcon.Get(), "7");
  // The reset forgets which clan it was but leaves the description in place, so the id is what
  // tells whether there is a clan.
  ExternalDatabase::ResetClanInfos();
  EXPECT_EQ(ExternalDatabase::clanId.Get(), "");
  EXPECT_EQ(ExternalDatabase::clanDescription.Get(), "We howl");
  EXPECT_THAT(ExternalDatabase::clanColor.Get(), ElementsAre(255, 255, 255));
}

}  // namespace
}  // namespace Korvan
