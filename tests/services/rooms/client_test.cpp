/*
 * Drives the client side of rooms against a relay held in this process, and in the last test
 * against a RelayService over UDP. A Witness turns callbacks, events and remote calls into lines
 * of text in the shared list notes, and a test takes that list with Notes and compares it whole,
 * so order and omissions count. Answers reach the callbacks during Step, which is why tests step
 * before they compare. Peers are the other players: tests make them act and then take what they
 * have heard.
 */
#include <thread>

#include "engine/content/resources.h"
#include "engine/content/scenes.h"
#include "server/relay/relay_service.h"
#include "services/device/preferences.h"
#include "services/rooms/module.h"
#include "services/rooms/network_view.h"
#include "services/rooms/room_clock.h"
#include "services/rooms/uplink.h"
#include "support/relay/local_relay.h"
#include "support/world_test.h"

namespace Korvan::Rooms {
namespace {

using testing::ElementsAre;

std::vector<std::string> notes;
// Empties the list as it returns it, so each check covers only what came since the last.
std::vector<std::string> Notes() { return std::exchange(notes, {}); }

class Witness : public Component {
 public:
  // Both are registered, yet a peer's call may reach only Say; Wipe is there to be refused.
  static void Describe(Type<Witness>& type) {
    type.Operation("Say", &Witness::Say).Operation("Wipe", &Witness::Wipe);
  }

  void Wake() override {
    Note(On::ConnectedToMaster, "master server");
    Note(On::JoinedLobby, "lobby");
    Note(On::CreatedRoom, "created");
    Note(On::JoinedRoom, "joined");
    Note(On::LeftRoom, "left");
    Note(On::PlayerEntered, "entered");
    Note(On::PlayerLeft, "departed");
    Note(On::MasterSwitched, "switched");
    Note(On::JoinRandomFailed, "no match");
    On::Disconnected.Add(this, [](DisconnectCause cause) { notes.emplace_back(EnumName(cause)); });
  }
  void Start() override {
    OnEvent(182).Add(this, [](const RoomEvent& event) { notes.push_back(event.payload.As<std::string>()); });
  }

 private:
  // With the master and the count that the callback finds.
  void Note(auto& callback, std::string text) {
    callback.Add(this, [text] {
      // By the time of "left" the room is already gone, so that line has no suffix.
      notes.push_back(InRoom() ? fmt::format("{} m{} n{}", text, MasterActor(), PlayerCount()) : text);
    });
  }
  void Say(const Sender& sender, const std::string& text) {
    notes.push_back(fmt::format("{}: {}", sender.actor, text));
  }
  void Wipe() { notes.emplace_back("wiped"); }
};

class ClientTest : public WorldTest {
 protected:
  ClientTest() {
    InstallOnce(InstallRooms);
    Register<Witness>();
    notes.clear();
  }
  static Ref<Witness> AddWitness() { return Build("{name: Witness, Witness: {}}")->Get<Witness>(); }

