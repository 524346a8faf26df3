#include "journeys/harness/journey.h"

namespace Korvan {
namespace {

// In the menu, saved, with this version's and today's gifts behind it, so that no calendar covers a tap.
class ChatJourney : public Journey {
 protected:
  Player& Settled(Player& player) { return player.UntilLog("User Saved To Server").PastTheGifts(); }
};

// Two players in one co-op room on Vuzad, who chat, report and mute.
class RoomChatOnVuzad : public ChatJourney {
 protected:
  RoomChatOnVuzad() { GoOnline(3); }

  Player& Arrive(const std::string& name) { return Settled(Join(name, {.seed = ++seed})); }
  static Player& OpenOnline(Player& player) { return player.Tap("PLAY ONLINE"); }
  static void StartTogether(Player& host, Player& guest) {
    OpenOnline(host).Tap("CREATE ROOM").Tap("Weathers/Night");
    OpenOnline(guest).Tap("FIND ROOM").UntilText(host.Name() + "'s room").UntilText("1/6").Tap("JOIN");
    host.UntilText("2/6").Tap("START GAME");
    for (Player* player : {&host, &guest}) Quieten(player->UntilScene("Vuzad").Until("characters 2"));
  }
  // After a restart, once the server has loaded the player again.
  static void Rejoin(Player& player) {
    player.UntilLog("Response Success").Tap("PLAY ONLINE").Tap("FIND ROOM").Tap("JOIN");
    Quieten(player.UntilScene("Vuzad").Until("characters 2"));
  }
  // No zombie gets in the way of a conversation.
  static void Quieten(Player& player) { player.Do("hide Online/Zombies").Do("hide Online/Quests"); }

  static Player& Say(Player& player, const std::string& text) {
    if (!player.IsActive("RoomPanel")) player.Tap("Bar/Buttons/Room");
    return player.Tap("Pages/Chat/Send/Input").Type(text).Tap("Pages/Chat/Send/Go");
  }
  static std::string Newest(Player& player) { return player.TextOf("Bar/Lines/Newest"); }

  int seed = 0;
};

TEST_F(RoomChatOnVuzad, AReportComesBackWithItsIdAndTheReportedStaysMutedAfterARestart) {
  Player &alice = Arrive("alice"), &bob = Arrive("bob");
  StartTogether(alice, bob);
  for (Player* player : {&alice, &bob}) player->UntilText("alice").UntilText("bob");

  Say(alice, "hi");
  for (Player* player : {&alice, &bob}) player->UntilText("alice : hi");

  bob.Tap("Bar/Buttons/Room").Tap("alice/Report/Open").Tap("Cheating");
  bob.UntilText("REPORT A PLAYER").Tap("Confirm/Window/Body/Note").Type("aims through walls");
  bob.Tap("Confirm/Window/Body/Actions/Send").UntilText("Report id");
  bob.UntilText("The user alice has been reported, you can use the id above to contact us.");
  const std::string reportId = bob.TextOf("Reported/Window/Body/Id/Value");
  const Json reports = server.Ask("reports");
  ASSERT_EQ(reports.AsList().size(), 1U);
  const Json& report = reports.AsList().at(0);
  EXPECT_EQ(report["report_id"], reportId);
  EXPECT_EQ(report["reporter"], bob.Pref<std::string>("IdNumber"));
  EXPECT_EQ(report["reported_id"], alice.Pref<std::string>("IdNumber"));
  EXPECT_EQ(report["report_type"], "cheating");
  EXPECT_EQ(report["reported_msg"], "hi");
  EXPECT_EQ(report["user_note"], "aims through walls");
  bob.Tap("OK");

  Say(alice, "still here").UntilText("alice : still here");
  bob.UntilLog("A muted player's line was dropped");
  EXPECT_EQ(Newest(bob), "alice : hi");

  bob.Restart();
  EXPECT_THAT(bob.Pref<std::string>("MutedPlayers"), testing::HasSubstr(alice.Pref<std::string>("IdNumber")));
  Rejoin(bob);
  bob.Do("clear-log");
  Say(alice, "and again").UntilText("alice : and again");
  bob.UntilLog("A muted player's line was dropped");
  EXPECT_FALSE(bob.Sees("and again"));
}

TEST_F(RoomChatOnVuzad, TheRelayNamesTheSenderABanSilencesAndMarkUpIsShownAsTyped) {
  // Her name reads as mark-up and as a placeholder; a room's name is its host's, so she is the guest.
  const std::string strange = "<b>al</b>{0}";
  Player& alice = Arrive("alice").UntilLog("Response Success").SetPref("Gold", 35);
  alice.Do("skip-clock 11").Tap("Rename").Until("tappable NewName").Type(strange).Tap("CHANGE");
  alice.UntilText("has been changed").Tap("Close");
  Player& bob = Arrive("bob");
  StartTogether(bob, alice);

  Say(alice, "<color=#ff0000>red</color>");
  for (Player* player : {&alice, &bob}) player->UntilText(strange + " : <color=#ff0000>red</color>");

  // Bob's payload names alice, but the relay says who sent it.
  const std::string forged = fmt::format(
      R"({{"messageId": "1", "idnumber": "{}", "playerIcon": "1", "username": "alice", "message": "forged"}})",
      alice.Pref<std::string>("IdNumber"));
  bob.Do("call-view 990 OnReceivedMessage " + forged);
  for (Player* player : {&alice, &bob}) player->UntilText("bob : forged");

  server.Ask("mute bob 86400");
  bob.Restart().UntilLog("BanType: 2");
  Rejoin(bob);
  Say(bob, "let me speak").UntilLog("Chat is closed to this account");
  bob.Tap("Bar/Buttons/Chat").UntilText("Your account may not chat at the moment.");
  Say(alice, "after the ban");
  bob.UntilText(strange + " : after the ban");
  EXPECT_FALSE(alice.Sees("let me speak"));
}

}  // namespace
}  // namespace Korvan

