#include "journeys/harness/journey.h"

namespace Korvan {
namespace {

class Friends : public Journey {
 protected:
  static Player& InMenu(Player& player) { return player.UntilScene("MENU").Until("tappable Rail/Friends"); }
  static std::string NameOf(Player& player) { return player.Pref<std::string>("Username"); }
  static Player& OpenFriends(Player& player) { return player.Tap("Rail/Friends").Until("tappable ListTab"); }
  static Player& CloseFriends(Player& player) {
    return player.Tap("Friends/Header/Back").Until("tappable Rail/Friends");
  }
};

TEST_F(Friends, TwoPlayersFindEachOtherBecomeFriendsSeeWhereEachIsAndPart) {
  GoOnline();
  Player& alice = InMenu(Join("alice")).UntilLog("New User Created ");
  Player& bob = InMenu(Join("bob")).UntilLog("New User Created ");
  const std::string aliceName = NameOf(alice), bobName = NameOf(bob);

  // Alice finds Bob by a part of his name in other letters, and asks him.
  OpenFriends(alice).Tap("SearchTab").Tap("PlayerSearch/Panel/Column/Find/Input");
  alice.Type(bobName.substr(0, 3)).Tap("SearchButton").UntilText(bobName).UntilText("1 lvl");
  alice.Tap("Add").UntilText("REQUEST SENT").Tap("PlayerSearch/Sent/Window/Body/Done");

  // Bob's popup shows her; he takes her as a friend.
  bob.UntilText("FRIEND REQUEST").UntilText(aliceName).Tap("ACCEPT").Until("gone FRIEND REQUEST");
  OpenFriends(bob).UntilText(aliceName).UntilText("In main menu.");
  alice.Tap("ListTab").UntilText(bobName).UntilText("In main menu.");

  // Open, the list asks where friends are every 5 s and for the list every fourth time, which asks once more.
  constexpr int kSeconds = 40, kPolls = kSeconds / 5, kLists = kPolls / 4;
  alice.Wait(1).Do("clear-log").Wait(kSeconds);
  EXPECT_NEAR(alice.Logged("Creating friend panels"), kPolls + kLists, 1);
  EXPECT_NEAR(alice.Logged("Friendslist Arrived"), kLists, 1);
  CloseFriends(alice).Wait(1).Do("clear-log").Wait(30);
  EXPECT_EQ(alice.Logged("Creating friend panels"), 0);
  EXPECT_EQ(alice.Logged("Friendslist Arrived"), 0);

  // Bob starts a career level; once his game has said so (it does every 10 s in play), his row says where he
  // is within two polls.
  OpenFriends(alice).UntilText("In main menu.");
  CloseFriends(bob).SetPref("TutorialCompleted", 1).SetPref("TutorialLevelIndex", 7);
  InMenu(bob.Restart()).Tap("CAREER").Tap("Secure/Items/Level 1").UntilScene("Vuzad").Wait(11);
  alice.Do("clear-log").UntilText("Playing Career Mode.");
  EXPECT_LE(alice.Logged("Creating friend panels"), 2);

  // Alice removes him: gone on both sides, and after both start again.
  bob.Do("load MENU");
  OpenFriends(InMenu(bob)).UntilText(aliceName);
  alice.Tap("Remove").Tap("Yes").Until("gone " + bobName);
  bob.Until("gone " + aliceName).UntilText("No friends yet.");
  for (Player* player : {&alice, &bob}) {
    OpenFriends(InMenu(player->Restart())).UntilText("No friends yet.");
  }
  EXPECT_FALSE(alice.Sees(bobName));
  EXPECT_FALSE(bob.Sees(aliceName));
}

}  // namespace
}  // namespace Korvan
