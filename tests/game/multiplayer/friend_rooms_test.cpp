/*
 * Checks how friends meet in rooms: the presence they see, invitations in both directions, joining
 * through a friend's status, and the list to invite from. A scripted game server stands in for the
 * socket, so a test pushes events, answers requests and counts what the client sent, while the
 * relay carries the rooms themselves. The fixture signs in but does not connect to the relay, so
 * tests that need a connection make it or expect the code under test to. The invitation queue and
 * the sign-in flags are static and are reset after each test.
 */
#include "engine/ui/ui.h"
#include "game/backend/data/saved/identity.h"
#include "game/backend/data/saved/progress.h"
#include "game/backend/data/saved/standing.h"
#include "game/backend/hooks.h"
#include "game/backend/session/socket_manager.h"
#include "game/backend/sign_in/network_connection_status.h"
#include "game/character/match/game_mode.h"
#include "game/multiplayer/multiplayer_test.h"
#include "game/multiplayer/session/connection.h"
#include "game/shell/widgets/object_pooler.h"
#include "game/social/friend_rooms/join_friend.h"
#include "game/social/friend_rooms/presence_state.h"
#include "game/social/friend_rooms/room_invitations.h"
#include "game/social/friends/friend_actions.h"
#include "services/device/reachability.h"
#include "services/settings/secrets.h"
#include "support/backend/backend_test.h"

namespace Korvan {
namespace {

using Rooms::Peer;

// The values return in later checks: 600 Xp shows as level 2, idnumber "7" addresses the reply,
// and "bobs" is the room that Bob() enters by default.
constexpr char kBob[] = R"({"data": {"username": "bob", "idnumber": "7", "icon": "Character_Rico", "Xp": 600,
                            "issub": false, "room": "bobs", "region": ""}})";

// The menu's online part and its friends' popups, with a game server that the test plays.
class FriendsRooms : public MultiplayerTest {
 protected:
  // ScriptedServer is registered first because the Build call below names it as a component. It
  // takes the place of the removed SocketComponent. Reachability is overridden so that the result
  // does not hang on the machine's own network.
  FriendsRooms() {
    Register<ScriptedServer>();
    Device::OverrideReachability(true);
    Scenes::LoadNow("OnlineMenu");
    KVSocketManager::Verified = KVSocketManager::AlreadyConnected =
        NetworkConnectionStatus::IsAuthencticated = true;
    Database::UserId = "42";
    Database::IdNumber = "42";
    Rooms::SetVersion(AuthenticationPhoton::VERSION);
    server = Build("{use: Backend/Services, SocketComponent: remove, ScriptedServer: {enabled: false}}")
                 ->Get<ScriptedServer>();
    Build("{name: Pools, DvObjectPooler: {pools: {use: menu/pools}}}");
    Step(5);
  }
  // The queue and the flags are static and outlive the fixture. Left as they are, an unanswered
  // invitation or a signed-in state would reach the next test.
  ~FriendsRooms() override {
    RJoinRequestManager::frQue.clear();
    KVSocketManager::Verified = KVSocketManager::AlreadyConnected = false;
    NetworkConnectionStatus::IsAuthencticated = false;
  }

  // Two frames are enough for a popup to react but not for a whole connection, so tests that end
  // in a room step further themselves.
  static void Tap(std::string_view path) {
    ASSERT_TRUE(Shown(path)) << path;
    At(path)->Get<Button>()->Click();
    Step(2);
  }
  void Invite(std::string_view push) {
    server->Push("FREEROAM", push);
    Step();
  }
  static Ref<PlayerStateSystem> Popups() { return PlayerStateSystem::Instance(); }
  // Each call adds a new peer, so a second call in one test would bring in a second bob.
  Peer& Bob(const std::string& room = "bobs") { return relay.AddPeer("bob").Enter(room); }

  Ref<ScriptedServer> server;
};

