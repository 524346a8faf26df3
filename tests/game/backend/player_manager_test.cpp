/*
 * Follows a player's sign-in from the opening of the menu through GET_USER to the merge of the
 * local save with the server's copy, and on to the uploads that come after. Most tests build the
 * account menu, answer as the server and then look at Database, at the requests sent and at the
 * log. Uploads are held back until a load has succeeded, so the order of replies and calls
 * matters. The later tests cover a server or network that is down and must not keep the menu shut.
 */
#include "game/backend/player_manager.h"

#include "engine/core/world.h"
#include "game/backend/data/database.h"
#include "game/backend/data/external_database.h"
#include "game/backend/data/saved/currencies.h"
#include "game/backend/data/saved/identity.h"
#include "game/backend/data/saved/progress.h"
#include "game/backend/data/saved/rewards.h"
#include "game/backend/data/saved/standing.h"
#include "game/backend/hooks.h"
#include "game/backend/session/socket_manager.h"
#include "game/backend/sign_in/login.h"
#include "game/backend/sign_in/network_connection_status.h"
#include "game/backend/sign_in/servis_kontrol.h"
#include "game/shell/events/triggers.h"
#include "game/shell/flow/start_chain.h"
#include "services/device/reachability.h"
#include "support/backend/backend_test.h"

namespace Korvan {
namespace {

using Managers::PlayerManager;
using testing::ElementsAre;

class PlayerManagerTest : public BackendTest {
 protected:
  PlayerManagerTest() {
    Register<StartChain>();
    Register<TriggerOnStart>();
  }
  // A handler left by a test, such as the one that throws, would otherwise run in the tests after
  // it.
  ~PlayerManagerTest() override { BackendHooks::FreeGoldCash.Connect({}); }

  // Returns when the sign-in has asked for the user data.
  void OpenMenu() {
    menu = Build("{use: Backend/Account, StartChain: {firstStep: {}}}");
    Step(3);
  }
  bool MenuIsOpen() const { return Logged("Start Chain Raise") > 0; }

  void Load(std::string_view reply) {
    OpenMenu();
    server->Reply("GET_USER", reply);
  }
  // The fields in more go in first, so status, save_number and game_data win over them. The copy
  // travels as text inside the reply, and a missing one becomes null.
  static std::string Known(int number, std::optional<std::string> copy, std::string_view more = "{}") {
    Json reply = Json::Parse(more);
    reply.Set("status", 1);
    reply.Set("save_number", number);
    reply.Set("game_data", ToJson(copy));
    return reply.Dump();
  }
  static std::string Copy(int number) {
    return fmt::format(R"({{"Gold": 900, "LocalKayitVersiyon": {}}})", number);
  }

