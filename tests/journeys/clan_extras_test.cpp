/*
 * Puts members of a clan on a live test server and checks what each of them sees in the chat, the
 * editors, the board and the prize window. Known registers a player, gives him gold and quits; the
 * test then founds clans by server orders, and InOwnClan or InClan starts the player again, so
 * that he signs in as a member. Purchases are followed through the Gold preference, which changes
 * only some time after a tap and is therefore awaited. ClanExtrasSweep walks the same panels in
 * every language and gathers all layout problems before it fails.
 */
#include <fmt/ranges.h>

#include <cstdlib>

#include "journeys/harness/journey.h"

namespace Korvan {
namespace {

// The own clan's chat, editors, board and prize against a real server, on the menu's clan screen.
class ClanExtras : public Journey {
 protected:
  static constexpr char kScene[] = "Clan Extras";

  // A player whom the server knows, with this much gold, for the test scene. The higher save number makes
  // the gold stay.
  Player& Known(const std::string& name, int gold = 25) {
    // The log line shows that the server has the player, which has to come before any server order
    // that uses his name.
    Player& player = Join(name).UntilScene("MENU").UntilLog("New User Created ").GiftedForThisVersion();
    player.SetPref("Gold", gold).SetPref("LocalKayitVersiyon", 40).Quit();
    player.setup.scene = kScene;
    return player;
  }
  static Player& Told(Player& player, const std::string& text) {
    // Waits for the notice by its wording and then closes it, so a different message fails the
    // wait.
    return player.UntilText(text).Tap("ClanInfo/Window/Body/Ok");
  }
  static Player& Gold(Player& player, int gold) {
    // Awaited and not read at once, because the payment follows the server's answer.
    return player.Await(fmt::format("{} gold", gold), [&] { return player.Pref("Gold") == gold; });
  }
  static std::size_t Place(const std::vector<std::string>& texts, const std::string& text) {
    // The index of the first match, or the size of the list if the text is absent. In {"Wolves",
    // "Bears"} Bears gives 1 and Owls gives 2; the board test uses the size to show that a number
    // is missing.
    return static_cast<std::size_t>(std::ranges::find(texts, text) - texts.begin());
  }
  static Player& InClan(Player& player) {
    return player.Start().UntilScene(kScene).UntilLog("Emit Callback GET_THIS_CLAN");
  }
  // Takes the first row in the list, which is the newest message once there are several, and
  // returns it with its markup.
  static std::string TopLine(Player& player) { return player.TextOf("Content/ClanMessageRow(Clone)/Line"); }
  // In the menu with the clan screen open, once the session lets it.
  static Player& OnClanScreen(Player& player) {
    // Overrides the test scene that Known has set.
    player.setup.scene = "MENU";
    player.Start().UntilScene("MENU").Until("tappable Quit").Tap("Rail/Clan");
    return player.Await("the clan screen", [&] {
      // The condition acts as well as looks: whenever the login window offers a retry, it is
      // tapped, and the polling goes on until the clan's tabs can be used.
      if (!player.Buttons("Login/Window/Body/Actions/Retry").empty())
        player.Wait(1).Tap("Login/Window/Body/Actions/Retry").Wait(0.5);
      return !player.Buttons("Tabs/GiftTab").empty();
    });
  }
  static Player& InOwnClan(Player& player) { return OnClanScreen(player).UntilText("YOUR CLAN"); }
  // Gives the full path of the one button that matches. The list is filled inside the condition,
  // so it is the result of the last poll, and a second match is reported because the tap could
  // then hit either.
  static std::string Only(Player& player, const std::string& part) {
    std::vector<std::string> found;
    player.Await(part, [&] { return !(found = player.Buttons(part)).empty(); });
    EXPECT_EQ(found.size(), 1) << part;
    return found.front();
  }
};

TEST_F(ClanExtras, AMessageReachesBothMembersAsTypedAndTheLeaderPinsIt) {
  GoOnline();
  Player& a = Known("A");
  Player& b = Known("B");
  server.Ask("found-clan Wolves A");
  server.Ask("join Wolves B 1");
  InOwnClan(a).UntilText("No messages yet.");
  InOwnClan(b).UntilText("No messages yet.");

  b.Tap("Write/Input").Type(" hi ").Tap("Write/Send");
  // The blanks around the typed text are trimmed, and the one left separates it from the name.
  // UntilText finds the visible "B: hi", while TextOf returns the tags too.
  const std::string line = R"(<b><color="green">B:</color></b> hi)";
  for (Player* player : {&a, &b}) {
    player->UntilText("B: hi");
    EXPECT_EQ(TopLine(*player), line);
  }
  a.Tap("ClanMessageRow(Clone)/Pin");
  for (Player* player : {&a, &b}) player->Until("tappable Pinned");
  EXPECT_EQ(b.TextOf("Pinned/Line"), line);
  // The input is empty after the pin, so Send only writes this line to the log.
  a.Tap("Write/Send").UntilLog("Boş mesaj yada banlı birisin gönderemessin mesag");

  // Tags and braces in a message have to arrive as plain characters, neither rendered as bold nor
  // filled in as a placeholder.
  b.Tap("Write/Input").Type("<b>{message}</b>").Press("Enter");
  a.UntilText("<b>{message}</b>");
  // A zero-width space after each "<" keeps the text from being read as a tag without changing how
  // it looks.
  EXPECT_EQ(TopLine(a), "<b><color=\"green\">B:</color></b> <\u200Bb>{message}<\u200B/b>")
      << "shown as typed";
  // Removing B must change his open screen too, without a restart.
  a.Tap(Only(a, "/Ranks")).Tap(Only(a, "RankTools/Kick"));
  b.UntilText("FOUND A CLAN");
  a.Quit();
  InOwnClan(a).UntilText("B: hi").UntilText("<b>{message}</b>");
  EXPECT_EQ(a.TextOf("Pinned/Line"), line) << "the history brings the pin back";
  a.ExpectCleanTexts();
}

TEST_F(ClanExtras, TheLeaderPaysForEachPurchaseOnceTheServerHasAcceptedIt) {
  GoOnline();
  // The purchases use up the gold exactly: 850 - 250 = 600, - 500 = 100, - 80 = 20, and the
  // emblem's 20 leave 0.
  Player& a = Known("A", 850);
  server.Ask("found-clan Wolves A");
  Player& b = Known("B");
  InOwnClan(a).Tap("Editors/EditSettings").UntilText("CLAN SETTINGS");
  Gold(Told(a.Tap("ClanSettings/Panel/Window/Body/Limits/To40"), "Now your clan max player count is 40 !"),
       600);
  Gold(Told(a.Tap("ClanSettings/Panel/Window/Body/Limits/To50"), "Now your clan max player count is 50 !"),
       100);
  Told(a.Tap("ClanSettings/Panel/Window/Body/Unlock"),
       "Now that you have visibility option unlocked, you can hide your clan from other players!");
  Gold(a, 20).Tap("ClanSettings/Panel/Window/Body/Visibility").Until("tappable Visibility/Box/Tick");
  // The empty description is refused first; the visibility ticked above is then saved together
  // with the new text.
  Told(a.Tap("ClanSettings/Panel/Window/Body/Actions/Save"), "Clan Description can't be empty!");
  Told(a.Tap("ClanSettings/Panel/Window/Body/Description")
           .Type("We howl at night")
           .Tap("ClanSettings/Panel/Window/Body/Actions/Save"),
       "Successfully changed clan Settings!");
  a.Tap("ClanSettings/Panel/Window/Body/Actions/Cancel")
      .Tap("Editors/EditEmblem")
      .Tap("Emblems/Viewport/Content/3");
  Gold(a.Tap("ClanEmblem/Panel/Window/Body/Actions/Save").UntilLog("Emit Callback MODIFY_CLAN_ICON"), 0);
  EXPECT_EQ(a.Pref<std::string>("clanIcon"), "3");
  EXPECT_EQ(a.Pref<std::string>("clanColor"), "[1.0,1.0,1.0]") << "the tint it showed";

  // B is no member, so he meets the clan from outside, where its hidden state must hold.
  OnClanScreen(b).Tap("Form/BrowseClans").Tap("ShowClanRow(Clone)/About/Line/Show");
  b.UntilText("Guards won't let us in. They want to keep the clan information as a secret!");

  // A fresh start shows that the server kept the settings: what was bought is not offered again
  // and nothing more is charged.
  a.Quit();
  InOwnClan(a).Tap("Editors/EditSettings").Until("tappable Visibility/Box/Tick");
  for (const char* bought : {"Limits/To40", "Limits/To50", "Unlock"})
    EXPECT_FALSE(a.IsActive(bought)) << bought;
  EXPECT_EQ(a.Pref("Gold"), 0);
}

TEST_F(ClanExtras, TheBoardFollowsTheServerAndTheWeeksPrizeIsPaidOnce) {
  GoOnline();
  Player& a = Known("A");
  Player& b = Known("B");
  server.Ask("found-clan Wolves A");
  server.Ask("found-clan Bears B");
  server.Ask("found-clan Lions");
  server.Ask("found-clan Owls");
  // The points are given out of order, so that the order on screen must come from the totals:
  // Wolves 300, Bears 200, Lions 150, Owls 100.
  for (const char* order :
       {"clan-xp Bears 200", "clan-xp Wolves 300", "clan-xp Owls 100", "clan-xp Lions 150"})
    server.Ask(order);

  // Owls come last, so once they show, the whole board is there to be read.
  InOwnClan(a).Tap("Tabs/RankingsTab").UntilText("Owls");
  const std::vector<std::string> texts = a.Texts();
  EXPECT_LT(Place(texts, "Wolves"), Place(texts, "Bears"));
  EXPECT_LT(Place(texts, "Bears"), Place(texts, "Lions"));
  EXPECT_LT(Place(texts, "Lions"), Place(texts, "4"));
  EXPECT_LT(Place(texts, "4"), Place(texts, "Owls"));
  EXPECT_EQ(Place(texts, "1"), texts.size()) << "a medal in place of the first three numbers";
  EXPECT_TRUE(a.IsActive("ClanBoardRow(Clone)/Place/Medal"));
  a.ExpectCleanTexts();

  // A week later the standings above are last week's. Both players start again, as the prize is
  // offered on arrival: 100 for the first clan and 60 for the second.
  server.Ask("date " + (Now() + TimeSpan::FromDays(7)).ToIso());
  for (Player* player : {&a, &b}) {
    player->Quit();
    player->setup.scene = "MENU";
    player->Start().UntilScene("MENU").UntilText("YOUR CLAN'S PRIZE");
  }
  EXPECT_TRUE(a.Sees("100"));
  EXPECT_TRUE(b.Sees("60"));
  // 25 gold to begin with and a prize of 100 make 125.
  Gold(a.Tap("ClanPrize/Window/Body/Claim").Until("gone YOUR CLAN'S PRIZE"), 125);
  // The check for a missing window means something only after the server has answered, hence the
  // callback and two more seconds.
  a.Restart().UntilScene("MENU").UntilLog("Emit Callback GET_USER").Wait(2);
  EXPECT_FALSE(a.Sees("YOUR CLAN'S PRIZE")) << "claimed once";
  EXPECT_EQ(a.Pref("Gold"), 125);
}

// Every panel in every language at one size, with names and messages in Thai and Japanese. With KORVAN_SHOTS
// set to a folder, the Japanese and Thai ones are kept there as pictures.
class ClanExtrasSweep : public ClanExtras, public testing::WithParamInterface<const char*> {
 protected:
  // Values of the Lang preference; the sweep runs from 0 to 14.
  static constexpr int kLanguages = 15, kJapanese = 9, kThai = 12;