TEST_F(FriendsRooms, ThePresenceTellsTheTutorialFromTheCareerAndARoomWithItsPeople) {
  ASSERT_TRUE(BackendHooks::CurrentPlayerStatus);
  // Online is listed with CareerMode because the mode alone does not make the presence an online
  // one. Being in a room does, as the part below shows.
  const struct {
    GameMode mode;
    PlayerState state;
  } cases[] = {{GameMode::Offline, PlayerState::CareerMode},
               {GameMode::Online, PlayerState::CareerMode},
               {GameMode::Tutorial, PlayerState::Tutorial}};
  Database::Username = "alice";
  for (const auto& [mode, state] : cases) {
    SetGameMode(mode);
    const PlayerStatus status = BackendHooks::CurrentPlayerStatus();
    EXPECT_EQ(status.playerState, state) << static_cast<int>(mode);
    EXPECT_FALSE(status.roomInfo);
    EXPECT_EQ(status.username, "alice");
  }

  Bob("coop");
  // With bob already inside, this client is the second person, which gives the count of 2.
  relay.Enter("coop");
  const PlayerStatus inRoom = BackendHooks::CurrentPlayerStatus();
  EXPECT_EQ(inRoom.playerState, PlayerState::OnlineGameplay);
  ASSERT_TRUE(inRoom.roomInfo);
  EXPECT_EQ(inRoom.roomInfo->roomName, "coop");
  EXPECT_EQ(inRoom.roomInfo->numberOfPeople, 2);
  EXPECT_EQ(inRoom.roomInfo->gameVersion, AuthenticationPhoton::VERSION);
  EXPECT_EQ(inRoom.roomInfo->region, Rooms::Region());

  // The letters choose the word and the first run of digits the number, so "sa12b4" gives 12 and
  // drops the 4. Without digits the number is 0, and an unknown prefix leaves the word empty but
  // keeps the space.
  for (const auto& [level, text] :
       {std::pair{"tut3", "Tutorial 3"}, {"sa12b4", "Defence 12"}, {"ca", "Attack 0"}, {"x7", " 7"}}) {
    EXPECT_EQ(ProcessLevelTxt(level), text) << level;
  }
}

TEST_F(FriendsRooms, InvitationsQueueOneASenderAndDecliningSendsNothing) {
  Invite(kBob);
  // The repeated push from bob is dropped, so three pushes leave two entries. The invitation on
  // the screen stays in the queue until it is answered and counts as one of them.
  Invite(kBob);
  Invite(R"({"data": {"username": "carol", "idnumber": "8", "Xp": 0, "room": "carols"}})");
  EXPECT_TRUE(Shown("Invitation"));
  EXPECT_EQ(TextAt("Inviter/Who/Name"), "bob");
  EXPECT_EQ(TextAt("Inviter/Who/Level"), "2 lvl");
  EXPECT_EQ(RJoinRequestManager::frQue.size(), 2);

  // Declining removes the first entry and shows the next in the same popup, which closes once the
  // queue is empty.
  Tap("Invitation/Window/Body/Buttons/Decline");
  EXPECT_EQ(TextAt("Inviter/Who/Name"), "carol");
  EXPECT_EQ(TextAt("Inviter/Who/Level"), "1 lvl");
  Tap("Invitation/Window/Body/Buttons/Decline");
  EXPECT_FALSE(Shown("Invitation"));
  EXPECT_TRUE(RJoinRequestManager::frQue.empty());
  EXPECT_EQ(server->Count("FREEROAM_REPLY"), 0);
}