  Ref<Object> menu;
};

// Gold tells whose copy won: 25 is the local default and 900 comes from the server's copy. The
// field numberAfter is the save number once the merge has done its own save.
struct MergeCase {
  int local, server;
  enum { Whole, Absent, Broken } copy;
  int gold, numberAfter;
  bool conflict;
  int backups = 0;
};

// Names each case in the test list by its save numbers and the server's copy.
void PrintTo(const MergeCase& merge, std::ostream* stream) {
  constexpr const char* kCopies[] = {"whole", "absent", "broken"};
  *stream << merge.local << " local, " << merge.server << " on the server, " << kCopies[merge.copy];
}

struct MergeTest : PlayerManagerTest, testing::WithParamInterface<MergeCase> {};

// The higher number wins and a tie stays local. The save after the merge adds one to the winner's
// number: local 7 against 5 gives 8, and server 7 against 5 also gives 8. A server number of 0
// with a copy beats even local 12 and gives 1, while without a copy the local data and its 12 stay
// as they are.
TEST_P(MergeTest, TheNewerCopyWins) {
  const MergeCase& merge = GetParam();
  Database::LocalKayitVersiyon = merge.local;
  int replaced = 0, received = 0;
  PlayerManager::ServerDataReceived.Add(server, [&] { ++replaced; });
  PlayerManager::UserDataReceived.Add(server, [&] { ++received; });

  const std::optional<std::string> copies[] = {Copy(merge.server), std::nullopt, "[1]"};
  Load(Known(merge.server, copies[merge.copy]));
  EXPECT_EQ(Database::Gold, merge.gold);
  EXPECT_EQ(Database::LocalKayitVersiyon, merge.numberAfter);
  EXPECT_EQ(Database::Conflict, merge.conflict);
  // ServerDataReceived is raised just when the server's copy replaces the local one, but
  // UserDataReceived once after either outcome.
  EXPECT_EQ(replaced, merge.gold == 900);
  EXPECT_EQ(received, 1);
  EXPECT_EQ(server->Count("DATA_BACKUP"), merge.backups);
  EXPECT_EQ(server->Count("SET_USER"), 0);

  // An upload sends the current number and does not raise it.
  PlayerManager::SaveUserData();
  EXPECT_EQ(server->Last("SET_USER")["save_number"], Json(merge.numberAfter));
}

INSTANTIATE_TEST_SUITE_P(, MergeTest,
                         testing::Values(MergeCase{7, 5, MergeCase::Whole, 25, 8, false},
                                         MergeCase{5, 5, MergeCase::Whole, 25, 6, false},
                                         MergeCase{5, 7, MergeCase::Whole, 900, 8, true},
                                         MergeCase{12, 0, MergeCase::Whole, 900, 1, true},
                                         MergeCase{12, 0, MergeCase::Absent, 25, 12, true},
                                         MergeCase{5, 7, MergeCase::Broken, 25, 6, true},
                                         MergeCase{5, 49, MergeCase::Whole, 900, 50, true},
                                         MergeCase{5, 50, MergeCase::Whole, 900, 51, true, 1}),
                         [](const auto& info) { return std::to_string(info.index); });

// The handler's save lifts the local number from 5 to 6, level with the server, and a tie would
// keep the local copy. Gold must still end at 900, so neither that save, the upload call nor the
// exception may affect the outcome of the merge.
TEST_F(PlayerManagerTest, AScreenThatSavesUploadsOrFailsDoesNotCostTheNewerCopy) {
  BeginSession();
  Database::LocalKayitVersiyon = 5;
  BackendHooks::FreeGoldCash.Connect([] {
    Database::Save(true);
    PlayerManager::SaveUserData();
    throw std::runtime_error("a broken popup");
  });
  ExpectFaults(1);
  Load(Known(6, Copy(6)));
  EXPECT_EQ(Database::Gold, 900);
  EXPECT_EQ(server->Count("SET_USER"), 0);
}

// The copy inside game_data is applied first and the reply's own fields over it. Ranked matches
// are wins plus losses, 2 + 3 = 5. Redeemed gifts are joined, not replaced: [2] with [0, 2] gives
// [2, 0], each gift once.
TEST_F(PlayerManagerTest, TheReplyOutranksTheOlderCopyInsideIt) {
  Load(Known(
      9,
      R"({"BanType": -1, "Username": "old", "SocialRewards": [], "RedeemedUpdateRewardVersions": ["1.2"],
          "RedeemedGifts": [2]})",
      R"({"ban_type": 1, "ban_end_date": "2031-01-01T00:00:00Z", "username": "new", "social_rewards": ["x"],
                 "update_reward_redeemed_versions": ["1.2", "1.3"], "win_count": 2, "lose_count": 3,
                 "redeemed_invite_gifts": [0, 2]})"));
  EXPECT_EQ(Database::BanType, 1);
  EXPECT_NE(ExternalDatabase::BanEndDate.Get(), "0");
  EXPECT_EQ(Database::Username.Get(), "new");
  EXPECT_THAT(Database::SocialRewards.Get(), ElementsAre("x"));
  EXPECT_THAT(Database::RedeemedUpdateRewardVersions.Get(), ElementsAre("1.2", "1.3"));
  EXPECT_EQ(Database::PlayerRankedMatches, 5);
  EXPECT_THAT(Database::RedeemedGifts.Get(), ElementsAre(2, 0));
}