  void Look(Player& player, int language, const std::string& panel, const std::string& shown) {
    player.Until("tappable " + shown).Wait(0.5);
    const Json found = player.Ask("text-problems");
    // Problems are collected and not asserted here, so one run reports every language and panel.
    for (const Json& problem : found.AsList())
      problems.push_back(fmt::format("language {}, {}: {}", language, panel, problem.AsString()));
    const char* folder = std::getenv("KORVAN_SHOTS");
    // Language 0 is photographed as well.
    if (folder && (language == kJapanese || language == kThai || language == 0))
      player.Do(fmt::format("shot {}/{}-{}-{}.png", folder, panel, GetParam(), language));
  }

  // A player known by a name that the menu's rename gave him, for the test scene.
  Player& Renamed(const std::string& profile, const std::string& name) {
    // The server orders of the sweep use the new name, so the change has to be confirmed before
    // the player quits.
    Player& player = Join(profile).UntilScene("MENU").UntilLog("New User Created ").GiftedForThisVersion();
    player.SetPref("Gold", 35).SetPref("LocalKayitVersiyon", 40).Tap("Card/Rename").Tap("NewName").Type(name);
    player.Press("Enter").UntilText("Your username has been changed.").Quit();
    player.setup.scene = kScene;
    return player;
  }

