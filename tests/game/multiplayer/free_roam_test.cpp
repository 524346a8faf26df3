/*
 * Plays the friends' rooms of the online page through its own scene, with an in-process relay that
 * holds the rooms. The fixture signs the player in, connects and waits. Tests then press buttons
 * by path, step frames and compare the shown page with the room's properties. Other players are
 * peers on the same relay, so each change needs frames to travel before it can be checked. The
 * last test uses no fixture and checks the password digest alone.
 */
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui.h"
#include "game/backend/data/saved/identity.h"
#include "game/backend/session/socket_manager.h"
#include "game/backend/sign_in/network_connection_status.h"
#include "game/character/match/game_mode.h"
#include "game/multiplayer/lobby/protocol.h"
#include "game/multiplayer/lobby/realtime_lobby.h"
#include "game/multiplayer/lobby/room_list.h"
#include "game/multiplayer/lobby/room_settings.h"
#include "game/multiplayer/multiplayer_test.h"
#include "game/multiplayer/session/connection.h"

namespace Korvan {
namespace {

using namespace FreeRoam;
using Rooms::Peer;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The online page with the friends' rooms, for a verified player.
class FreeRoamMenu : public MultiplayerTest {
 protected:
  // The sign-in flags must stand before CheckConnections, which opens the page only for a verified
  // player. The version is set before any peer is added because peers take it too.
  FreeRoamMenu() {
    Scenes::LoadNow("OnlineMenu");
    KVSocketManager::Verified = NetworkConnectionStatus::IsAuthencticated = true;
    Database::Username = "me";
    Rooms::SetVersion(AuthenticationPhoton::VERSION);
    Step();
    Find<PhotonConnector>()->CheckConnections();
    Step(10);
  }

  // The assertion returns from Tap alone, so after a hidden path the test goes on without the
  // click. The ten frames give the relay time to answer.
  static void Tap(std::string_view path) {
    ASSERT_TRUE(Shown(path)) << path;
    At(path)->Get<Button>()->Click();
    Step(10);
  }
  // SaveSettings is called directly because setting the text does not stand for the end of typing.
  // It saves the whole panel, so one helper serves both the password and the name.
  static void Type(std::string_view field, const std::string& text) {
    At(field)->Get<InputField>()->SetText(text);
    At("Main/Settings")->Get<RLobbyGameSettings>()->SaveSettings();
    Step(3);
  }
  static const Rooms::Properties& Settings() { return Rooms::CurrentRoom().properties; }
  // The handler is looked up among inactive objects too, so this also works while the page is
  // hidden. Rows filtered out by the search stay in Rows() but are inactive and are skipped. The
  // result holds room names, not display names.
  static std::vector<std::string> ShownRows() {
    std::vector<std::string> names;
    for (const auto& [name, row] : Find<RealtimeJoinHandler>(Include::Inactive)->Rows()) {
      if (row->IsActiveAndEnabled()) names.push_back(name);
    }
    return names;
  }

