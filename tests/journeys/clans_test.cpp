/*
 * Drives running game clients through the clan screens and checks both what each player sees and
 * what is stored in the player's prefs. Small steps such as Open, Found and Dismiss hand back the
 * player, so a test reads as one chain of taps and waits. The screen must be open before a name is
 * typed, and a popup dismissed before the next step. ClanScreens uses the same steps but judges
 * the text on each screen.
 */
#include <fmt/format.h>

#include <cstdlib>

#include "journeys/harness/journey.h"

namespace Korvan {
namespace {

class Clans : public Journey {
 protected:
  Player& InMenu(const std::string& name, int gold) {
    Player& player = Join(name)
                         .UntilScene("MENU")
                         .Until("tappable Quit")
                         .UntilLog("New User Created ")
                         .GiftedForThisVersion();
    // Set last, once the new user is logged and the menu can be tapped, so that a test can reckon
    // with exact sums.
    return player.SetPref("Gold", gold);
  }
  // A player whose session is not yet established is asked to try again, as a player would.
  static Player& Open(Player& player) {
    player.Tap("Rail/Clan");
    // Retry is pressed inside the condition, so it is pressed again on each poll that finds it,
    // until the gift tab shows that the screen has opened.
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
  // The form keeps a refused name, which has to go before the next is typed. The count may exceed
  // the length; a smaller one would leave letters in front of the new name.
  static Player& Clear(Player& player, int characters) {
    player.Tap("Form/Name");
    for (int i = 0; i < characters; ++i) player.Press("Backspace");
    return player;
  }
  static Player& Dismiss(Player& player) { return player.Tap("Info/Window/Body/Actions/Dismiss"); }
  // Takes the first of several matches. The list is filled within the condition, so the name
  // returned comes from the poll that ended the wait.
  static std::string First(Player& player, const std::string& part) {
    std::vector<std::string> found;
    player.Await(part, [&] { return !(found = player.Buttons(part)).empty(); });
    return found.front();
  }
  // The one button with this in its path, once it shows.
  static std::string Only(Player& player, const std::string& part) {
    std::vector<std::string> found;
    player.Await(part, [&] { return !(found = player.Buttons(part)).empty(); });
    // A second match is reported as a failure, but the test goes on with the first.
    EXPECT_EQ(found.size(), 1) << part;
    return found.front();
  }
};

TEST_F(Clans, AFounderPaysOnceForAFreeNameAndTheFormRefusesWhatTheRulesForbid) {
  GoOnline();
  Player& alice = InMenu("alice", 300);
  Player& bob = InMenu("bob", 300);

  Found(Open(alice), "Wolves").UntilText("Clan has been succesfully created!");
  // Founding costs 250: 300 - 250 leaves 50, and further down 249 is one short.
  EXPECT_EQ(alice.Pref("Gold"), 50);
  Reopen(Dismiss(alice)).UntilText("LEADER").UntilText("#1").UntilText("Wolves");

  Found(Open(bob), "Wolves").UntilText("The name you specified is already being used.");
  EXPECT_EQ(bob.Pref("Gold"), 300);
  // Six letters for Wolves, and after the next refusal 21 for the row of w's.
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

  Open(bob).UntilText("Wolves").Tap(Only(bob, "FindClanRow(Clone)/About/Line/Join"));
  Reopen(alice).Await("the badge", [&] { return alice.IsActive("Requests/Badge"); });
  EXPECT_EQ(alice.TextOf("Requests/Badge/Label"), "1");
  alice.Tap("Manage/Requests").Tap(Only(alice, "ClanApplicationRow(Clone)/Accept"));
  alice.UntilText("No applications yet.").Tap("Applications/Window/Header/Close");
  // Bob has tapped nothing since Join; his open screen has to change by itself when alice accepts.
  bob.UntilText("YOUR CLAN").UntilText("LEADER");
  EXPECT_EQ(bob.Pref("clanRank"), 0);

  alice.Tap(Only(alice, "/Ranks")).Tap(Only(alice, "RankTools/CoLead")).UntilText("CO-LEADER");
  bob.UntilText("CO-LEADER");
  EXPECT_EQ(bob.Pref("clanRank"), 1);

  alice.Tap(Only(alice, "RankTools/Kick"));
  bob.UntilText("FOUND A CLAN");
  EXPECT_EQ(bob.Pref<std::string>("clanId"), "");
}

// The clan screens in English, Japanese and Thai at three sizes, with a full clan of long names: nothing
// reads badly. With KORVAN_SHOTS set, each screen is also written there as a picture.
class ClanScreens : public Clans {
 protected:
  static constexpr int kEnglish = 0, kJapanese = 9, kThai = 12;