// The merge must not depend on the menu object, which is destroyed before the reply comes. The
// unreadable daily_rewards text must not stop it either, and the clan_id still leads to a
// GET_THIS_CLAN request.
TEST_F(PlayerManagerTest, AReplyThatOutlivesTheMenuStillMergesAndFetchesTheClan) {
  OpenMenu();
  DestroyNow(menu);
  server->Reply("GET_USER",
                Known(9, Copy(9), R"({"clan_id": "c", "gift": {}, "infos": {"daily_rewards": "["}})"));
  EXPECT_EQ(Database::Gold, 900);
  server->Reply("GET_THIS_CLAN", R"({"status": 1, "user_rank": 2, "clan": {"clan_name": "Wolves"}})");
  EXPECT_EQ(ExternalDatabase::clanName.Get(), "Wolves");
  EXPECT_EQ(ExternalDatabase::clanRank, 2);

  ServisKontrol::Instance()->SignIn();
  EXPECT_EQ(server->Count("GET_USER"), 1) << "a menu that is gone answers no sign-in";
}

// The RESET_DATABASE request carries the old save number, 40, so it is built before the wipe. The
// number then starts over and stands at 1.
TEST_F(PlayerManagerTest, ABanWipes) {
  Database::Gold = 500;
  Database::LocalKayitVersiyon = 40;
  Load(R"({"status": 0, "code": 2, "description": "banned"})");
  EXPECT_TRUE(Database::Banned);
  EXPECT_EQ(Database::Gold, 25);
  EXPECT_EQ(Database::LocalKayitVersiyon, 1);
  EXPECT_EQ(server->Last("RESET_DATABASE")["save_number"], Json(40));
  EXPECT_EQ(server->Count("SET_USER"), 0);
}

// Uploading before the server's data is known could overwrite a newer copy, so the early call just
// logs. The reply no_user counts as a load and starts the first SET_USER by itself.
TEST_F(PlayerManagerTest, UploadsWaitForALoadAndStopAfterAFailedOne) {
  OpenMenu();
  PlayerManager::SaveUserData();
  EXPECT_EQ(Logged("SaveUserData() ServerDataParsed false"), 1);

  server->Reply("GET_USER", R"({"status": 0, "description": "no_user"})");
  server->Reply("SET_USER", R"({"status": 0, "description": "full"})");
  EXPECT_EQ(Database::LocalKayitVersiyon, 1) << "so that the next load keeps the local copy";

  // The second load fails on the closed socket and takes back the permission to upload.
  // Reconnecting alone does not restore it, so the count stays at 1.
  server->Drop();
  menu->Get<PlayerManager>()->LoadUserData();
  server->OnConnectButton();
  PlayerManager::SaveUserData();
  EXPECT_EQ(Logged("[REQUIRED] Get Data Required"), 1);
  EXPECT_EQ(server->Count("SET_USER"), 1);
}

TEST_F(PlayerManagerTest, APauseUploadsUnlessTheLastUploadIsRecent) {
  Load(R"({"status": 0, "description": "no_user"})");
  server->Reply("SET_USER", R"({"status": 1, "description": "new_user"})");
  // The skips add up. At 5 seconds after the first upload a pause sends nothing, and 6 more make
  // 11, which is long enough for a second one.
  for (const auto& [seconds, uploads] : {std::pair{5, 1}, {6, 2}}) {
    SkipClock(seconds);
    World::NotifyPause(true);
    World::NotifyPause(false);
    EXPECT_EQ(server->Count("SET_USER"), uploads);
  }
}

TEST_F(PlayerManagerTest, TheMenuOpensAtOnceWithTheServerDown) {
  server->Drop();
  OpenMenu();
  EXPECT_TRUE(MenuIsOpen());
  EXPECT_TRUE(NetworkConnectionStatus::IsAuthencticated);
}

// The request stays unanswered but the socket is open, so no error arrives and a time limit has to
// open the menu.
TEST_F(PlayerManagerTest, TheMenuOpensSoonWhenTheServerNeverAnswers) {
  OpenMenu();
  EXPECT_FALSE(MenuIsOpen());
  Step(60);
  EXPECT_TRUE(MenuIsOpen());
}

// Eleven tries have ten waits between them, about 3 seconds in all, or 0.3 seconds each. Another
// 30 seconds add about 100 tries, hence 111.
TEST_F(PlayerManagerTest, WithoutANetworkTheMenuTriesEveryThirdOfASecondAndOpensOnTheEleventhTry) {
  Device::OverrideReachability(false);
  const double start = Time::Now();
  OpenMenu();
  while (!MenuIsOpen() && Time::Now() < start + 10) Step();
  EXPECT_EQ(Logged("No internet connection"), 11);
  EXPECT_NEAR(Time::Now() - start, 3, 0.25);

  Play(30);
  EXPECT_NEAR(Logged("No internet connection"), 111, 2);
  // The tries go on in the background after the menu has opened, but they must not open it a
  // second time.
  EXPECT_EQ(Logged("Start Chain Raise"), 1);
  Device::OverrideReachability(true);
  Play(1);
  const int tries = Logged("No internet connection");
  Play(1);
  EXPECT_EQ(Logged("No internet connection"), tries);
  // Signed in meanwhile, it goes straight to the load.
  EXPECT_EQ(Logged("IS AUTHENTICATED TRUE, LOGIN PROCESS STARTED"), 1);
}

}  // namespace
}  // namespace Korvan