  // A friends' room of another player, as the friends' lobby makes it.
  Peer& Host(const std::string& name, Rooms::Properties changes = {}, int seats = kRoomSize) {
    // The defaults are those of a room in the Lobby status without a password, and Merge lets a
    // test's values replace them. Host("a", {{kDisplayName, "Night Walk"}}) is therefore joined as
    // "a" but shown as "Night Walk".
    Rooms::RoomOptions options = Lobby::GetRoomOptions(PlayMode::Realtime, seats, "", Weather::Day,
                                                       GameStatus::Lobby, SceneType::CITY, name);
    options.properties.Merge(changes);
    Peer& host = relay.AddPeer("host of " + name).Enter(name, options);
    Step(5);
    return host;
  }
  void OpenRooms() {
    Tap("Find/FindRoom");
    Play(2);
  }
};

TEST_F(FreeRoamMenu, AnOpenedRoomIsTheOwnersWithItsCardsAndItsKick) {
  Tap("OpenRoom");
  ASSERT_TRUE(Rooms::InRoom());
  EXPECT_EQ(Rooms::CurrentRoom().name, "me's Room");
  // The room starts with eight properties but lists seven keys to the lobby. ElementsAre also
  // fixes the order of those keys.
  EXPECT_EQ(Settings().size(), 8);
  EXPECT_THAT(Rooms::CurrentRoom().listedKeys,
              ElementsAre(kMode, kPassword, kStatus, kMap, kDisplayName, "YetiInRoom", kPolice));
  EXPECT_EQ(Settings().Get<std::string>(kDisplayName), "me's Room");
  EXPECT_FALSE(Shown("FreeRoam/Opening"));
  EXPECT_TRUE(Shown("Room/Body/Main/Settings"));
  EXPECT_TRUE(Shown("FreeRoam/Room/Header/Start"));
  EXPECT_FALSE(Shown("Cards/me/Actions/Kick")) << "nobody sends himself away";

  // A second press opens no second room.
  Find<RealtimeLobbyHandler>()->OpenRoomByFriends();
  Step(5);
  EXPECT_EQ(Rooms::CurrentRoom().name, "me's Room");

  // The unclosed tag would vanish from a label that read markup. The card's path carries the raw
  // name too, so the lookups below depend on it.
  Peer& guest = relay.AddPeer("<b>guest").Enter("me's Room");
  Step(5);
  EXPECT_EQ(At("Players/Cards")->ChildCount(), 2);
  EXPECT_EQ(TextAt("Cards/<b>guest/Who/Name"), "<b>guest") << "a name shows as typed";
  Tap("Cards/<b>guest/Actions/Kick");
  Step(5);
  EXPECT_EQ(Rooms::PlayerCount(), 1);
  EXPECT_EQ(At("Players/Cards")->ChildCount(), 1);
  // The counts above are this client's view; the single Left message shows that the guest's side
  // was told as well.
  EXPECT_THAT(guest.Take<Rooms::Down::Left>(), testing::SizeIs(1));
}

TEST_F(FreeRoamMenu, TheMastersSettingsPublishADigestOfThePasswordAndTheMapByTheDropdown) {
  Tap("OpenRoom");
  Type("Main/Settings/Password", "hunter2");
  const std::string digest = Settings().Get<std::string>(kPassword);
  EXPECT_TRUE(PasswordOpens("hunter2", digest));
  EXPECT_FALSE(PasswordOpens("hunter3", digest));
  // PasswordDigest gives another value for each call, so an equal digest means that saving did not
  // digest the unchanged text again.
  Type("Main/Settings/Password", "hunter2");
  EXPECT_EQ(Settings().Get<std::string>(kPassword), digest) << "the same text keeps its digest";
  EXPECT_EQ(Logged("hunter2"), 0);
  // Blanks alone count as no password. The fallback "absent" tells a stored empty string from a
  // missing key.
  Type("Main/Settings/Password", "   ");
  EXPECT_EQ(Settings().Get<std::string>(kPassword, "absent"), "");

  // An empty name falls back to the one made from the username.
  Type("Main/Settings/RoomName", "");
  EXPECT_EQ(Settings().Get<std::string>(kDisplayName), "me's Room");
  Type("Main/Settings/RoomName", "{0} <i>den");
  EXPECT_EQ(Settings().Get<std::string>(kDisplayName), "{0} <i>den");
  EXPECT_EQ(TextAt("Facts/Name"), "{0} <i>den");

  const auto settings = At("Main/Settings")->Get<RLobbyGameSettings>();
  // Index and map differ at the last entry, where index 2 gives map 3. The fallback of -1 makes a
  // missing key fail.
  for (const auto& [index, map] : {std::pair{0, 0}, {1, 1}, {2, 3}}) {
    At("Main/Settings/Map")->Get<Dropdown>()->SetValueSilently(index);
    settings->SelectMapFromDropDown();
    Step(3);
    EXPECT_EQ(Settings().Get(kMap, -1), map) << index;
  }
  // The fallback is the opposite of the expected value, so an unset key fails for either one.
  for (const auto& [map, police] : {std::pair{1, true}, {2, false}, {3, false}}) {
    settings->SelectMap(map);
    Step(3);
    EXPECT_EQ(Settings().Get(kPolice, !police), police) << map;
    EXPECT_EQ(Shown("Main/Settings/Weathers/Day/Tick"), map == 1);
  }
}

TEST_F(FreeRoamMenu, TheListShowsFriendsRoomsByNameAndLetsInWithTheRightPassword) {
  Host("a", {{kDisplayName, "Night Walk"}, {kPassword, PasswordDigest("owl")}, {kMap, Weather::Night}});
  Host("b", {{kDisplayName, "day out"}});
  // The next three rooms must stay out of the list: this one has another mode, the co-op room
  // lacks the friends' options, and "pair" has two seats instead of kRoomSize. With one player
  // inside, "pair" is not full, so its size alone rules it out.
  Host("traffic", {{kDisplayName, "traffic"}, {kMode, PlayMode::OnlineTrafficDriving}});
  relay.AddPeer("coop").Enter("co-op", {.maxPlayers = 6, .properties = {{"RoomName", "co-op"}}});
  Host("pair", {{kDisplayName, "pair"}}, 2);
  OpenRooms();
  EXPECT_THAT(ShownRows(), ElementsAre("a", "b"));
  const auto& rows = Find<RealtimeJoinHandler>()->Rows();
  EXPECT_TRUE(rows.at("a")->Self().FindChild("Locked")->ActiveSelf());
  EXPECT_FALSE(rows.at("b")->Self().FindChild("Locked")->ActiveSelf());
  EXPECT_EQ(rows.at("a")->Self().FindChild("Name")->Get<Text>()->PlainText(), "Night Walk");

  // The filter ignores case and reads the display name: "NIGHT" finds "Night Walk", whose row has
  // the key "a".
  At("Rooms/Header/Search")->Get<InputField>()->SetText("NIGHT");
  Find<RealtimeJoinHandler>()->OnChangedSearchFilter();
  EXPECT_THAT(ShownRows(), ElementsAre("a"));
  At("Rooms/Header/Search")->Get<InputField>()->SetText("");
  Find<RealtimeJoinHandler>()->OnChangedSearchFilter();
  EXPECT_THAT(ShownRows(), ElementsAre("a", "b"));

  Find<RealtimeJoinHandler>()->Rows().at("a")->SelectRoom();
  Tap("Rooms/Header/Join");
  ASSERT_TRUE(Shown("Rooms/Body/Password"));
  At("Password/Window/Body/Input")->Get<InputField>()->SetText("sparrow");
  Tap("Password/Window/Body/Buttons/Enter");
  EXPECT_TRUE(Shown("Password/Window/Body/Wrong"));
  // A wrong password is turned down before a join is even begun, so there is no room to leave
  // afterwards.
  EXPECT_FALSE(Rooms::InRoom() || Rooms::IsJoining());

  At("Password/Window/Body/Input")->Get<InputField>()->SetText("owl");
  Tap("Password/Window/Body/Buttons/Enter");
  Step(10);
  ASSERT_TRUE(Rooms::InRoom());
  EXPECT_EQ(Rooms::CurrentRoom().name, "a");
  EXPECT_TRUE(Shown("FreeRoam/Room"));
  EXPECT_FALSE(Shown("FreeRoam/Rooms"));
  EXPECT_FALSE(Shown("Room/Body/Main/Settings"));
  EXPECT_TRUE(Shown("Room/Body/Main/GuestNotice"));
  EXPECT_EQ(At("Players/Cards")->ChildCount(), 2);
}

TEST_F(FreeRoamMenu, AJoinByNameAsAfterAnInvitationOpensTheRoomsPage) {
  Host("a", {{kDisplayName, "Night Walk"}});
  // This join passes by the list and its buttons, so entering the room must itself choose the
  // lobby and open the page.
  Rooms::JoinRoom("a");
  Step(15);
  ASSERT_TRUE(Rooms::InRoom());
  EXPECT_EQ(KVLobbyHandler::Instance()->CurrentLobby, KVLobbyType::Realtime);
  EXPECT_TRUE(Shown("FreeRoam/Room/Body/Main/GuestNotice"));
  EXPECT_EQ(At("Players/Cards")->ChildCount(), 2);
  EXPECT_EQ(TextAt("Facts/Name"), "Night Walk");
}

TEST_F(FreeRoamMenu, EverybodyGoesWithTheMasterToVuzadAtTheRoomsWeather) {
  Peer& host = Host("a", {{kMap, Weather::Night}});
  OpenRooms();
  Find<RealtimeJoinHandler>()->Rows().at("a")->SelectRoom();
  Tap("Rooms/Header/Join");
  ASSERT_TRUE(Rooms::InRoom());
  EXPECT_EQ(Logged("Taking the room to Vuzad"), 0);

  // Entering a room in the Lobby status moves nobody. The change to Ingame is what takes the guest
  // along, so the log count goes from 0 to 1.
  host.Set(0, {{kStatus, GameStatus::Ingame}});
  Step(3);
  EXPECT_EQ(Logged("Taking the room to Vuzad"), 1);
  EXPECT_EQ(CurrentGameMode(), GameMode::Online);
}

TEST_F(FreeRoamMenu, TheMastersStartMarksTheRoomAsPlayedWithItsWeather) {
  Tap("OpenRoom");
  At("Main/Settings")->Get<RLobbyGameSettings>()->SelectMap(2);
  Step(3);
  Tap("FreeRoam/Room/Header/Start");
  // Both fallbacks differ from the expected values, so a missing key cannot pass. Map 2, selected
  // above, comes out as Weather::Night.
  EXPECT_EQ(Settings().Get(kStatus, GameStatus::Lobby), GameStatus::Ingame);
  EXPECT_EQ(Settings().Get(kWeather, Weather::Day), Weather::Night);
  EXPECT_TRUE(Settings().Contains(kStartTime));
  EXPECT_EQ(Logged("Taking the room to Vuzad"), 1);
}

TEST_F(FreeRoamMenu, ARandomJoinFindsOnlyAPlayedRoomWithoutAPassword) {
  // Each room fails one condition: "locked" is played but has a password, while "gathering" has
  // none but is not yet played.
  Host("locked", {{kStatus, GameStatus::Ingame}, {kPassword, PasswordDigest("owl")}});
  Host("gathering");
  Tap("Find/Random");
  EXPECT_FALSE(Rooms::InRoom());
  EXPECT_TRUE(Shown("FreeRoam/NoRoom"));
  EXPECT_FALSE(Shown("FreeRoam/Searching"));
  Tap("NoRoom/Window/Body/Button");

  Host("played", {{kStatus, GameStatus::Ingame}});
  Tap("Find/Random");
  ASSERT_TRUE(Rooms::InRoom());
  EXPECT_EQ(Rooms::CurrentRoom().name, "played");
  // The room is already Ingame, so joining leads straight to the map without a further status
  // change.
  EXPECT_EQ(Logged("Taking the room to Vuzad"), 1);
}

TEST(FreeRoamPassword, AnEmptyPasswordStaysEmptyAndADigestOpensOnlyForItsText) {
  EXPECT_EQ(PasswordDigest(""), "");
  EXPECT_TRUE(PasswordOpens("anything", ""));
  const std::string digest = PasswordDigest("owl");
  EXPECT_THAT(digest, Not(HasSubstr("owl")));
  // Two digests of one text differ, so a password can only be checked with PasswordOpens and never
  // by comparing digests.
  EXPECT_NE(digest, PasswordDigest("owl"));
  EXPECT_TRUE(PasswordOpens("owl", digest));
  for (const char* other : {"Owl", "owl ", "", "sparrow"})
    EXPECT_FALSE(PasswordOpens(other, digest)) << other;
  EXPECT_FALSE(PasswordOpens("owl", "owl")) << "a peer's text in the clear is no digest";
}

}  // namespace
}  // namespace Korvan