  LocalRelay local;
};

TEST_F(ClientTest, CallbacksComeInOrderAndFindTheNewState) {
  const Ref<Witness> witness = AddWitness();
  EXPECT_FALSE(JoinLobby());
  EXPECT_TRUE(Connect());
  EXPECT_FALSE(Connect());
  local.Connect();
  JoinLobby("DeathMatch");
  JoinRandom();
  Step();
  EXPECT_TRUE(InLobby());
  CreateRoom("mine");
  Step();
  EXPECT_FALSE(InLobby());
  EXPECT_THAT(Notes(), ElementsAre("master server", "lobby", "no match", "created m1 n1", "joined m1 n1"));

  Peer& host = local.AddPeer().Enter();
  EXPECT_TRUE(LeaveRoom() && JoinRoom("room")) << "the join waits";
  Step(2);
  Peer& third = local.AddPeer().Enter();
  host.Disconnect();
  Step();
  // When the host, actor 1, goes, mastery has already passed to actor 2 as "departed" is noted,
  // before the callback that tells of the switch.
  EXPECT_THAT(Notes(), ElementsAre("left", "master server", "joined m1 n2", "entered m1 n3", "departed m2 n2",
                                   "switched m2 n2"));

  // While disabled, the witness still gets the event but not the notice that third left, which is
  // missing from the notes for good.
  witness->SetEnabled(false);
  third.Raise(182, "raw");
  third.Disconnect();
  Step();
  witness->SetEnabled(true);
  local.Cut();
  Step();
  EXPECT_THAT(Notes(), ElementsAre("raw", "left", "Lost"));
}

TEST_F(ClientTest, ACallbackMayDisconnectAndAJoinCanBeCalledOff) {
  const Ref<Witness> witness = AddWitness();
  Peer& host = local.AddPeer().Enter("other");
  local.Connect();
  for (const char* room : {"other", "missing"}) {
    // Called off before any answer. The room "other" was still entered, so its host sees one
    // departure; "missing" gives none.
    EXPECT_TRUE(JoinRoom(room) && LeaveRoom());
    Step();
    EXPECT_TRUE(IsOnMasterServer());
  }
  EXPECT_EQ(host.Take<Down::Departed>().size(), 1);

  // Added after the witness's own callback, so "created" is noted first; "joined" must not follow
  // the disconnect.
  On::CreatedRoom.Add(witness.Get(), [] { Disconnect(); });
  CreateRoom("");
  Step(2);
  EXPECT_THAT(Notes(), ElementsAre("master server", "created m1 n1", "left", "Requested"));
}

TEST_F(ClientTest, TheLobbyGetsTheWholeListAtEachChange) {
  std::vector<RoomInfo> list;
  On::RoomList.Add(AddWitness().Get(), [&](const std::vector<RoomInfo>& rooms) { list = rooms; });
  Peer& host = local.AddPeer().Enter("a", {.visible = false, .properties = {{"Weather", 3}, {"Secret", 1}}});
  Peer& other = local.AddPeer().Enter("b");
  local.Connect();
  JoinLobby();
  Step();
  EXPECT_EQ(list.size(), 1);
  host.Ask(Configure{.visible = true, .listedKeys = {{"Weather"}}});
  Step();
  EXPECT_THAT(list, ElementsAre(RoomInfo{"a", 1, 0, true, true, {{"Weather", 3}}}, RoomInfo{"b", 1}));
  host.Set(kRoomTable, {{"Weather", 1}});
  other.Disconnect();
  Step();
  EXPECT_THAT(list, ElementsAre(RoomInfo{"a", 1, 0, true, true, {{"Weather", 1}}}));

  Disconnect();
  Preferences::SetString(kRegionKey, "jp");
  local.Connect();
  // Connecting has already read the region, so removing it changes nothing here; the list still
  // holds room "a" until an empty one arrives for "jp".
  Preferences::Remove(kRegionKey);
  JoinLobby();
  Step();
  EXPECT_THAT(list, ElementsAre());
}

TEST_F(ClientTest, TheLocalTableGoesUpWithEveryJoin) {
  Peer& host = local.AddPeer().Enter();
  SetNickName("Alice");
  SetLocalProperties({{"CharacterName", "Alex"}, {"xp", "5"}});
  local.Connect();
  JoinRoom("room");
  // Comes after the join was sent, so the host hears it as a change, where an empty value means
  // that the key is gone.
  RemoveLocalProperty("xp");
  Step();
  host.Ask(Up::Change{2, {{"kill", 1}}, {{"kill", {}}}});
  Step();
  EXPECT_EQ(host.Take<Down::Changed>().at(0).changes, (Properties{{"CharacterName", "Alex"}, {"xp", {}}}));
  EXPECT_EQ(LocalPlayer().properties.Get<int>("kill"), 1);

  Disconnect();
  local.Enter();
  const Player again = host.Take<Down::Entered>().at(1).player;
  EXPECT_EQ(again.nickName, "Alice");
  EXPECT_EQ(again.properties, (Properties{{"CharacterName", "Alex"}})) << "counts start afresh in a room";
  // Both are refused here before sending, and the connection lives on; the relay would drop a
  // member for a request too long.
  EXPECT_FALSE(SetLocalProperties({{"huge", std::string(kMaxTableBytes, 'x')}}));
  EXPECT_FALSE(RaiseEvent(1, std::string(kMaxRequestBytes, 'x'), To::All()));
  Step();
  EXPECT_TRUE(InRoom());
}

TEST_F(ClientTest, WritesShowAtOnceNeverFlickerAndCountsAreNotLost) {
  local.Enter();
  Peer& rival = local.AddPeer().Enter();
  std::vector<int> seen;
  On::RoomProperties.Add(AddWitness().Get(),
                         [&] { seen.push_back(CurrentRoom().properties.Get<int>("Weather")); });
  SetRoomProperties({{"Weather", 1}});
  SetRoomProperties({{"Weather", 2}});
  EXPECT_EQ(CurrentRoom().properties.Get<int>("Weather"), 2);
  Step();
  // Two notices, both finding 2: the first write coming back from the relay must not bring 1 into
  // view again.
  EXPECT_THAT(seen, ElementsAre(2, 2));

  // Reaches the relay before the increments, which therefore count from a stale value; 1 + 1 + 1
  // must still give 3.
  rival.Set(2, {{"kill", 1}});
  IncrementPlayerProperty(2, "kill");
  IncrementPlayerProperty(2, "kill");
  IncrementPlayerProperty(7, "kill");
  std::optional<bool> written;
  // Weather holds 2 and not the expected 1, so nothing is written and the answer is false.
  SetRoomPropertiesIf({{"Weather", 5}}, {{"Weather", 1}}).Then([&](bool result) { written = result; });
  Step(4);
  EXPECT_EQ(FindPlayer(2)->properties.Get<int>("kill"), 3);
  EXPECT_EQ(written, false);
  EXPECT_EQ(CurrentRoom().properties.Get<int>("Weather"), 2);
}

TEST_F(ClientTest, AMemberChangesOnlyWhatTheGameWouldAndHearsWhatStays) {
  local.Enter();
  Peer& bob = local.AddPeer("Bob").Enter();
  Peer& mallory = local.AddPeer("Mallory");
  // Counts are not carried into a room: only xp survives the entry.
  mallory.self.properties = {{"kill", 999}, {"xp", "5"}};
  mallory.Enter();
  const int b = bob.self.actor, m = mallory.self.actor;
  // The order counts, since the answers are checked by position: 0 is bob's kill, 4 his xp, 5
  // mallory's own kill. Number 9 joins a step that would pass alone to a master's setting, and
  // must fail as a whole.
  const Up::Change forgeries[] = {
      {b, {{"kill", 999}}, {}},
      {b, {{"kill", 1}}, {}},  // a step, but blind
      {b, {{"kill", 2}}, {{"kill", {}}}},
      {b, {{"kill", {}}}, {}},
      {b, {{"xp", "1"}}, {}},
      {m, {{"kill", 999}}, {}},
      {m, {{"death", "many"}}, {}},
      {m, {{"death", 1.f}}, {}},
      {kRoomTable, {{"redScore", 999}}, {}},
      {kRoomTable, {{"blueScore", 1}, {"Status", 2}}, {{"blueScore", {}}}},
      {kRoomTable, {{"Status", 2}}, {}},
  };
  for (const Up::Change& forgery : forgeries) mallory.Ask(forgery);
  mallory.Ask(Configure{.open = false});
  mallory.Ask(Configure{.visible = false, .listedKeys = {{"Status"}}});
  Step();

  EXPECT_TRUE(CurrentRoom().open);
  EXPECT_TRUE(CurrentRoom().visible);
  EXPECT_THAT(CurrentRoom().listedKeys, ElementsAre());
  EXPECT_EQ(CurrentRoom().properties, Properties());
  EXPECT_EQ(FindPlayer(b)->properties, Properties());
  EXPECT_EQ(FindPlayer(m)->properties, (Properties{{"xp", "5"}}));
  EXPECT_THAT(bob.Take<Down::Changed>(), ElementsAre());
  EXPECT_THAT(bob.Take<Configure>(), ElementsAre());
  EXPECT_THAT(local.AddPeer().Enter().Take<Down::Joined>(), testing::SizeIs(1)) << "the room stays open";

  // The writer hears what the keys hold, so that its client puts its own copy right.
  const auto answers = mallory.Take<Down::Unchanged>();
  ASSERT_EQ(answers.size(), std::size(forgeries));
  EXPECT_EQ(answers[0].actual, (Properties{{"kill", {}}}));
  EXPECT_EQ(answers[4].actual, (Properties{{"xp", {}}}));
  EXPECT_EQ(answers[5].actual, (Properties{{"kill", {}}}));
  EXPECT_EQ(answers[9].actual, (Properties{{"blueScore", {}}, {"Status", {}}}));
  const auto configured = mallory.Take<Configure>();
  ASSERT_EQ(configured.size(), 2);
  EXPECT_EQ(configured[0].open, true);
  EXPECT_FALSE(configured[0].visible || configured[0].listedKeys);
  EXPECT_EQ(configured[1].visible, true);
  EXPECT_EQ(configured[1].listedKeys, std::vector<std::string>());

  // What the game itself writes passes: a count of another's with what it was, its own count and removal, and
  // the master's settings.
  bob.Ask(Up::Change{m, {{"kill", 1}}, {{"kill", {}}}});
  bob.Ask(Up::Change{kRoomTable, {{"redScore", 1}}, {{"redScore", {}}}});
  mallory.Ask(Up::Change{m, {{"death", 1}, {"xp", "6"}}, {}});
  // Takes away the 1 that bob has just counted, which is why kill is missing below.
  mallory.Ask(Up::Change{m, {{"kill", {}}}, {}});
  SetRoomProperties({{"Status", 1}});
  SetOpen(false);
  // Even the master may not jump a score from nothing to 50, so this is refused.
  SetRoomProperties({{"blueScore", 50}});
  Step(2);
  EXPECT_EQ(FindPlayer(m)->properties, (Properties{{"xp", "6"}, {"death", 1}}));
  EXPECT_EQ(CurrentRoom().properties.Get<int>("redScore"), 1);
  EXPECT_EQ(CurrentRoom().properties.Get<int>("Status"), 1);
  EXPECT_FALSE(CurrentRoom().properties.Contains("blueScore"));
  EXPECT_FALSE(CurrentRoom().open);
  // Kill, redScore, death with xp, the removal of kill, and Status; the refused blueScore makes no
  // sixth.
  EXPECT_EQ(bob.Take<Down::Changed>().size(), 5);
  EXPECT_EQ(bob.Take<Configure>().at(0).open, false);
}

TEST_F(ClientTest, EventsReturnThroughTheRelayAndSomeCountOnlyFromTheMaster) {
  Peer& master = local.AddPeer().Enter();
  local.Enter();
  Peer& third = local.AddPeer().Enter();
  const Ref<Witness> witness = AddWitness();
  OnMasterEvent(182).Add(witness, [] { notes.emplace_back("obeyed"); });
  Step();
  Notes();
  third.Raise(182, "third");
  RaiseEvent(182, "mine", To::All());
  RaiseEvent(182, "private", To::Actor(3));
  // Even its own event to everyone waits for the relay, which puts "third" ahead of "mine".
  EXPECT_THAT(Notes(), ElementsAre());
  master.Raise(182, "master");
  Step();
  EXPECT_THAT(Notes(), ElementsAre("third", "mine", "master", "obeyed"));
  EXPECT_THAT(master.TakeEvents(182), ElementsAre("third", "mine"));
  EXPECT_THAT(third.TakeEvents(182), ElementsAre("mine", "private", "master"));
}

TEST_F(ClientTest, MessagesAreHeldAcrossBothLoadsAndBufferedCallsUntilTheirViewStarts) {
  const TemporaryFolder folder;
  folder.Write("scenes/Between.yaml", "[{name: Screen}]");
  folder.Write("scenes/Match.yaml", "[{name: Chat, NetworkView: {id: 7}, Witness: {}}]");
  Resources::Mount(folder.Path());
  Peer& host = local.AddPeer().Enter();
  // Buffered, so it is replayed to this client on joining; with no view 7 yet, it waits. The plain
  // call "missed" has nothing to land on and is lost.
  host.Call(7, "Say", To::AllBuffered(), "early");
  local.Enter();
  host.Call(7, "Say", To::All(), "missed");
  Step();

  HoldUntilScene("Match");
  host.Raise(182, "announced");
  host.Call(7, "Say", To::All(), "held");
  for (const char* scene : {"Between", "Match"}) {
    Play(2);
    EXPECT_TRUE(IsDispatchPaused());
    Scenes::Load(scene);
  }
  Step(5);
  EXPECT_THAT(Notes(), ElementsAre("1: early", "announced", "1: held"));
}

TEST_F(ClientTest, RemoteCallsReachOnlyWhatIsDeclaredForThem) {
  const Ref<NetworkView> view = Build("{name: Chat, NetworkView: {id: 7}, Witness: {}}")->Get<NetworkView>();
  EXPECT_TRUE(view->IsMine());
  view->Call("Say", To::All(), "offline");
  view->Call("Say", To::Others(), "to nobody");
  EXPECT_THAT(Notes(), ElementsAre("-1: offline"));

  Peer& host = local.AddPeer().Enter();
  local.Enter();
  Notes();
  host.Call(7, "Wipe", To::Others());
  host.Call(7, "Say", To::Others());
  host.Call(7, "Say", To::Others(), 5);
  host.Call(7, "Say", To::Others(), "hello");
  Step();
  EXPECT_THAT(Notes(), ElementsAre("1: hello"));
  // Wipe, Say without text and Say with a number: a wrong signature is refused like an unknown
  // name.
  EXPECT_EQ(Logged("has no remote call"), 3);
}

TEST_F(ClientTest, ViewsFollowTheirOwnerOrTheMaster) {
  Peer& master = local.AddPeer().Enter();
  local.Enter();
  Peer& third = local.AddPeer().Enter();
  const Ref<NetworkView> zombie = Build("{name: Zombie, NetworkView: {id: 7}}")->Get<NetworkView>();
  // An actor's view ids start from its number times 1000, so 1001 belongs to actor 1 and goes when
  // that player leaves.
  const Ref<Object> theirs = NetworkView::Instantiate(Build("{name: Body, NetworkView: {}}"), 1001, {}, {});
  // Actor 3 neither owns nor controls view 7, so its claim must change nothing.
  third.Call(7, "SetOwner", To::All(), 3);
  Step();
  EXPECT_FALSE(zombie->IsMine());
  EXPECT_EQ(theirs->Get<NetworkView>()->OwnerActor(), 1);

  master.Disconnect();
  Step();
  EXPECT_FALSE(theirs);
  EXPECT_TRUE(zombie->IsMine());
  EXPECT_EQ(zombie->OwnerActor(), NetworkView::kScene);
  zombie->TransferOwnership(3);
  Step();
  EXPECT_EQ(zombie->ControllerActor(), 3);
}

TEST_F(ClientTest, TheClockCountsFromTheRoomsCreation) {
  Play(5);
  local.AddPeer().Enter();
  Play(30);
  local.Enter();
  // The room was made 5 seconds in and entered at 35, which leaves 30.
  EXPECT_NEAR(Clock(), 30, 0.1);
  local.Skip(100);
  Play(2);
  EXPECT_NEAR(Clock(), 132, 0.1);
}

TEST(RoomClock, ShrugsOffASlowAnswerAndNeverRunsBackwards) {
  RoomClock clock(100, 0);
  // Asked at 100 and answered at 100.2, so 10.1 is matched to the middle, 100.1: the clock runs 90
  // behind and reads 11 at 101.
  clock.Correct(100, 100.2, 10.1);
  EXPECT_NEAR(clock.Read(101), 11, 0.001);
  // A round trip of 2 seconds is too vague to use: its middle, 102, would give 12.1 at 103 instead
  // of 13.
  clock.Correct(101, 103, 11.1);
  const double before = clock.Read(103);
  EXPECT_NEAR(before, 13, 0.02);
  // A quick answer that would set the clock back to 12.1 at 103.2; it holds its last reading
  // instead.
  clock.Correct(103, 103.2, 12);
  EXPECT_EQ(clock.Read(103.2), before);
}

TEST_F(ClientTest, SpeaksToTheRelayOverUdp) {
  const auto await = [](auto holds) {
    for (int tries = 0; !holds() && tries < 60'000; ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      Step();
    }
    return holds();
  };
  // Port 0 lets the system choose a free port, which Port then tells.
  std::optional<RelayService> service(std::in_place, Address{"127.0.0.1", 0}, "right", 1);
  Settings::Current().relay.port = service->Port();
  Reset();
  AddWitness();
  Settings::Current().handshakeKey = "wrong";
  Connect();
  ASSERT_TRUE(await([] { return !IsConnected(); }));
  EXPECT_FALSE(service->WasVisited());

  Settings::Current().handshakeKey = "right";
  Connect();
  ASSERT_TRUE(await(IsReady) && CreateRoom("room") && await(InRoom));
  // Too long for one ordinary network packet, so it has to be split and joined again.
  const std::string fragmented(10'000, 'x');
  RaiseEvent(182, fragmented, To::All());
  ASSERT_TRUE(await([&] { return notes.back() == fragmented && service->IsOccupied(); }));
  service.reset();
  ASSERT_TRUE(await([] { return !IsConnected(); }));
  EXPECT_THAT(Notes(), ElementsAre("WrongKey", "master server", "created m1 n1", "joined m1 n1", fragmented,
                                   "left", "Lost"));
}

}  // namespace
}  // namespace Korvan::Rooms
