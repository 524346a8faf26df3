/*
 * Opens the developer panel as a tester would, by tapping a label five times and typing the code
 * the game was given in its environment, then tries what lies behind it. OpenAccess and EnterCode
 * are the two halves of that path, and each test waits for the outcome it expects. The first test
 * starts from the home screen and goes through the grants, the overlay and the request buttons in
 * turn. The second reaches the same panel from a paused level.
 */
#include <fmt/core.h>

#include <cstdlib>

#include "journeys/harness/journey.h"

namespace Korvan {
namespace {

// Handed to the game through KORVAN_DEVELOPER_CODE. The test's wrong code is this one without its
// last digit, so a matching beginning is shown not to be enough.
constexpr const char* kCode = "letmein-123456";

// The harness's buttons, with the event each fires. Those without an answer are fired and forgotten; the
// session's end comes last, since the server forgets the player after it.
struct Fired {
  // The last step of the tapped path, as in "Buttons/" + button.
  const char* button;
  // Begins the log line that is waited for once the button is tapped.
  const char* event;
  // True unless an entry says otherwise, so an entry of two values is waited for.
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
  // None unless KORVAN_SHOTS names a folder.
  static void Shoot(Player& player, const std::string& name) {
    // A variable set to nothing still counts as set and gives a path such as /access.png. When it
    // is unset the second's wait is skipped too, so no test may lean on that pause.
    if (const char* folder = std::getenv("KORVAN_SHOTS"))
      player.Wait(1).Do(fmt::format("shot {}/{}.png", folder, name));
  }
  // Returns without waiting for a verdict, since the caller alone knows whether the code should be
  // taken or refused.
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

  // A refusal shows no text to wait for, so half a second is given and then the panel must still
  // be at its code page.
  EnterCode(OpenAccess(alice), "letmein-12345").Wait(0.5);
  EXPECT_FALSE(alice.IsActive("DeveloperPanel/Tools"));
  EXPECT_TRUE(alice.IsActive("DeveloperPanel/Access"));
  alice.Tap("Access/Window/Header/Close").Until("gone DEVELOPER ACCESS");
  Shoot(alice, "access");
  EnterCode(OpenAccess(alice), kCode).UntilText("GIVE CASH");
  Shoot(alice, "grants");

  // A new player's balances, or whatever a gift of this run added to them.
  const int cash = alice.Pref("Cash"), gold = alice.Pref("Gold");
  // Gold is tapped last, so its message is the one to wait for before both balances are read.
  alice.Tap("GIVE CASH").Tap("GIVE GOLD").UntilText("Gold is now");
  EXPECT_EQ(alice.Pref("Cash"), cash + 200'000);
  EXPECT_EQ(alice.Pref("Gold"), gold + 10'000);

  alice.Tap("DEVICE").Tap("FPS OVERLAY").UntilText(", fps ");
  const std::string reading = alice.TextOf("FPSDisplay/Reading");
  EXPECT_TRUE(reading.starts_with("ms ") && reading.find(", minFPS") != reading.npos) << reading;

  alice.Tap("REQUESTS");
  Shoot(alice, "requests");
  // The wait's text stops before the status number: an answer of whatever status passes, and a
  // missing one fails.
  for (const Fired& fired : kRequests) {
    alice.Tap(std::string("Buttons/") + fired.button);
    if (fired.answered) alice.UntilLog(std::string(fired.event) + " answered: status ");
  }
}

// In a level, the pause card's title opens it over the card; the panel is made only when it is first asked
// for.
TEST_F(Devtools, ThePauseCardsTitleOpensItInALevel) {
  // The first start is in another scene, so that the preferences are in place before the menu
  // first reads them. The new scene counts from the next start and must be set before Restart.
  Player& alice = Join("alice", {.scene = "Drive", .environment = {{"KORVAN_DEVELOPER_CODE", kCode}}});
  alice.SetPref("TutorialCompleted", 1).SetPref("TutorialLevelIndex", 7);
  alice.setup.scene = "MENU";
  alice.Restart().Tap("CAREER").Tap("Secure/Items/Level 1").UntilScene("Vuzad").Until("tappable PauseButton");
  EXPECT_FALSE(alice.Sees("DEVELOPER ACCESS"));
  alice.Tap("PauseButton").Until("tappable LEAVE");
  // OpenAccess taps the home screen's label, which a level does not have, so the taps are made
  // here on the card's title.
  for (int tap = 0; tap < 5; ++tap) alice.Tap("Window/Header/Title");
  EnterCode(alice.UntilText("DEVELOPER ACCESS"), kCode).UntilText("GIVE CASH");
  Shoot(alice, "in_a_level");
}

}  // namespace
}  // namespace Korvan
