/*
 * Opens the game's screens in every language and window size and asks the program which texts read
 * badly. Each test sets `Lang`, loads a scene after it, then walks from screen to screen by object
 * paths, which don't depend on the language. Check only collects into `problems`, so one bad text
 * doesn't hide the rest, and the expectation at the end reports them all. A screen that never
 * comes up throws instead and ends the test there.
 */
#include <fmt/ranges.h>

#include "journeys/harness/journey.h"
#include "support/stranger.h"

namespace Korvan {
namespace {

// `Lang` runs from 0 to 14. A new language stays out of the sweeps until this number is raised.
constexpr int kLanguages = 15;

// What a player opens from the menu, by path, so that it reads the same in every language.
struct Screen {
  // Only for the report of a problem.
  const char* name;
  // Tapped in this order from a freshly loaded menu; the menu itself needs none.
  std::vector<std::string> taps;
  // Shows once the screen is up.
  const char* shown;
};

// All of these are reached without a server, so online play and the clan end in their notices.
// Tabs of one window often share the same `shown`: the store's cash, resources and offers all wait
// for the store's Back button. There it proves only that the store is open, and the taps and waits
// have to do the rest.
const Screen kScreens[] = {
    {"menu", {}, "Rail/Options"},
    {"characters", {"Rail/Characters"}, "Roster/Header/Back"},
    {"character", {"Rail/Characters", "Character_Alice"}, "Back"},
    {"inventory", {"Rail/Inventory"}, "Inventory/Page/Header/Back"},
    {"bag", {"Rail/Inventory", "OpenBag"}, "Bag/Panel/Window/Header/Close"},
    {"store", {"Rail/OpenStore"}, "gold1/Buy"},
    {"store's cash", {"Rail/OpenStore", "Categories/cash"}, "Store/Header/Back"},
    {"store's resources", {"Rail/OpenStore", "Categories/resources"}, "Store/Header/Back"},
    {"store's offers", {"Rail/OpenStore", "Categories/speacialOffers"}, "Store/Header/Back"},
    {"sound settings", {"Rail/Options"}, "Vibration/Switch"},
    {"graphics settings", {"Rail/Options", "GraphicsTab"}, "FrameRate/On"},
    {"sensitivity settings", {"Rail/Options", "SensitivityTab"}, "Actions/Reset"},
    {"languages", {"Rail/Options", "LanguageTab"}, "Flags/Polish"},
    {"credits", {"Rail/Options", "CreditsTab"}, "Credits/Object/Roll"},
    {"filters", {"Rail/Options", "FilterTab", "Filters/Choice"}, "Option(Clone)"},
    {"guide 1", {"Rail/OpenGuide"}, "NextPage"},
    {"guide 4", {"Rail/OpenGuide", "NextPage", "NextPage", "NextPage"}, "NextPage"},
    {"career", {"WaysToPlay/CareerButton"}, "Career/Header/Back"},
    {"quit popup", {"TopBar/Quit"}, "QuitDialog/Window/Body/Object/Yes"},
    {"rename popup", {"Card/Rename"}, "NewName"},
    {"profile", {"Card/Portrait"}, "ProfileView(Clone)/Window/Header/Close"},
    {"no server", {"WaysToPlay/PlayOnline"}, "NoServer/Window/Header/Close"},
    {"invites", {"Rail/Invite"}, "Invite/Header/Back"},
    {"icon shop", {"Card/Portrait", "ChangeIcon"}, "Priced/Grid/5"},
    {"buying an icon",
     {"Card/Portrait", "ChangeIcon", "Priced/Grid/5", "Chosen/Buy"},
     "BuyIcon/Window/Body/Object/Confirm"},
    {"friends", {"Rail/Friends"}, "Friends/Header/Back"},
    {"friend requests", {"Rail/Friends", "RequestsTab"}, "Friends/Header/Back"},
    {"player search", {"Rail/Friends", "SearchTab"}, "SearchButton"},
    {"store's loot boxes", {"Rail/OpenStore", "Categories/Lootboxes"}, "freechest/Open"},
    {"lock pick", {"Rail/OpenStore", "Categories/Lootboxes", "UseLockPick"}, "LockPick/Window/Header/Close"},
    {"leaderboard", {"Rail/Leaderboard"}, "Leaderboard/Header/Back"},
    {"last week", {"Rail/Leaderboard", "LastWeekTab"}, "Leaderboard/Header/Back"},
    {"ranked", {"Rail/Ranked"}, "Ranked/Header/Back"},
    {"clan without a session", {"Rail/Clan"}, "Login/Window/Body/Actions/Retry"},
    {"follow", {"Rail/Follow"}, "Follow/Window/Header/Close"},
    {"supply for gold",
     {"Rail/OpenStore", "Categories/resources", "lockpick5/Buy"},
     "GoldShop/Window/Body/Object/Cancel"},
    {"cash for gold",
     {"Rail/OpenStore", "Categories/cash", "cash4/Buy"},
     "GoldShop/Window/Body/Object/Cancel"},
};

// Screens in every language, at one size of window. Collects all that reads badly, then fails once.
class LanguageSweep : public Journey, public testing::WithParamInterface<const char*> {
 protected:
  // Looks at what is on the screen at this moment, so callers first wait for the screen and then a
  // little longer. A problem is kept with its place, as in "language 3, store: ...".
  void Check(Player& player, int language, std::string_view screen) {
    const Json found = player.Ask("text-problems");
    for (const Json& problem : found.AsList()) {
      problems.push_back(fmt::format("language {}, {}: {}", language, screen, problem.AsString()));
    }
  }