  std::vector<std::string> problems;
};

TEST_P(ClanExtrasSweep, ThePanelsReadWholeInEveryLanguage) {
  GoOnline();
  const std::string size = fmt::format("--size={}", GetParam());
  Player& thai = Renamed("thai", "ผู้พิทักษ์ราตรี");
  Player& japanese = Renamed("japanese", "とても長い名前の狼リーダー");
  // The window size applies from the next start; the renaming above ran without it.
  thai.setup.options = japanese.setup.options = {size};
  server.Ask("found-clan นักล่าแห่งรัตติกาล ผู้พิทักษ์ราตรี");
  server.Ask("join นักล่าแห่งรัตติกาล とても長い名前の狼リーダー 1");
  server.Ask("found-clan 夜明けの狼たちの長い名前の団");
  server.Ask("found-clan TheVeryLongClanName1");
  server.Ask("found-clan <b>Marked</b>");
  for (const char* order : {"clan-xp นักล่าแห่งรัตติกาล 98765", "clan-xp 夜明けの狼たちの長い名前の団 45678",
                            "clan-xp TheVeryLongClanName1 1234", "clan-xp <b>Marked</b> 12"})
    server.Ask(order);
  server.Ask("clan-gift とても長い名前の狼リーダー Gold 12500 1");

  InClan(thai).Tap("ShowChat").UntilText("No messages yet.");
  thai.Tap("Write/Input").Type("สวัสดีทุกคน พรุ่งนี้เราจะออกล่าซอมบี้ด้วยกันตอนพระอาทิตย์ตก").Tap("Write/Send");
  InClan(japanese).Tap("Header/Close").Tap("ShowChat").UntilText("สวัสดีทุกคน");
  japanese.Tap("Write/Input")
      .Type("こんにちは！明日の夕方、一緒にゾンビ狩りに行きましょう。")
      .Tap("Write/Send");
  // The pinned message stays for the whole sweep, where it is the sign that the chat panel is
  // ready.
  thai.UntilText("こんにちは").Tap("ClanMessageRow(Clone)/Pin").Until("tappable Pinned");

  // Each start offers the prize until it is claimed.
  for (int language = 0; language < kLanguages; ++language) {
    // The language is set before the player quits and is read by the start that follows.
    japanese.SetPref("Lang", language).Quit();
    InClan(japanese).UntilText("12,500");
    Look(japanese, language, "prize", "ClanPrize/Window/Body/Claim");
    japanese.Tap("Header/Close").Tap("ShowChat").Tap("ShowBoard").UntilText("TheVeryLongClanName1");
    Look(japanese, language, "chat-and-board", "Pinned");
    japanese.Tap("OpenSettings");
    Look(japanese, language, "settings", "Actions/Save");
    // No description has been entered, so saving brings up the notice that is looked at next.
    japanese.Tap("Actions/Save");
    Look(japanese, language, "settings-notice", "ClanInfo/Window/Body/Ok");
    japanese.Tap("ClanInfo/Window/Body/Ok").Tap("Actions/Cancel").Tap("OpenEmblem");
    Look(japanese, language, "emblem", "ClanEmblem/Panel/Window/Body/Actions/Save");
  }
  EXPECT_TRUE(problems.empty()) << problems.size() << " problems:\n"
                                << fmt::format("{}", fmt::join(problems, "\n"));
}

// A test name cannot hold every character, but letters and digits will do: "1280x720" becomes
// At1280x720. The same text serves as the window size and as part of the picture names.
INSTANTIATE_TEST_SUITE_P(Sizes, ClanExtrasSweep, testing::Values("1280x720", "1024x768", "2560x1080"),
                         [](const auto& size) { return std::string("At") + size.param; });

}  // namespace
}  // namespace Korvan
