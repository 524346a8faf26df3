#include <fmt/format.h>

#include "journeys/harness/journey.h"

namespace Korvan {
namespace {

class Clans : public Journey {
 protected:
  Player& InMenu(const std::string& name, int gold) {
    Player& player = Join(name).UntilScene("MENU").Until("tappable Quit").UntilLog("New User Created ");
    return player.SetPref("Gold", gold);
  }
  // A player whose session is not yet established is asked to try again, as a player would.
  static Player& Open(Player& player) {
    player.Tap("Rail/Clan");
    return player.Await("the clan screen", [&] {
      if (!player.Buttons("Login/Window/Body/Actions/Retry").empty())
        player.Wait(1).Tap("Login/Window/Body/Actions/Retry").Wait(0.5);
      return !player.Buttons("Tabs/GiftTab").empty();
    });
  }
  static Player& Close(Player& player) { return player.Tap("Screen/Header/Back"); }
  static Player& Reopen(Player& player) { return Open(Close(player)); }
  // Types a name into the create form and presses CREATE; the info popup tells the outcome.
  static Player& Found(Player& player, const std::string& name) {
    return player.Tap("Form/Name").Type(name).Press("Enter").Tap("Form/Send");
  }
  static Player& Clear(Player& player, int characters) {
    player.Tap("Form/Name");
    for (int i = 0; i < characters; ++i) player.Press("Backspace");
    return player;
  }
  static Player& Dismiss(Player& player) { return player.Tap("Info/Window/Body/Actions/Dismiss"); }
  // The one button with this in its path, once it shows.
  static std::string Only(Player& player, const std::string& part) {
    std::vector<std::string> found;
    player.Await(part, [&] { return !(found = player.Buttons(part)).empty(); });
    EXPECT_EQ(found.size(), 1) << part;
    return found.front();
  }
};

TEST_F(Clans, AFounderPaysOnceForAFreeNameAndTheFormRefusesWhatTheRulesForbid) {
  GoOnline();
  Player& alice = InMenu("alice", 300);
  Player& bob = InMenu("bob", 300);

  Found(Open(alice), "Wolves").UntilText("Clan has been succesfully created!");
  EXPECT_EQ(alice.Pref("Gold"), 50);
  Reopen(Dismiss(alice)).UntilText("LEADER").UntilText("#1").UntilText("Wolves");

  Found(Open(bob), "Wolves").UntilText("The name you specified is already being used.");
  EXPECT_EQ(bob.Pref("Gold"), 300);
  Clear(Dismiss(bob), 6);
  Found(bob, std::string(21, 'w')).UntilText("Clan name can't exceed 20 characters!");
  Clear(Dismiss(bob).SetPref("Gold", 249), 21);
  Found(bob, "Foxes").UntilText("You have not enough money for creating clan!");
  EXPECT_EQ(bob.Pref("Gold"), 249);
}

TEST_F(Clans, AnApplicantAcceptedIsPromotedAndKickedWhileBothWatch) {
  GoOnline();
  Player& alice = InMenu("alice", 300);
  Player& bob = InMenu("bob", 0);
  Found(Open(alice), "Wolves").UntilText("Clan has been succesfully created!");
  Reopen(Dismiss(alice)).UntilText("LEADER");

  Open(bob).UntilText("Wolves").Tap(Only(bob, "FindClanRow(Clone)/Join"));
  Reopen(alice).Until("text 1").Tap("Manage/Requests").Tap(Only(alice, "ClanApplicationRow(Clone)/Accept"));
  alice.UntilText("No applications yet.").Tap("Applications/Window/Header/Close");
  bob.UntilText("YOUR CLAN").UntilText("MEMBER").UntilText("LEADER");

  alice.Tap(Only(alice, "/Ranks")).Tap(Only(alice, "RankTools/CoLead")).UntilText("CO-LEADER");
  bob.UntilText("CO-LEADER");

  alice.Tap(Only(alice, "RankTools/Kick"));
  bob.UntilText("FOUND A CLAN");
  EXPECT_EQ(bob.Pref<std::string>("clanId"), "");
}

}  // namespace
}  // namespace Korvan
