/*
 * Checks the way into online play: connecting, choosing a region, searching for a match and the
 * countdown to its start, followed by smaller parts of a session such as the offline popup, the
 * lobby switch and the name tags. The OnlineMenu fixture leaves the client unconnected, so a test
 * can first add rivals or change a limit and then call Open. Timed rules are checked just before
 * and just after their moment, with the log showing whether a match has started. The Session tests
 * build only the parts they need and start without the menu.
 */
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/element.h"
#include "game/backend/data/saved/identity.h"
#include "game/backend/session/socket_manager.h"
#include "game/backend/sign_in/network_connection_status.h"
#include "game/multiplayer/deathmatch/protocol.h"
#include "game/multiplayer/multiplayer_test.h"
#include "game/multiplayer/session/connection.h"
#include "game/multiplayer/session/diagnostics.h"
#include "game/multiplayer/session/lobby.h"
#include "game/multiplayer/session/name_tags.h"
#include "services/controller/health/health_events.h"
#include "services/device/reachability.h"

namespace Korvan {
namespace {

using Rooms::Peer;

// The menu's online part, for a player whom the game server has verified.
class OnlineMenu : public MultiplayerTest {
 protected:
  OnlineMenu() {
    Scenes::LoadNow("OnlineMenu");
    KVSocketManager::Verified = NetworkConnectionStatus::IsAuthencticated = true;
    Database::UserId = "42";
    // Peers take it too, also those who come before this client has connected.
    Rooms::SetVersion(AuthenticationPhoton::VERSION);
    Step();
  }

