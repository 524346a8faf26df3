/*
 * Brings two friends into one online room, and checks what a player is told when a friend's room
 * can't be joined. The first test runs two games against a server and follows an invitation from
 * one to the other and its reply back. The second needs one game alone: it feeds in the friend's
 * state by command, so version, region and size can be chosen freely.
 */
#include "game/multiplayer/session/connection.h"
#include "journeys/harness/journey.h"

namespace Korvan {
namespace {

class FriendRooms : public Journey {
 protected:
  // Two friends in the menu, each with a presence on the server.
  std::pair<Player*, Player*> Friends() {
    GoOnline();
    Player &alice = Join("alice"), &bob = Join("bob");
    // A new player's gifts can come with a later load of his data, over the screens.
    for (Player* player : {&alice, &bob}) player->UntilLog("User Saved To Server").PastTheGifts();
    // Comes after both players' data is saved, so the server knows the two names.
    server.Ask("befriend alice bob");
    return {&alice, &bob};
  }
  // Names are compared to show that both games are in the same room, and not each in one of its
  // own.
  static std::string RoomOf(Player& player) { return player.Ask("room")["name"].AsString(); }
};

TEST_F(FriendRooms, AFriendInvitedIntoTheRoomStandsInItWithTheInviter) {
  auto [alice, bob] = Friends();
  // The friends list's row opens the friend's profile.
  alice->Tap("Rail/Friends").Tap("Content/FriendPanel(Clone)/Actions/Profile");
  alice->Until("tappable ProfileView(Clone)/Window/Header/Close");
  EXPECT_EQ(alice->TextOf("ProfileView(Clone)/Window/Body/Object/Object/Object/Nickname"), "bob");
  alice->Tap("ProfileView(Clone)/Window/Header/Close").Tap("Friends/Header/Back");

  alice->Tap("PLAY ONLINE").Tap("Coop/Actions/Create").Tap("Room/Header/InviteFriends");
  alice->Tap("PWFRPanel(Clone)/Invite").UntilText("Invited");

  bob->UntilText("ROOM INVITATION");
  EXPECT_EQ(bob->TextOf("Inviter/Who/Name"), "alice");
  EXPECT_EQ(bob->TextOf("Inviter/Who/Level"), "1 lvl");
  bob->Tap("Invitation/Window/Body/Buttons/Accept");
  alice->UntilLog("FREE ROOM REPLY ARRIVED");
  // Waiting for the reply comes first; the count then shows that it was accepted, and that it came
  // once.
  EXPECT_EQ(alice->Logged(R"("reply":true)"), 1);

  bob->UntilText("Waiting for the host to start.").UntilText("alice");
  alice->Tap("PlayWithFriend/Window/Header/Close").UntilText("bob");
  EXPECT_EQ(RoomOf(*alice), RoomOf(*bob));
  EXPECT_EQ(bob->Ask("room")["players"].AsList().size(), 2);
}

TEST_F(FriendRooms, AFriendOnAnotherVersionOrRegionIsToldWhyTheRoomIsOutOfReach) {
  Player& alice = Join("alice", {.scene = "MENU"});
  alice.Until("tappable Rail/Options");
  // The room goes in as raw JSON, and the doubled braces are fmt's way to write single ones. The
  // name carries tags that must be shown as typed and not turned into bold text.
  const auto join = [&](std::string_view room) {
    alice.Do(fmt::format(R"(join-friend {{"state": 1, "username": "<b>bob</b>", "room_info": {}}})", room));
  };
  join(R"({"room_name": "r", "game_version": "v0"})");
  alice.UntilText("<b>bob</b> plays another version of the game.").Tap("OtherVersion/Window/Body/Button");
  // Gives her a region of her own, so that jp differs from it and eu, used next, does not.
  alice.SetPref("PUNCloudBestRegion", "eu");
  const std::string version = AuthenticationPhoton::VERSION;
  join(fmt::format(R"({{"room_name": "r", "game_version": "{}", "region": "jp"}})", version));
  alice.UntilText("<b>bob</b> plays in the region Japan.").Tap("OtherRegion/Window/Body/Button");
  // Version and region now both match, which leaves the six people as the only reason to refuse.
  join(fmt::format(R"({{"room_name": "r", "game_version": "{}", "region": "eu", "num_of_people": 6}})",
                   version));
  alice.UntilText("The room is full.");
}

}  // namespace
}  // namespace Korvan