TEST_F(FriendsRooms, ANameShowsAsTypedAndAPlayerInARoomHearsNoInvitation) {
  // The name holds a colour tag, a format placeholder and a text token, so markup, formatting or
  // token replacement applied to it would each change what is shown.
  Invite(R"({"data": {"username": "<color=#FF0000>{0}*PLAYERNAME*", "idnumber": "9", "room": "x"}})");
  EXPECT_EQ(TextAt("Inviter/Who/Name"), "<color=#FF0000>{0}*PLAYERNAME*");
  Tap("Invitation/Window/Body/Buttons/Decline");

  relay.Enter("mine");
  // An invitation that comes while the player is in a room is dropped rather than queued, so it
  // cannot turn up after he leaves.
  Invite(kBob);
  EXPECT_FALSE(Shown("Invitation"));
  EXPECT_TRUE(RJoinRequestManager::frQue.empty());
}

TEST_F(FriendsRooms, AcceptingWhileDisconnectedConnectsAnswersAndJoinsTheInvitersRoom) {
  Bob();
  Invite(kBob);
  Invite(R"({"data": {"username": "carol", "idnumber": "8", "room": "carols"}})");
  ASSERT_FALSE(Rooms::IsConnected());
  // The button is clicked without Tap, whose frames could carry the popup past its waiting state.
  // No reply may go out yet, since the client is not connected.
  At("Invitation/Window/Body/Buttons/Accept")->Get<Button>()->Click();
  EXPECT_TRUE(Shown("Invitation/Window/Body/Waiting"));
  EXPECT_EQ(server->Count("FREEROAM_REPLY"), 0);

  // The frame limit keeps a failed join from looping for good; the assertion after it then reports
  // the failure.
  for (int frame = 0; frame < 60 && !Rooms::InRoom(); ++frame) Step();
  ASSERT_TRUE(Rooms::InRoom());
  EXPECT_EQ(Rooms::CurrentRoom().name, "bobs");
  EXPECT_EQ(Rooms::PlayerCount(), 2);
  EXPECT_EQ(server->Count("FREEROAM_REPLY"), 1);
  // Both idnumber and sender name the inviter, taken from his invitation, and not this player,
  // whose number is 42.
  EXPECT_EQ(server->Last("FREEROAM_REPLY"),
            Json::Parse(R"({"idnumber": "7", "reply": true, "sender": "bob"})"));
  EXPECT_FALSE(Shown("Invitation"));
  // Accepting clears the whole queue, carol's invitation included, whereas declining takes away
  // one entry.
  EXPECT_TRUE(RJoinRequestManager::frQue.empty());
  // The room is seen where co-op rooms are.
  EXPECT_TRUE(Shown("CoopRooms/Room"));
  EXPECT_EQ(TextAt("Members/Member(Clone)/Name"), "bob");
}

TEST_F(FriendsRooms, AcceptingInARoomLeavesItForTheInvitedOne) {
  Bob();
  // The invitation must come before the room is entered, because one that arrives inside a room is
  // dropped.
  Invite(kBob);
  relay.Enter("mine");
  Tap("Invitation/Window/Body/Buttons/Accept");
  // The client is already connected, so the reply goes out within Tap's two frames. Leaving "mine"
  // and entering "bobs" takes the longer wait below.
  EXPECT_EQ(server->Count("FREEROAM_REPLY"), 1);
  Step(10);
  EXPECT_EQ(Rooms::CurrentRoom().name, "bobs");
}

TEST_F(FriendsRooms, EachPopupTellsItsOwnFriendAndRegionLiterally) {
  Popups()->DifferentGameVersion("bob");
  // The second call comes while the first popup is still up and must replace its text. The name
  // contains the popup's own token, which must stay as it is.
  Popups()->DifferentGameVersion("*PLAYERNAME* <b>x</b>");
  EXPECT_EQ(TextAt("OtherVersion/Window/Body/Fact/Label"),
            "*PLAYERNAME* <b>x</b> plays another version of the game. Update the game to play together.");

  // The friend's name equals the region's token. If the name were filled in first and the token
  // then replaced throughout, the name would turn into "Japan" as well.
  Popups()->DifferentRegion("*BESTPHOTONREGION_1*", "jp");
  EXPECT_EQ(TextAt("OtherRegion/Window/Body/Fact/Label"),
            "*BESTPHOTONREGION_1* plays in the region Japan. Choose it on the online page to play together.");
  // A region code without a known name leaves the token in the sentence instead of showing the
  // code.
  Popups()->DifferentRegion("eve", "atlantis");
  EXPECT_EQ(TextAt("OtherRegion/Window/Body/Fact/Label"),
            "eve plays in the region *BESTPHOTONREGION_1*. Choose it on the online page to play together.");
}

TEST_F(FriendsRooms, AFriendsRoomIsRefusedForItsVersionFirstThenItsRegionThenItsSeats) {
  const auto status = [](std::string version, std::string region, int people) {
    return PlayerStatus{.playerState = PlayerState::OnlineGameplayLobby,
                        .roomInfo = RoomInfoForFriends{"bobs", std::move(region), people, std::move(version)},
                        .username = "bob"};
  };
  const std::string own = AuthenticationPhoton::VERSION;
  Preferences::SetString(Rooms::kRegionKey, "eu");
  const struct {
    // Each case removes the reason that stopped the one before it. The first fails on version,
    // region and seats together and must name the version; the last fails on its six people alone.
    PlayerStatus friendStatus;
    std::string_view popup;
  } cases[] = {{status("v0.0.1", "jp", 6), "OtherVersion"},
               {status(own, "jp", 6), "OtherRegion"},
               {status(own, "eu", 6), "RoomFull"}};
  for (const auto& [friendStatus, popup] : cases) {
    // The client is not connected and no room "bobs" exists yet, so these refusals rest on the
    // friend's status alone.
    FriendRooms::JoinFriend(friendStatus);
    EXPECT_TRUE(Shown(popup)) << popup;
    At(popup)->SetActive(false);
  }

  Preferences::SetString(Rooms::kRegionKey, "");
  Bob();
  // Version and region now match and one person leaves seats free, so the call connects and joins
  // by itself.
  FriendRooms::JoinFriend(status(own, Rooms::Region(), 1));
  for (int frame = 0; frame < 60 && !Rooms::InRoom(); ++frame) Step();
  EXPECT_EQ(Rooms::CurrentRoom().name, "bobs");
  EXPECT_TRUE(Shown("CoopRooms/Room"));
}

TEST_F(FriendsRooms, TheFriendsListsRowsReachTheJoinAndTheProfile) {
  FriendActions::JoinAsked(PlayerStatus{.playerState = PlayerState::OnlineGameplay,
                                        .roomInfo = RoomInfoForFriends{.roomName = "r", .gameVersion = "v0"},
                                        .username = "bob"});
  EXPECT_TRUE(Shown("OtherVersion"));
  FriendActions::ViewProfileAsked("7");
  EXPECT_EQ(server->Last("WHO_IS_THIS")["idnumber"], Json("7"));
  // Without an open friends list an invitation waits for nothing.
  relay.Enter("mine");
  FriendActions::RoomInviteAsked(KVFriendPlayerData{.username = "bob", .idnumber = "7"});
  // The next invitation test allows two frames in a room before it expects the message, so none
  // after three means that nothing was started.
  Step(3);
  EXPECT_EQ(server->Count("FREEROAM"), 0);
}

TEST_F(FriendsRooms, AListedRoomWithAPasswordAsksForItAndLetsInOnlyWithIt) {
  // Both keys are listed so that a client still outside the room can ask for the password and
  // check it.
  relay.AddPeer("bob").Enter(
      "locked", {.maxPlayers = 6,
                 .properties = {{"Password", SaltedDigest("open sesame")}, {"IsPasswordProtected", 1}},
                 .listedKeys = {"Password", "IsPasswordProtected"}});
  relay.Connect();
  // The room list comes with the lobby, so without this join "locked" would be as unknown as
  // "elsewhere".
  Rooms::JoinLobby();
  Step(5);
  // The result is not the number of seats, which is 6 here. A room that is not in the list gives
  // -1.
  EXPECT_EQ(Popups()->GetRoomMaxLimit("locked"), 1);
  EXPECT_EQ(Popups()->GetRoomMaxLimit("elsewhere"), -1);
  const PlayerStatus bob{
      .playerState = PlayerState::OnlineGameplayLobby,
      .roomInfo = RoomInfoForFriends{"locked", Rooms::Region(), 1, AuthenticationPhoton::VERSION},
      .username = "bob"};
  FriendRooms::JoinFriend(bob);
  // A second request while the first is pending must not start another check; the single "Sifre
  // dogru" at the end shows that just one ran.
  FriendRooms::JoinFriend(bob);
  EXPECT_TRUE(Shown("RoomPassword"));

  At("RoomPassword/Window/Body/Input")->Get<InputField>()->SetText("guess");
  Tap("RoomPassword/Window/Body/Buttons/Join");
  EXPECT_TRUE(Shown("RoomPassword/Window/Body/Wrong"));
  EXPECT_FALSE(Rooms::InRoom());

  At("RoomPassword/Window/Body/Input")->Get<InputField>()->SetText("open sesame");
  Tap("RoomPassword/Window/Body/Buttons/Join");
  Step(5);
  EXPECT_FALSE(Shown("RoomPassword"));
  EXPECT_EQ(Rooms::CurrentRoom().name, "locked");
  EXPECT_EQ(Logged("Sifre dogru"), 1);
}

TEST_F(FriendsRooms, AnInvitationWaitsForTheRoomAndCarriesTheInvitersOwnRecord) {
  Database::Xp = 900;
  Database::CurrentIcon = "Character_Rico";
  // The routine waits inside Run until the player is in a room, so nothing is sent during the
  // first three frames.
  Popups()->Run(FriendRooms::SendDuelByCheck("bob", "7"));
  Step(3);
  EXPECT_EQ(server->Count("FREEROAM"), 0);

  relay.Enter("mine");
  Step(2);
  ASSERT_EQ(server->Count("FREEROAM"), 1);
  const Json sent = server->Last("FREEROAM")["data"];
  EXPECT_EQ(sent["room"], Json("mine"));
  // The username and idnumber are those of the invited friend, while Xp, icon and issub describe
  // the sender.
  EXPECT_EQ(sent["username"], Json("bob"));
  EXPECT_EQ(sent["idnumber"], Json("7"));
  EXPECT_EQ(sent["Xp"], Json(900));
  EXPECT_EQ(sent["icon"], Json("Character_Rico"));
  EXPECT_EQ(sent["issub"], Json(false));
  Step(5);
  // The routine ends after sending; further frames in the room must not repeat the message.
  EXPECT_EQ(server->Count("FREEROAM"), 1);
}

TEST_F(FriendsRooms, ThePlayWithFriendListHoldsTheFreeFriendsAndInvitesFromItsRows) {
  relay.Enter("mine");
  At("PlayWithFriend")->SetActive(true);
  Step();
  EXPECT_TRUE(Shown("Friends/Waiting"));
  // Of these entries one row remains: carol has no online state, dan is in a room, and the
  // repeated bob counts once.
  server->Reply("GET_FRIENDS", R"({"status": 1, "friendInfos": [
      {"username": "bob", "idnumber": "7", "Xp": 0}, {"username": "carol", "idnumber": "8"},
      {"username": "dan", "idnumber": "9"}, {"username": "bob", "idnumber": "7"}]})");
  server->Reply("ONLINE_FRIENDS", R"({"status": 1, "onlineFriends": {
      "7": {"state": 0}, "9": {"state": 1, "room_info": {"room_name": "dans", "num_of_people": 2}}}})");
  Step(2);
  EXPECT_FALSE(Shown("Friends/Waiting"));
  EXPECT_FALSE(Shown("Friends/Empty"));
  const std::vector<Ref<Object>> rows = At("Friends/Viewport/Content")->Children();
  // The content may also hold inactive rows, so only active ones are counted.
  ASSERT_EQ(std::ranges::count_if(rows, [](const Ref<Object>& row) { return row->IsActive(); }), 1);
  EXPECT_EQ(TextAt("Content/PWFRPanel(Clone)/Who/Name"), "bob");

  Tap("Content/PWFRPanel(Clone)/Invite");
  Step(2);
  ASSERT_EQ(server->Count("FREEROAM"), 1);
  EXPECT_EQ(server->Last("FREEROAM")["data"]["idnumber"], Json("7"));
  EXPECT_TRUE(Shown("Content/PWFRPanel(Clone)/Invited"));

  // Asked again while open; an invited friend stays marked.
  Play(5.1f);
  ASSERT_EQ(server->Count("GET_FRIENDS"), 2);
  server->Reply("GET_FRIENDS", R"({"status": 1, "friendInfos": [{"username": "bob", "idnumber": "7"}]})");
  // An online entry without a state counts as free, so bob keeps his row through the refresh.
  server->Reply("ONLINE_FRIENDS", R"({"status": 1, "onlineFriends": {"7": {}}})");
  Step(2);
  EXPECT_TRUE(Shown("Content/PWFRPanel(Clone)/Invited"));
  At("PlayWithFriend")->SetActive(false);
  // The open list asked again after about five seconds, so eleven would bring more requests if
  // closing did not stop it.
  Play(11);
  EXPECT_EQ(server->Count("GET_FRIENDS"), 2);
}

TEST_F(FriendsRooms, AListWithoutFriendsIsEmptyAndALateReplyFindsNoList) {
  At("PlayWithFriend")->SetActive(true);
  Step();
  server->Reply("GET_FRIENDS", R"({"status": 1, "friendInfos": []})");
  server->Reply("ONLINE_FRIENDS", R"({"status": 1, "onlineFriends": {}})");
  Step(2);
  EXPECT_EQ(Logged("YOU ARE ALONE!!"), 1);
  EXPECT_TRUE(Shown("Friends/Empty"));

  At("PlayWithFriend")->SetActive(false);
  // Opening the list again sends a new request, and the object is destroyed before the answer
  // comes.
  At("PlayWithFriend")->SetActive(true);
  Destroy(At("PlayWithFriend"));
  Step();
  server->Reply("GET_FRIENDS", R"({"status": 1, "friendInfos": [{"username": "bob", "idnumber": "7"}]})");
  Step(2);
  // The online states are asked for only after the friends' reply. The one request belongs to the
  // first opening, so the late reply led to nothing.
  EXPECT_EQ(server->Count("ONLINE_FRIENDS"), 1);
}

}  // namespace
}  // namespace Korvan