  void SweepTheMenu(Player& player, int language) {
    for (const Screen& screen : kScreens) {
      // Loading the menu again drops the popups and tabs of the screen before, so each walk starts
      // from the same place and their order doesn't matter.
      player.Do("load MENU").Until("tappable Rail/Options");
      // Offline no frames run between commands, so it is these waits that give each opened screen
      // the time to build up before the next tap.
      for (const std::string& tap : screen.taps) player.Tap(tap).Wait(0.5);
      player.Until(fmt::format("tappable {}", screen.shown)).Wait(0.5);
      Check(player, language, screen.name);
    }
  }

  // Once the tutorials are done the career offers its levels.
  void SweepTheCareersLevels(Player& player, int language) {
    // The prefs are set before the load, so that the menu and the career are built with the
    // tutorials already done.
    player.SetPref("TutorialLevelIndex", 7).SetPref("TutorialCompleted", 1).Do("load MENU");
    player.Tap("WaysToPlay/CareerButton").Until("tappable Secure/Items/Level 1").Wait(0.5);
    Check(player, language, "career's levels");
    // Put back to null, which is how a pref reads that was never written. Otherwise the next
    // language would start with the tutorials done, while SweepTheTutorial taps the first of them.
    // The last three keys aren't set above but are cleared along with the others.
    for (const char* key :
         {"TutorialLevelIndex", "TutorialCompleted", "LevelsUnlocked", "SALevel", "AALevel"}) {
      player.SetPref(key, Json());
    }
  }

  // The first tutorial, by way of the loading screen, to its first card, the pause card and a loss.
  void SweepTheTutorial(Player& player, int language) {
    // Only the loading screen is awaited here, and the match further down, as the loading screen
    // has texts of its own to check.
    player.Do("load MENU").Tap("WaysToPlay/CareerButton").Tap("Tutorial 1/Play").UntilScene("LoadingScreen");
    // Its tip and its bar show a moment later.
    player.UntilText("%");
    Check(player, language, "loading screen");
    player.UntilScene("Vuzad").Until("tappable Big/Next").Wait(0.5);
    Check(player, language, "tutorial card");
    // Enter puts the tutorial card away, and only then can the pause button be reached.
    player.Press("Enter").Tap("Hud/PauseButton").Until("tappable PauseButtons/Resume").Wait(0.5);
    Check(player, language, "pause card");
    player.Tap("PauseButtons/Options").Until("tappable Vibration/Switch").Wait(0.5);
    Check(player, language, "match's sound options");
    player.Tap("GraphicsTab").Until("tappable FrameRate/On").Wait(0.5);
    Check(player, language, "match's graphics options");
    player.Tap("GameTab").Until("tappable SecondaryAttack/Box").Wait(0.5);
    Check(player, language, "match's game options");
    // The editor is looked at twice because its panel has different texts before and after a
    // control is chosen.
    player.Tap("Game/Actions/LayoutButton").Until("tappable HudLayout/Panel/Buttons/Done").Wait(0.5);
    Check(player, language, "HUD layout, nothing chosen");
    // A press and a release without a move choose the button but don't shift it.
    player.Down("Hud/Controls/Actions/Fire/LayoutHandle").Do("up").Wait(0.5);
    Check(player, language, "HUD layout, a control chosen");
    // Done returns to the match and not to the pause card, so the damage can be dealt right away.
    // It ends the level, which brings up the screen of a loss.
    player.Tap("HudLayout/Panel/Buttons/Done").Do("hurt 5000").Until("tappable Lose/TryAgain").Wait(0.5);
    Check(player, language, "lost level");
  }