namespace Korvan {
namespace {

// The rooms lobby's chat in its own scene, with both players put into one room without the menu.
class LobbyChat : public ChatJourney {
 protected:
  LobbyChat() { GoOnline(); }

  Player& Arrive(const std::string& name) {
    return Join(name, {.scene = "Lobby Chat"}).Until("tappable LobbyChat/Send/Go").Do("enter-room lobby");
  }
  static Player& Say(Player& player, const std::string& text) {
    return player.Tap("LobbyChat/Send/Input").Type(text).Tap("LobbyChat/Send/Go");
  }
  // Each line reaches both, and the newest shows on top.
  static void Converse(Player& alice, Player& bob) {
    Say(alice, "hi");
    for (Player* player : {&alice, &bob}) player->UntilText("alice: hi");
    Say(bob, "hello");
    for (Player* player : {&alice, &bob}) {
      player->UntilText("bob: hello");
      EXPECT_EQ(Lines(*player).at(0), "bob: hello") << "the newest on top";
    }
  }
  // Top first.
  static std::vector<std::string> Lines(Player& player) {
    std::vector<std::string> lines;
    for (const std::string& text : player.Texts()) {
      if (text.find(" : ") != std::string::npos || text.find(": ") != std::string::npos)
        lines.push_back(text);
    }
    return lines;
  }
};

TEST_F(LobbyChat, ALineReachesBothNewestOnTopInTheSendersColour) {
  Player &alice = Arrive("alice"), &bob = Arrive("bob");
  alice.Await("bob in the room", [&] { return alice.Ask("room")["players"].AsList().size() == 2; });
  Say(bob, "hello");
  Say(alice.UntilText("bob: hello"), "hi");
  for (Player* player : {&alice, &bob}) {
    player->UntilText("alice: hi");
    EXPECT_EQ(Lines(*player).at(0), "alice: hi") << "the newest on top";
    EXPECT_THAT(Lines(*player), testing::Contains("bob: hello"));
  }
  EXPECT_EQ(bob.Get("LobbyChatLine(Clone)/Line", "Text", "text"),
            "<color=#F2A516FF>alice: </color><color=#F2EFE8FF>hi</color>");
}

// The same chat in the free-roam room's page of the menu.
TEST_F(LobbyChat, TheFreeRoamRoomsPageHoldsIt) {
  Player &alice = Settled(Join("alice")), &bob = Settled(Join("bob", {.seed = 2}));
  alice.Tap("PLAY ONLINE").Tap("OPEN A ROOM").UntilText("alice's Room");
  bob.Tap("PLAY ONLINE").Tap("Find/FindRoom").Tap("alice's Room");
  bob.Tap("Rooms/Header/Join").Until("tappable Room/Header/Back");
  alice.UntilText("bob");
  Converse(alice, bob);
}

// A friend invited from the room's grid of online friends accepts, stands in the room and chats in it.
TEST_F(LobbyChat, AFriendInvitedFromTheRoomsGridArrivesAndChats) {
  Player &alice = Settled(Join("alice")), &bob = Settled(Join("bob", {.seed = 2}));
  server.Ask("befriend alice bob");
  alice.Tap("PLAY ONLINE").Tap("OPEN A ROOM").UntilText("alice's Room");
  alice.Tap("Room/Header/Invite").Tap("PWFRPanel(Clone)/Invite").UntilText("Invited");
  bob.UntilText("ROOM INVITATION").Tap("Invitation/Window/Body/Buttons/Accept");
  bob.Until("tappable Room/Header/Back").UntilText("alice");
  alice.Tap("Friends/Window/Header/Close").UntilText("bob");
  EXPECT_EQ(alice.Ask("room")["name"], bob.Ask("room")["name"]);
  Converse(alice, bob);

  // The invitation opened the co-op page before the room was known; leaving must not find it beneath.
  bob.Tap("Room/Header/Back").Await("out of the room", [&] {
    return bob.Ask("room")["name"].AsString().empty();
  });
  bob.Wait(1);
  EXPECT_FALSE(bob.IsActive("CoopRooms"));
  EXPECT_TRUE(bob.Sees("OPEN A ROOM"));
}

}  // namespace
}  // namespace Korvan