  void Look(Player& player, const std::string& size, int language, const std::string& screen) {
    player.Wait(0.5);
    const Json found = player.Ask("text-problems");
    for (const Json& problem : found.AsList())
      problems.push_back(fmt::format("{} {} {}: {}", size, language, screen, problem.AsString()));
    // The picture of the own clan in Japanese at the first size is own-clan-9-1280x720.png.
    if (const char* folder = std::getenv("KORVAN_SHOTS"))
      player.Do(fmt::format("shot {}/{}-{}-{}.png", folder, screen, language, size));
  }

  // Filled by Look and checked once at the end, so one run names the bad texts of all screens
  // instead of stopping at the first.
  std::vector<std::string> problems;
};

TEST_F(ClanScreens, ReadWholeInJapaneseAndThaiAtEverySizeWithAFullClan) {
  // Twenty characters, the longest name the form takes.
  const std::string clan = "夜明けを待つ狼たちの静かな森の誓いの団員";
  GoOnline();
  Player& alice = InMenu("alice", 300);
  Player& somchai = InMenu("somchai", 35);
  somchai.Tap("Card/Rename")
      .Tap("NewName")
      .Type("สมชายผู้กล้าหาญ")
      .Tap("Save")
      .UntilText("Your username has been changed.");
  somchai.Tap(Only(somchai, "Header/Close"));
  Player& carol = InMenu("carol", 0);
  Dismiss(Found(Open(alice), clan).UntilText("Clan has been succesfully created!"));
  // A full clan takes no applications.
  Open(somchai)
      .Tap(Only(somchai, "FindClanRow(Clone)/About/Line/Join"))
      .UntilLog("Emit Callback APPLY_TO_JOIN_CLAN");
  // The callback awaited above shows that the application has arrived before the clan is filled.
  server.Ask(fmt::format("fill-clan {} 50", clan));
  Dismiss(Found(Open(carol).SetPref("Gold", 300), "<b>Ravens</b>")
              .UntilText("Clan has been succesfully created!"));

  for (const std::string size : {"1280x720", "1024x768", "2560x1080"}) {
    for (Player* player : {&alice, &carol}) {
      player->setup.options = {"--size=" + size};
      player->Restart().UntilScene("MENU").Until("tappable Quit");
    }
    for (const int language : {kEnglish, kJapanese, kThai}) {
      alice.SetPref("Lang", language).Do("load MENU");
      Open(alice).Until("tappable Ranks");
      Look(alice, size, language, "own-clan");
      alice.Tap(First(alice, "/Ranks"));
      Look(alice, size, language, "rank-tools");
      // The application is looked at but not accepted, so it is there again for the next language.
      alice.Tap("Manage/Requests").Until("tappable ClanApplicationRow(Clone)/Accept");
      Look(alice, size, language, "applications");
      alice.Tap("Applications/Window/Header/Close")
          .Tap("Editors/Leave")
          .Until("tappable Info/Window/Body/Actions/Dismiss");
      Look(alice, size, language, "info");
      alice.Tap("Info/Window/Body/Actions/Dismiss").Tap("Tabs/RankingsTab");
      Look(alice, size, language, "rankings");
      alice.Tap("Tabs/GiftTab");
      Look(alice, size, language, "gift");

      carol.SetPref("Lang", language).Do("load MENU");
      // Leaving brings carol to the create form, so she needs a clan of her own at the start of
      // each round.
      Open(carol).Tap("Editors/Leave").Until("tappable Form/Send");
      Look(carol, size, language, "create");
      carol.Tap("Form/BrowseClans").Until("tappable ShowClanRow(Clone)/About/Line/Show");
      Look(carol, size, language, "browse");
      carol.Tap(Only(carol, "ShowClanRow(Clone)/About/Line/Show"))
          .Until("tappable OtherClan/Window/Header/Close");
      Look(carol, size, language, "other-clan");
      carol.Tap("OtherClan/Window/Header/Close").Tap("Browse/Window/Header/Close");
      // Founds the clan anew for the next round. The gold is topped up first because each founding
      // takes 250, and 20 backspaces more than cover the 13 characters of the name.
      Dismiss(Found(Clear(carol.SetPref("Gold", 300), 20), "<b>Ravens</b>"));
    }
  }
  EXPECT_THAT(problems, testing::IsEmpty());
}

}  // namespace
}  // namespace Korvan