  // The ways to play online, a search for a match and a room of one's own.
  void SweepOnline(Player& player, int language) {
    // Also the way back: it loads the menu anew wherever the walk has got to.
    const auto openOnline = [&] { player.Do("load MENU").Tap("WaysToPlay/PlayOnline"); };
    openOnline();
    player.Until("tappable DeathMatch/Actions/Find").Wait(0.5);
    Check(player, language, "play online");
    player.Tap("DeathMatch/Actions/Find").Until("tappable Searching/Panel/Cancel").Wait(0.5);
    Check(player, language, "finding a match");
    // The search is cancelled before the menu is loaded, so that it doesn't run on behind the next
    // screens.
    player.Tap("Searching/Panel/Cancel");
    openOnline();
    player.Tap("Coop/Actions/Create").Until("tappable Room/Header/Start").Wait(0.5);
    Check(player, language, "own room");
    player.Tap("Room/Header/InviteFriends").Until("tappable PlayWithFriend/Window/Header/Close").Wait(0.5);
    Check(player, language, "play with friends");
    // The popup is closed before the room is left, and the room is left before the next load, so
    // no room is carried over to the steps that follow.
    player.Tap("PlayWithFriend/Window/Header/Close");
    player.Tap("Room/Header/Back");
    player.Do("load MENU").Tap("Rail/Ranked").Until("tappable StandingsTab").Wait(0.5);
    Check(player, language, "ranked profile");
    // The tab's path doubles as the screen's name in the report.
    for (const char* tab : {"StandingsTab", "StatisticsTab"}) {
      player.Tap(tab).Wait(0.5);
      Check(player, language, tab);
    }
    openOnline();
    player.Tap("FriendsRoomCard/Actions/OpenRoom").Until("tappable FreeRoam/Room/Header/Start").Wait(0.5);
    Check(player, language, "own free-roam room");
    // The friends come from the server, and a placeholder stands in the grid until they do.
    // Without this the check would read the placeholder and miss the window's final texts.
    player.Tap("FreeRoam/Room/Header/Invite").Await("the online friends", [&] {
      return !player.IsActive("Room/Body/Friends/Window/Body/Grid/Waiting");
    });
    Check(player, language, "online friends");
    player.Tap("Friends/Window/Header/Close").Tap("FreeRoam/Room/Header/Back");
    player.Tap("FriendsRoomCard/Actions/Find/FindRoom")
        .Until("tappable FreeRoam/Rooms/Header/Join")
        .Wait(0.5);
    Check(player, language, "free-roam rooms");
    // Alice is the only player and has just left her own room, so a random search finds none and
    // ends in the notice that is wanted here.
    player.Tap("FreeRoam/Rooms/Header/Back").Tap("FriendsRoomCard/Actions/Find/Random");
    player.Until("tappable NoRoom/Window/Body/Button").Wait(0.5);
    Check(player, language, "no free-roam room");
    player.Tap("NoRoom/Window/Body/Button");
  }