  // Ten frames cover a connection or a join, so a tap on Find normally ends inside a room.
  static void Tap(std::string_view path) {
    ASSERT_TRUE(Shown(path)) << path;
    At(path)->Get<Button>()->Click();
    Step(10);
  }
  static void Open() {
    Find<PhotonConnector>()->CheckConnections();
    Step(10);
  }
  // Each call adds a new player, even though all of them carry the same name.
  Peer& Rival() { return relay.AddPeer("rival"); }
};

TEST_F(OnlineMenu, OpensOnlyWithBothServersAndClosesWithTheRelay) {
  KVSocketManager::Verified = false;
  Open();
  EXPECT_TRUE(Shown("NoServer"));
  EXPECT_FALSE(Shown("Online"));

  KVSocketManager::Verified = true;
  Open();
  EXPECT_TRUE(Shown("Online"));
  // The xp is published as text, so it is read as a string and not as a number.
  EXPECT_EQ(Rooms::LocalPlayer().properties.Get<std::string>("xp"), "0");

  Tap("Find");
  // The relay is cut in the middle of a search. The popup's button connects again, but the search
  // is not taken up again.
  relay.Cut();
  Step(2);
  EXPECT_FALSE(Shown("Online"));
  Tap("Lost/Window/Body/Button");
  EXPECT_TRUE(Shown("Online"));
  EXPECT_FALSE(Shown("Searching"));
}

TEST_F(OnlineMenu, ALobbysRequestForAConnectionNeverWaitsForGood) {
  // Without a connection under way the request says at once that it is lost. While one is being
  // made it waits, and the waiting popup must close once the connection stands.
  AuthenticationPhoton::tryToConnectPhoton();
  EXPECT_TRUE(Shown("Lost"));
  ConnectToRooms();
  AuthenticationPhoton::tryToConnectPhoton();
  EXPECT_TRUE(Shown("Connecting"));
  Step(10);
  EXPECT_FALSE(Shown("Connecting"));
  EXPECT_FALSE(Shown("Lost"));
}

TEST_F(OnlineMenu, TheChosenRegionIsThatOfTheNextConnection) {
  Open();
  Tap("Region");
  // Opening the region choice drops the connection, since a region only takes effect when
  // connecting. Closing the window applies the choice.
  EXPECT_FALSE(Rooms::IsConnected());
  Tap("Choices/jp");
  Tap("Regions/Window/Header/Close");
  EXPECT_EQ(Rooms::Region(), "jp");
  EXPECT_EQ(TextAt("Region/Label"), "Japan");

  Tap("Region");
  Tap("Choices/bestRegion");
  // The best region is stored as no choice at all: the key is removed rather than given a special
  // value.
  EXPECT_FALSE(Preferences::Has(Rooms::kRegionKey));
}

TEST_F(OnlineMenu, ASearchFromTheDefaultLobbyAvoidsItsRoomsAndForgetsOldCounts) {
  // This room lies in the default lobby, where the client also goes below. The search must not
  // land in it but open its own room, named after user id 42.
  Rival().Enter("co-op");
  Open();
  Rooms::SetLocalProperties({{"kill", 4}, {"death", 2}});
  Rooms::JoinLobby();
  Step(5);
  Tap("Find");
  EXPECT_EQ(Rooms::CurrentRoom().name, "DeathMatch-42");
  EXPECT_FALSE(Rooms::LocalPlayer().properties.Contains("kill"));
  EXPECT_FALSE(Rooms::LocalPlayer().properties.Contains("death"));

  // More than a minute alone in the room must not start a match.
  Play(65);
  EXPECT_EQ(Logged("Starting Game"), 0);
  Tap("Searching/Panel/Cancel");
  EXPECT_FALSE(Rooms::InRoom());
}

TEST_F(OnlineMenu, ALeaverResetsTheCountdownAndTheWordAndOnlyTheMasterStartsTheMatch) {
  Open();
  Tap("Find");
  EXPECT_EQ(TextAt("Searching/Panel/Title"), "LOOKING FOR PLAYERS");
  Peer& leaver = Rival().Enter("DeathMatch-42");
  // The word comes from a guest, not the master. A master's word starts the load after three
  // seconds, but here almost nine pass without a start.
  leaver.Raise(DeathMatch::kLoadMatch, {});
  Step(2);
  EXPECT_EQ(TextAt("Searching/Panel/Title"), "MATCH FOUND");
  EXPECT_EQ(TextAt("Searching/Panel/Details/Hint"), "The map loads in a few seconds.");
  // Four of the five seconds have run when the rival leaves. Had the countdown gone on, the match
  // would start during the 4.9 seconds below; 0.2 more then pass the full five.
  Play(4);
  leaver.Disconnect();
  Step(2);
  EXPECT_EQ(TextAt("Searching/Panel/Title"), "LOOKING FOR PLAYERS");
  Peer& rival = Rival().Enter("DeathMatch-42");
  Play(4.9f);
  EXPECT_EQ(Logged("Starting Game"), 0);
  Play(0.2f);
  EXPECT_EQ(rival.TakeEvents(DeathMatch::kLoadMatch).size(), 1);
  EXPECT_EQ(Rooms::CurrentRoom().properties.Get("Status", GameStatus::Lobby), GameStatus::Ingame);
}

TEST_F(OnlineMenu, AGuestLoadsThreeSecondsAfterTheMastersWord) {
  Peer& master = Rival();
  // The peer creates the room in the lobby that the search uses, so this client joins it as a
  // guest.
  master.Ask(Rooms::Up::Create{master.self, "waiting", {}, "DeathMatch"});
  Open();
  Tap("Find");
  // Ten seconds are twice the master's countdown, yet a guest does not start by itself. Only the
  // word sets off its three seconds, checked at 2.9 and 3.1.
  Play(10);
  master.Raise(DeathMatch::kLoadMatch, {});
  Play(2.9f);
  EXPECT_EQ(Logged("Starting Game"), 0);
  Play(0.2f);
  EXPECT_EQ(Logged("Starting Game"), 1);
  EXPECT_EQ(Preferences::GetInt("GameMode"), 1);
}

TEST_F(OnlineMenu, TheRoomOfTheLastMatchDoesNotBlockTheNext) {
  // The name that this client would give its room is taken by a hidden one. The search cannot find
  // that room, nor create another of its name, so it must end alone in a room named otherwise.
  Rival().Enter("DeathMatch-42", {.visible = false});
  Open();
  Tap("Find");
  EXPECT_TRUE(Rooms::InRoom());
  EXPECT_EQ(Rooms::PlayerCount(), 1);
}

TEST_F(OnlineMenu, ASearchCancelledOnItsWayIntoARoomLeavesNobodyThere) {
  Open();
  // Each round cancels one frame later, so the cancel falls on different stages of the join. Every
  // time the client must end outside a room and ready for the next search.
  for (int frames = 0; frames < 5; ++frames) {
    At("Find")->Get<Button>()->Click();
    Step(frames);
    Tap("Searching/Panel/Cancel");
    EXPECT_FALSE(Rooms::InRoom()) << frames;
    EXPECT_TRUE(Rooms::IsReady()) << frames;
  }
}

TEST_F(OnlineMenu, ASearchRightAfterACancelledOneFindsARoom) {
  Open();
  // Unlike Tap, this steps no frames, so the cancel and the new search fall in the same frame,
  // before the leave can finish.
  const auto press = [](std::string_view path) { At(path)->Get<Button>()->Click(); };
  for (int frames = 0; frames < 8; ++frames) {
    press("Find");
    Step(frames);
    press("Searching/Panel/Cancel");
    Tap("Find");
    EXPECT_TRUE(Rooms::InRoom()) << frames;
    Tap("Searching/Panel/Cancel");
  }
}

TEST_F(OnlineMenu, AFullServerIsToldOnceAndNotTriedAgain) {
  // With the rival connected, this client brings the count to the limit of 2.
  Find<AuthenticationPhoton>()->limitCCU = 2;
  Rival();
  Open();
  EXPECT_TRUE(Shown("Full"));
  EXPECT_FALSE(Shown("Reconnecting") || Shown("Online"));
  Tap("Full/Window/Body/Button");
  // Seven seconds leave room for a retry that must not come after the popup was closed.
  Play(7);
  EXPECT_FALSE(Shown("Full") || Rooms::IsConnected());
}

using Session = MultiplayerTest;

TEST_F(Session, TheTwelfthFrameWithoutANetworkShowsThePopup) {
  Build("{use: online/watcher}");
  Device::OverrideReachability(false);
  // Eleven frames stay quiet, so a short dropout shows nothing. The popup goes away on the first
  // frame with a network.
  Step(11);
  EXPECT_FALSE(Shown("Offline"));
  Step();
  EXPECT_TRUE(Shown("Offline"));
  Device::OverrideReachability(true);
  Step();
  EXPECT_FALSE(Shown("Offline"));
}

TEST_F(Session, OneLobbyIsActiveAtATime) {
  Scenes::LoadNow("NetworkParts");
  Step();
  const auto handler = KVLobbyHandler::Instance();
  EXPECT_FALSE(Shown("Friends") || Shown("Random"));
  handler->SetCurrentLobby(KVLobbyType::Realtime);
  handler->SetCurrentLobby(KVLobbyType::RealtimeRandom);
  EXPECT_TRUE(Shown("Random") && !Shown("Friends"));
  // Choosing Quiz hides the active lobby but does not become the current one.
  handler->SetCurrentLobby(KVLobbyType::Quiz);
  EXPECT_FALSE(Shown("Random"));
  EXPECT_EQ(handler->CurrentLobby, KVLobbyType::RealtimeRandom);
}

TEST_F(Session, ThePartsThatNoMapUsesWork) {
  Rooms::SetNickName("me");
  // The peer enters first so that this client gets actor number 2, which the logged line below
  // names.
  relay.AddPeer().Enter();
  relay.Enter();
  Scenes::LoadNow("NetworkParts");
  Step();

  for (const char* readout : {"0/100", "70/100"}) {
    // A hit of 150 stops at 0 instead of going negative. The next hit of 30 reads 70, so the
    // health starts from 100 again after reaching zero.
    Events::OnObjectImpact.Raise(At("Target"), readout[0] == '0' ? 150 : 30, {}, {}, At("Voice"), {}, {});
    EXPECT_EQ(TextAt("Health"), readout);
  }

  At("Voice")->Send("MutePlayer");
  EXPECT_TRUE(At("Voice")->Get<AudioSource>()->mute);

  At("Caller")->Send("AddComponent");
  At("Caller")->Send("SendRPC");
  Step(3);
  EXPECT_EQ(Logged("Gelen RPC me ActorNumber 2"), 1);

  const auto progress = Find<LoadScenePhoton>();
  progress->async = std::make_shared<SceneLoad>(SceneLoad{.progress = 0.9f});
  // The readout ends at the load's own 0.9 and is not stretched to 100%.
  for (int frame = 0; frame < 200; ++frame) progress->UpdateUI();
  EXPECT_EQ(TextAt("Progress"), "90%");
}

// Over-the-shoulder, and aiming along the tag's line.
struct View {
  // The camera's place, with the alpha expected there for the player's own tag: 1 from over the
  // shoulder, 0 when the tag lies in the line of aim.
  Vec3 camera;
  float alpha;
};

TEST_F(Session, TheOwnNameTagStaysSmallAndLeavesTheCrosshairFree) {
  const Ref<Camera> camera = Build("{tag: MainCamera, Camera: {}}")->Get<Camera>();
  const auto tagOf = [](bool mine) {
    const Ref<Object> character = Build(fmt::format(
        R"yaml({{NameSyncer: {{isMine: {}}}, children: [{{use: Prefabs/Serializer, name: "Serializer(Clone)"}}]}})yaml",
        mine));
    const Ref<Object> holder = character->FindDescendant("NameHolder");
    holder->SetActive(true);
    return holder;
  };
  const Ref<Object> own = tagOf(true), other = tagOf(false);
  // Apparent size is the scale divided by the distance. Both tags stand at the same place, so a
  // difference comes from their scale alone.
  const auto heightOnScreen = [&](const Ref<Object>& tag) {
    return tag->LocalScale().y / glm::distance(camera->Self().Position(), tag->Position());
  };

  for (const View& view : {View{{0.6f, 1.6f, -3}, 1}, View{{0, 2, -1.5f}, 0}}) {
    camera->Self().SetPosition(view.camera);
    Step();
    EXPECT_EQ(own->Get<Group>()->Alpha(), view.alpha) << view.camera.z;
    EXPECT_EQ(other->Get<Group>()->Alpha(), 1) << "another's tag never fades";
    EXPECT_LT(heightOnScreen(own), heightOnScreen(other));
  }
  // The value comes from the last view of the loop. From farther away the tag's scale must grow
  // with the distance to keep this quotient, within a thousandth.
  const float aiming = heightOnScreen(own);
  camera->Self().SetPosition({0.6f, 1.6f, -6});
  Step();
  EXPECT_NEAR(heightOnScreen(own), aiming, aiming * 1e-3f) << "as large from twice as far";
}

}  // namespace
}  // namespace Korvan
