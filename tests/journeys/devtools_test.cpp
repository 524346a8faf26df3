#include "journeys/harness/journey.h"

namespace Korvan {
namespace {

constexpr const char* kCode = "letmein-123456";

// The harness's buttons, with the event each fires. Those without an answer are fired and forgotten; the
// session's end comes last, since the server forgets the player after it.
struct Fired {
  const char* button;
  const char* event;
  bool answered = true;
};
constexpr Fired kRequests[] = {
    {"REDISEXPIRE", "REDIS_EXPIRE", false},
    {"TestEmitGetUserData", "GET_USER"},
    {"TestEmitSetUserData", "SET_USER"},
    {"TestEmitGetLederboard", "LEADERBOARD"},
    {"TestEmitGetMyPosition", "GET_MY_POS"},
    {"TestEmitQuizResult", "QUIZ_RESULT"},
    {"TestEmitGetInfos", "GET_INFOS"},
    {"TestEmitClaimReward", "CLAIM_REWARD"},
    {"TestEmitSearchPlayer", "SEARCH_PLAYER"},
    {"TestEmitFindRoom", "FIND_ROOM"},
    {"TestEmitHeartBeat", "HEARTBEAT"},
    {"TestEmitGetFriends", "GET_FRIENDS"},
    {"TestEmitGetFriendRequests", "GET_FRIEND_REQUESTS"},
    {"TestEmitOnlineFriends", "ONLINE_FRIENDS"},
    {"TestEmitGetInviteStats", "INVITE_STAT"},
    {"TestEmitGetServerTime", "GET_SERVER_TIME"},
    {"TestEmitWhoIsThisPerson", "WHO_IS_THIS"},
    {"TestEmitCheckConnectivity", "CHECK_CONNECTION"},
    {"TestEmitDatabaseReset", "RESET_DATABASE"},
    {"TestEmitHealthPong", "HEALTH_PONG", false},
    {"TestEmitCreateClan", "CREATE_CLAN"},
    {"TestEmitRandomClans", "GET_RANDOM_CLANS"},
    {"MyClanInvites", "MY_CLAN_INVITES"},
    {"ClansLeaderboard", "GET_CLAN_LEADERBOARD"},
    {"MatchResult", "MATCH_RESULT"},
    {"GetLeaugePlayers", "GET_CLOSE_PLAYERS"},
    {"GetLastMatches", "GET_MY_LAST_10_MATCHES"},
    {"WinLevelExp", "WIN_LEVEL_EXP"},
    {"DeleteSession", "DELETE_SESSION", false},
};

class Devtools : public Journey {
 protected:
  static Player& OpenAccess(Player& player) {
    for (int tap = 0; tap < 5; ++tap) player.Tap("Home/Version");
    return player.UntilText("DEVELOPER ACCESS");
  }
  static Player& EnterCode(Player& player, const std::string& code) {
    return player.Tap("Access/Window/Body/Code").Type(code).Tap("Access/Window/Body/Enter");
  }
};

TEST_F(Devtools, TheRightCodeOpensThePanelWhoseGrantsOverlayAndHarnessWork) {
  GoOnline();
  Player& alice = Join("alice", {.environment = {{"KORVAN_DEVELOPER_CODE", kCode}}});
  alice.UntilScene("MENU").UntilLog("GET_USER");
  EXPECT_FALSE(alice.Sees("DEVELOPER ACCESS"));
  alice.Tap("Home/Version").Tap("Home/Version").Wait(4);
  EXPECT_FALSE(alice.Sees("DEVELOPER ACCESS")) << "a few taps by chance open nothing";

  EnterCode(OpenAccess(alice), "letmein-12345").Wait(0.5);
  EXPECT_FALSE(alice.IsActive("DeveloperPanel/Tools"));
  EXPECT_TRUE(alice.IsActive("DeveloperPanel/Access"));
  alice.Tap("Access/Window/Header/Close").Until("gone DEVELOPER ACCESS");
  EnterCode(OpenAccess(alice), kCode).UntilText("GIVE CASH");

  // A new player's balances, or whatever a gift of this run added to them.
  const int cash = alice.Pref("Cash"), gold = alice.Pref("Gold");
  alice.Tap("GIVE CASH").Tap("GIVE GOLD").UntilText("Gold is now");
  EXPECT_EQ(alice.Pref("Cash"), cash + 200'000);
  EXPECT_EQ(alice.Pref("Gold"), gold + 10'000);

  alice.Tap("DEVICE").Tap("FPS OVERLAY").UntilText(", fps ");
  const std::string reading = alice.TextOf("FPSDisplay/Reading");
  EXPECT_TRUE(reading.starts_with("ms ") && reading.find(", minFPS") != reading.npos) << reading;

  alice.Tap("REQUESTS");
  for (const Fired& fired : kRequests) {
    alice.Tap(std::string("Buttons/") + fired.button);
    if (fired.answered) alice.UntilLog(std::string(fired.event) + " answered: status ");
  }
}

}  // namespace
}  // namespace Korvan