  std::vector<std::string> problems;
};

// Needs no server and starts straight in the menu. All languages run in one process, so whatever a
// sweep changes has to be put back before the next language.
TEST_P(LanguageSweep, TheOfflineScreensReadWholeInEveryLanguage) {
  Player& alice = Join("alice", {.scene = "MENU", .options = {fmt::format("--size={}", GetParam())}});
  alice.Until("tappable Rail/Options");
  for (int language = 0; language < kLanguages; ++language) {
    alice.SetPref("Lang", language);
    SweepTheMenu(alice, language);
    SweepTheTutorial(alice, language);
    // Comes last because it marks the tutorials as done, and clears that again for the next round.
    SweepTheCareersLevels(alice, language);
  }
  EXPECT_TRUE(problems.empty()) << problems.size() << " problems:\n"
                                << fmt::format("{}", fmt::join(problems, "\n"));
}

TEST_P(LanguageSweep, TheOnlineScreensReadWholeInEveryLanguage) {
  GoOnline();
  Player& alice = Join("alice", {.options = {fmt::format("--size={}", GetParam())}});
  // The session must be there before the first sweep, or the online screens would give way to
  // notices such as the one for a missing server.
  alice.UntilLog("User Saved To Server");
  for (int language = 0; language < kLanguages; ++language) {
    alice.SetPref("Lang", language);
    SweepOnline(alice, language);
  }
  EXPECT_TRUE(problems.empty()) << problems.size() << " problems:\n"
                                << fmt::format("{}", fmt::join(problems, "\n"));
}

// The room's chat, players and reports of a match, in the test scene that holds them outside a room. Offline,
// a report ends in the notice that it could not be sent.
TEST_P(LanguageSweep, TheRoomChatAndReportsReadWholeInEveryLanguage) {
  Player& alice = Join("alice", {.scene = "Room Chat", .options = {fmt::format("--size={}", GetParam())}});
  // One look at a screen: wait for something on it that can be tapped, let half a second pass,
  // then collect its problems.
  const auto look = [&](int language, const char* screen, const std::string& shown) {
    alice.Until("tappable " + shown).Wait(0.5);
    Check(alice, language, screen);
  };
  for (int language = 0; language < kLanguages; ++language) {
    // The match takes the pointer for a moment when it starts.
    alice.SetPref("Lang", language).Do("load Room Chat").Wait(1).Tap("Bar/Buttons/Chat");
    // Looked at before anything is typed, as an empty chat may show texts that the first message
    // replaces.
    look(language, "empty chat panel", "ChatPanel/Window/Header/Close");
    // The message itself is the same in every language; what changes is the panel around it. Its
    // MessagePanel(Clone) is awaited, so the check includes the new line.
    alice.Tap("ChatPanel/Window/Send/Input").Type("Hello, is anybody out there?").Press("Enter");
    look(language, "chat panel", "MessagePanel(Clone)");
    // Each panel is closed before the next one is opened. Tap waits until its target can be
    // tapped, and a panel left over the bar could block it.
    alice.Tap("ChatPanel/Window/Header/Close").Tap("Bar/Buttons/Players");
    look(language, "player list", "PlayersPanel/Window/Header/Close");
    alice.Tap("PlayersPanel/Window/Header/Close").Tap("Bar/Buttons/Room");
    look(language, "room chat", "Pages/Chat/Send/Go");
    alice.Tap("RoomPanel/Window/Tabs/Players");
    look(language, "room players", "RoomPanel/Window/Header/Close");
    alice.Tap("RoomPanel/Window/Tabs/Info");
    look(language, "room info", "RoomPanel/Window/Header/Close");
    alice.Tap("RoomPanel/Window/Header/Close").Tap("Sample/Report/Open");
    look(language, "report reasons", "Panel/Body/Cheating");
    // Choosing a reason leads to a question first, and only its Send makes the report, so there
    // are three screens to look at.
    alice.Tap("Panel/Body/Cheating");
    look(language, "report confirmation", "Confirm/Window/Body/Actions/Send");
    alice.Tap("Confirm/Window/Body/Actions/Send");
    look(language, "report sent", "Reported/Window/Body/Done");
  }
  EXPECT_TRUE(problems.empty()) << problems.size() << " problems:\n"
                                << fmt::format("{}", fmt::join(problems, "\n"));
}

// With another program on the server's port, the notice names the address.
TEST_P(LanguageSweep, ThePortInUseNoticeReadsWholeInEveryLanguage) {
  // Takes the port before the player starts and holds it until the test ends. The journey's own
  // server is never started here, as it would need the same port.
  const Stranger stranger(serverPort.Number(), Stranger::Manner::WebServer);
  Player& alice = Join("alice", {.scene = "MENU", .options = {fmt::format("--size={}", GetParam())}});
  // Until the game has found out who holds the port, the button might lead to the plain notice of
  // a missing server, which is another window.
  alice.UntilLog("another program most likely holds that port");
  for (int language = 0; language < kLanguages; ++language) {
    // The notice is opened anew for each language, from a menu loaded after the language was set.
    alice.SetPref("Lang", language).Do("load MENU").Tap("WaysToPlay/PlayOnline");
    alice.Until("tappable Taken/Window/Header/Close").Wait(0.5);
    Check(alice, language, "port in use");
  }
  EXPECT_TRUE(problems.empty()) << problems.size() << " problems:\n"
                                << fmt::format("{}", fmt::join(problems, "\n"));
}

// Every test runs once per size: 16:9, the narrower 4:3 and a very wide window. The size ends the
// test's name, as in At1280x720, so that a filter can pick a single one.
INSTANTIATE_TEST_SUITE_P(Sizes, LanguageSweep, testing::Values("1280x720", "1024x768", "2560x1080"),
                         [](const auto& size) { return std::string("At") + size.param; });

}  // namespace
}  // namespace Korvan
