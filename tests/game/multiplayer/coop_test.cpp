/*
 * Plays co-op against a relay inside the test, where peers enter rooms, raise events and call
 * methods on networked views as other clients would. What this client then shows, logs, stores in
 * the room or sends back is compared. Whoever enters a room first is its master and actor 1, so
 * the order of Enter and Load decides which side this client plays. Character views are numbered
 * from the actor, as 2001 for actor 2. Messages need frames to arrive, hence a Step before most
 * checks.
 */
#include <set>

#include "engine/render/environment.h"
#include "engine/ui/ui.h"
#include "game/backend/data/saved/identity.h"
#include "game/character/match/character_info_controller.h"
#include "game/character/match/game_mode.h"
#include "game/character/saved/saved_characters.h"
#include "game/character/weapons/slot_manager.h"
#include "game/multiplayer/coop/lighting.h"
#include "game/multiplayer/coop/protocol.h"
#include "game/multiplayer/coop/revive.h"
#include "game/multiplayer/coop/room_list.h"
#include "game/multiplayer/coop/room_panel.h"
#include "game/multiplayer/multiplayer_test.h"
#include "game/multiplayer/pickups/pickup_manager.h"
#include "game/shell/constants.h"
#include "services/controller/health/health.h"
#include "services/controller/items/inventory.h"
#include "services/controller/movement/locomotion.h"
#include "services/controller_network/spawn_manager.h"

namespace Korvan {
namespace {

using namespace Coop;
using Rooms::Peer;
using Rooms::To;
using Rooms::Value;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class CoopMenu : public MultiplayerTest {
 protected:
  // The connection comes before the menu is built, so that the menu meets a relay that is already
  // there.
  CoopMenu() {
    Database::Username = "me";
    Rooms::SetNickName("me");
    relay.Connect();
    // The room invites from the menu's play-with-friend list.
    Build(
        "{use: ui/canvas, children: [{use: coop/menu, active: true}, {use: friend_rooms/play_with_friend}]}");
    Step(5);
  }

  Peer& Host(const std::string& room, const Rooms::Properties& settings, bool open = true) {
    // These are the only room settings that the lobby's list gets to see. The password key isn't
    // among them.
    const std::vector<std::string> listed{kRoomName, kProtected, kFriendlyFire, kWeather};
    Peer& host =
        relay.AddPeer("host").Enter(room, {.open = open, .properties = settings, .listedKeys = listed});
    Step(5);
    return host;
  }
  // The five frames after the click give the relay's answer time to reach the screens.
  static void Tap(std::string_view path) {
    At(path)->Get<Button>()->Click();
    Step(5);
  }
  // Refers to the current room's own properties, so it is of use only while this client is in a
  // room.
  static const Rooms::Properties& Settings() { return Rooms::CurrentRoom().properties; }
};

TEST_F(CoopMenu, APasswordReachesNobodyInTheClear) {
  Tap("Create");
  // The fallback differs from the expected empty string, so this also proves that the key exists.
  EXPECT_EQ(Settings().Get<std::string>(kPassword, "absent"), "");
  // Gathers what is published after each input. The same word typed twice must give two different
  // strings, and the empty input must repeat the second one, which leaves two entries out of
  // three.
  std::set<std::string> published;
  for (const char* typed : {"hunter2", "hunter2", ""}) {
    At("Password")->Get<InputField>()->SetText(typed);
    Find<PhotonRoomCreator>()->UpdateRoomPassword();
    published.insert(Settings().Get<std::string>(kPassword));
  }
  EXPECT_EQ(published.size(), 2) << "a fresh salt each time, and an empty input changes nothing";
  // Searches the whole dump and not just the password's entry, so the word can't slip out under
  // another key.
  EXPECT_THAT(Settings().Dump(), Not(HasSubstr("hunter2")));
  EXPECT_EQ(Logged("hunter2"), 0);
  EXPECT_EQ(Settings().Get(kProtected, 0), 1);
}

TEST_F(CoopMenu, ListsOnlyOpenCoopRoomsAndJoinsNoProtectedOne) {
  // This room has no name under kRoomName, which tells it from a co-op room. Together with the
  // closed one it must be missing from the list, leaving one row of three.
  Host("free roam", {});
  Host("closed", {{kRoomName, "closed"}}, /*open=*/false);
  Host("locked", {{kRoomName, "<b>locked"}, {kProtected, 1}});
  ASSERT_EQ(FindAll<RoomListElement>().size(), 1);
  // The markup in the name must survive as plain characters.
  EXPECT_EQ(TextAt("RoomRow(Clone)/Name"), "<b>locked");
  EXPECT_TRUE(Shown("RoomRow(Clone)/Fire")) << "on, where the room doesn't say";
  Tap("RoomRow(Clone)");
  EXPECT_FALSE(Rooms::InRoom());
}

TEST_F(CoopMenu, OnlyTheMasterStartsAndItsHeirKeepsTheSettings) {
  Peer& host = Host("room", {{kRoomName, "room"}, {kFriendlyFire, 0}, {kWeather, Weather::Night}});
  Tap("RoomRow(Clone)");
  Peer& guest = relay.AddPeer("guest").Enter();
  // Sent by the third actor, who isn't the master, so it must not start a game here.
  guest.Raise(kStartGame, {});
  Step(3);
  EXPECT_EQ(Logged("Starting Game"), 0);
  EXPECT_EQ(FindAll<PhotonPlayerInRoom>().size(), 3);
  // This client is only second in the room. The button becomes usable once the host has left and
  // the mastership has passed on.
  EXPECT_FALSE(At("Start")->Get<Button>()->IsUsable());

  host.Disconnect();
  Step(3);
  EXPECT_EQ(FindAll<PhotonPlayerInRoom>().size(), 2);
  // The night was chosen by the old host. The heir has to show the room's settings and not put its
  // own defaults in their place.
  EXPECT_TRUE(Shown("Weathers/Night/Tick"));
  Tap("FriendlyFire");
  // The fallback of 0 is also the old value, so a 1 can only come from the tap that the new master
  // made.
  EXPECT_EQ(Settings().Get(kFriendlyFire, 0), 1);
  Tap("Start");
  EXPECT_TRUE(Settings().Contains(kStartTime));
  EXPECT_EQ(guest.TakeEvents(kStartGame).size(), 1);
}

TEST_F(CoopMenu, ALeaverIsBackInTheList) {
  Host("room", {{kRoomName, "room"}});
  Tap("RoomRow(Clone)");
  ASSERT_TRUE(Shown("Room"));
  Tap("Room/Header/Back");
  Step(5);
  EXPECT_FALSE(Shown("Room"));
  EXPECT_TRUE(Rooms::InLobby());
  // Only the host is left in the room, so the lobby must have dropped this client from its count.
  EXPECT_EQ(TextAt("RoomRow(Clone)/Players/Count"), "1/6");
  // Hidden rows are searched too, since rows that were merely switched off would turn up again in
  // the next room.
  EXPECT_THAT(FindAll<PhotonPlayerInRoom>(Include::Inactive), IsEmpty());
}

using MapLighting = MultiplayerTest;

TEST_F(MapLighting, DayAndNightFollowTheRoomsClock) {
  // A start time of 0 makes the time elapsed in the match equal to the room's clock.
  relay.Enter("room", {.properties = {{kWeather, Weather::DayNight}, {kStartTime, 0.f}}});
  Build("{use: environments/dusk, MapLightingManager: {daySkybox: Skies/Day, nightSkybox: Skies/Night}}");
  const struct {
    double elapsed;
    float ambient, fogEnd;
  } moments[] = {{90, 1.1f, 105}, {200, 0.867f, 55}, {450, 1.1f, 69}};
  for (const auto& moment : moments) {
    // Jumps to 1.5 s before the moment and plays the rest, so the scene has frames in which to
    // follow. Subtracting the current clock takes in what earlier rounds used: from 0 the first
    // jump is 90 - 1.5 = 88.5 s.
    relay.Skip(moment.elapsed - Rooms::Clock() - 1.5);
    Play(1.5f);
    EXPECT_NEAR(Environment::Current().ambientIntensity, moment.ambient, 0.002f) << moment.elapsed;
    EXPECT_EQ(Environment::Current().fogEnd, moment.fogEnd) << moment.elapsed;
  }
}

// The real map without its zombies. This client is the master unless the test lets a peer in first.
class CoopMap : public MultiplayerTest {
 protected:
  // The character's name and the game mode are set before the map loads. A peer that enters before
  // this call is the master, one that enters after it finds this client as master.
  void Load() {
    Rooms::SetLocalProperties({{"CharacterName", "Character_AlexPun"}});
    SetGameMode(GameMode::Online);
    CharacterRuntimeItemInfoManager::Instance()->AddNewCharacter(kDefaultCharacter);
    relay.Enter();
    Scenes::LoadNow(Constants::Vuzad);
    // Without zombies, nothing but the test itself changes health or position.
    At("/Online/Zombies")->SetActive(false);
    Step(5);
  }
  Peer& Enter() { return relay.AddPeer("peer", {{"CharacterName", "Character_LilyPun"}}).Enter(); }
  // Moves the room's clock on by 20 s at once and plays 1.5 s, after which a master's pickups are
  // expected to lie in place.
  void SkipTheWait() {
    relay.Skip(20);
    Play(1.5f);
  }

  static Ref<Object> Own() { return CharacterSpawnManager::CharacterOf(Rooms::LocalActor()); }
  static Health& OwnHealth() { return *Own()->Get<Health>(); }
  static void GoTo(Vec3 place) {
    Own()->Get<Locomotion>()->Teleport(place, Quat(1, 0, 0, 0));
    Step(8);
  }
  static PickupItemPun& Pickup(const std::string& name) {
    return *At("/Online/Supplies/" + name)->Get<PickupItemPun>();
  }
  // Tells whether it was taken.
  static bool WalkInto(const std::string& name) {
    // Leaves for a distant place first, so that the character enters the pickup's trigger anew
    // even if it was already standing there. Trying Light 3 twice in a row depends on this.
    GoTo({0, 0.2f, -14});
    GoTo(Pickup(name).Self().Position());
    return !Pickup(name).IsVisible();
  }
  static auto OccupiedPoints() {
    return std::ranges::count_if(FindAll<SpawnPointPickupItem>(),
                                 [](auto& point) { return !point->isEmpty; });
  }
};

TEST_F(CoopMap, AGuestTakesOrdersOnlyFromTheMaster) {
  // Both peers come in before the map is loaded, so this client is actor 3 and its character gets
  // view 3001.
  Peer& master = Enter();
  Peer& rogue = Enter();
  Load();
  master.Raise(CharacterSpawnManager::kCreateCharacters,
               Value::Array(Vec3(0, 0.2f, -14), Quat(1, 0, 0, 0), 3001, 3));
  Step(5);
  const float whole = OwnHealth().HealthValue();
  // The same four messages come first from the wrong sender and then from the master. The other
  // way round, the checks for the rogue would find the state already changed and prove nothing.
  for (Peer* sender : {&rogue, &master}) {
    sender->Raise(kPickupState, Value::Array(0, false, true, 7, 0.f));
    sender->Call(600, "SendItemInitialize", To::Others(), 8, 0.f);
    sender->Call(601, "SendObjectActive", To::Others(), true, 9);
    sender->Call(3001, "TransferPlayerDamage", To::Others(), 50.f);
    Step(2);
    const bool obeyed = sender == &master;
    EXPECT_EQ(Pickup("Health 1").IsVisible(), obeyed);
    // This call gives Light 1 its point 8 but doesn't show it. It stays waiting, which the end of
    // the test relies on.
    EXPECT_EQ(Pickup("Light 1").spawnID == 8, obeyed);
    EXPECT_EQ(Pickup("Light 2").IsVisible(), obeyed);
    EXPECT_EQ(OwnHealth().HealthValue() < whole, obeyed);
  }
  const float hurt = OwnHealth().HealthValue();
  // Even the master's word has limits: a huge number and infinity must both leave the health
  // exactly as it was.
  for (const float forged : {1e30f, INFINITY})
    master.Call(3001, "TransferPlayerDamage", To::Others(), forged);
  Step(2);
  EXPECT_EQ(OwnHealth().HealthValue(), hurt) << "no blow is that strong";
  // Neither index belongs to a pickup. Each is refused with one log line, hence the count of 2.
  for (int id : {-1, 5}) master.Raise(kPickupState, Value::Array(id, false, true, 7, 0.f));
  Step(2);
  EXPECT_EQ(Logged("unknown pickup"), 2);

  // As the new master it shows what was waiting, and moves nothing that has its place.
  master.Disconnect();
  // With both peers gone, the mastership comes to this client.
  rogue.Disconnect();
  Step(5);
  PickupItemManager::Instance()->InitializeItem();
  EXPECT_TRUE(Pickup("Light 1").IsVisible());
  // The points 7, 8 and 9 were handed out by the old master. A new master that dealt them afresh
  // would move pickups under the players.
  EXPECT_THAT((std::vector{Pickup("Health 1").spawnID, Pickup("Light 1").spawnID, Pickup("Light 2").spawnID}),
              testing::ElementsAre(7, 8, 9));
}

TEST_F(CoopMap, APlayerAsksOnlyForItsOwnSpawn) {
  Load();
  Peer& bob = Enter();
  Enter();
  // Bob is actor 2 and asks on behalf of actor 3. The next request names his own actor but a
  // prefab that is no character.
  bob.Raise(kSpawnRequest, Value::Array(3, "Character_LilyPun"), To::All());
  bob.Raise(kSpawnRequest, Value::Array(2, "zombies/horde"), To::All());
  Step(2);
  // The one character is this client's own.
  EXPECT_EQ(FindAll<CharacterInfoController>().size(), 1);
  bob.Raise(kSpawnRequest, Value::Array(2, "Character_LilyPun"), To::All());
  Step(2);
  EXPECT_TRUE(CharacterSpawnManager::CharacterOf(2));
}

TEST_F(CoopMap, ARevivalTakesAWholeHoldAndHealsOnlyTheDowned) {
  Load();
  Peer& bob = Enter();
  bob.Call(1, "ReadyToSpawnSignal", To::AllBuffered(), 0);
  Step(4);
  GoTo(CharacterSpawnManager::CharacterOf(2)->Position() + kRight);
  const Ref<Object> button = At("/Online/Match/Hud/Controls/Prompts/ReviveButton");
  EXPECT_FALSE(button->IsActive());
  bob.Call(2001, "CrawlRPC", To::AllBuffered(), 2, true);
  Step(8);
  ASSERT_TRUE(button->IsActive());
  // Presses, plays and releases, then returns the revive events that bob has received since they
  // were last taken.
  const auto hold = [&](float seconds) {
    button->Get<CharacterReviveButton>()->OnPointerDown({});
    Play(seconds);
    button->Get<CharacterReviveButton>()->OnPointerUp({});
    return bob.TakeEvents(kRevive);
  };
  EXPECT_THAT(hold(4.9f), IsEmpty());
  // Two holds of 4.9 s make 9.8 s together, so an event here would mean that the progress outlived
  // the release.
  EXPECT_THAT(hold(4.9f), IsEmpty());

  OwnHealth().Damage(60);
  const float hurt = OwnHealth().HealthValue();
  // This client is hurt but still on its feet, so a revival addressed to it must not serve as free
  // healing.
  bob.Raise(kRevive, Value::Array(1));
  Step(2);
  EXPECT_EQ(OwnHealth().HealthValue(), hurt);
  OwnHealth().Damage(1000);
  Step(4);
  EXPECT_FALSE(button->IsActive()) << "the downed help nobody";
  // Now the same event reaches a downed player, who gets up and is offered the button again.
  bob.Raise(kRevive, Value::Array(1));
  Step(8);
  ASSERT_TRUE(button->IsActive());
  // Bob is still crawling. A hold just over five seconds sends one event that carries his actor
  // number.
  EXPECT_THAT(hold(5.1f), ElementsAre(Value::Array(2)));
}

TEST_F(CoopMap, TwoTakersOfOnePickupLeakNoPoint) {
  Load();
  Peer& bob = Enter();
  SkipTheWait();
  const auto occupied = OccupiedPoints();
  // Every pickup holds one point, which makes the number of occupied points a measure for leaks.
  EXPECT_EQ(occupied, std::ssize(FindAll<PickupItemPun>()));
  // The second arrives with the first, and after the pickup has been placed anew.
  for (int framesBetween : {0, 4}) {
    for (int round = 0; round < 5; ++round) {
      // Read once per round and sent twice, so the second message speaks of the point that the
      // pickup had before the first one.
      const int point = Pickup("Heavy 1").spawnID;
      bob.Call(610, "SendObjectActive", To::AllBuffered(), false, point);
      Step(framesBetween);
      bob.Call(610, "SendObjectActive", To::AllBuffered(), false, point);
      Step(4);
      EXPECT_EQ(OccupiedPoints(), occupied);
    }
  }
}

// The parameter tells whether the old master had already placed one pickup, and had it taken,
// before leaving.
class CoopHeir : public CoopMap, public testing::WithParamInterface<bool> {};

TEST_P(CoopHeir, PlacesThePickupsThatTheOldMasterLeftUnplaced) {
  Peer& master = Enter();
  Load();
  if (const bool hadBegun = GetParam(); hadBegun) {
    master.Call(610, "SendItemInitialize", To::AllBuffered(), 3, 0.f);
    master.Call(610, "SendObjectActive", To::AllBuffered(), false, 3);
  }
  master.Disconnect();
  Step(5);
  // An heir that skipped either the untouched pickups or the one that was placed and then taken
  // would leave some of them invisible.
  SkipTheWait();
  for (const auto& pickup : At("/Online/Supplies")->GetAllInChildren<PickupItemPun>())
    EXPECT_TRUE(pickup->IsVisible()) << pickup->Self().name;
}

INSTANTIATE_TEST_SUITE_P(, CoopHeir, testing::Bool());

TEST_F(CoopMap, PickupsGiveWhatFitsAndOtherwiseStay) {
  Load();
  SkipTheWait();
  EXPECT_FALSE(WalkInto("Heavy 1")) << "no gun for it";
  // The pistol carries 96 rounds, 24 of them loaded, and a box has half of that.
  Inventory& inventory = *Own()->Get<Inventory>();
  // The reserve holds 96 - 24 = 72 rounds and a box gives 48. So 10 becomes 58, 60 is cut from 108
  // to 72, and a full 72 leaves the box lying. A reserve of 90, above the limit, must not be
  // lowered to 72.
  const struct {
    const char* box;
    int before, after;
  } boxes[] = {{"Light 1", 10, 58}, {"Light 2", 60, 72}, {"Light 3", 72, 72}, {"Light 3", 90, 90}};
  for (const auto& [box, before, after] : boxes) {
    // Adjust takes a difference, so the current amount is subtracted to reach the wanted one.
    inventory.Adjust("LightAmmo", before - inventory.Amount("LightAmmo"));
    EXPECT_EQ(WalkInto(box), after > before);
    EXPECT_EQ(inventory.Amount("LightAmmo"), after);
  }

  EXPECT_TRUE(WalkInto("Health 4"));
  EXPECT_TRUE(WalkInto("Health 1"));
  // Two packs are already being carried, and a third is refused.
  EXPECT_FALSE(WalkInto("Health 2"));
  Attribute& health = OwnHealth().HealthAttribute();
  // The two carried packs heal a quarter and a half of the maximum, and the third use finds none
  // left. Starting from 1 keeps the sum below the maximum, so no cap hides a wrong share.
  for (float share : {0.25f, 0.5f, 0.f}) {
    health.SetValue(1);
    PickupItemManager::Instance()->UseHealth();
    EXPECT_FLOAT_EQ(health.Value(), 1 + health.Max() * share);
  }
  OwnHealth().Damage(1000);
  // No pack is carried any more, so a full stock can't be the reason for this refusal.
  EXPECT_FALSE(WalkInto("Health 2")) << "downed";
}

TEST_F(CoopMap, ASwapIsOnOfferOnlyWhileTheWeaponLiesThere) {
  Load();
  Peer& bob = Enter();
  SkipTheWait();
  const Ref<Object> swap = At("/Online/Match/Hud/Controls/Prompts/SwapButton");
  const auto slots = CharacterWeaponSlotManager::Instance();
  EXPECT_TRUE(WalkInto("Bat"));
  EXPECT_FALSE(WalkInto("Machete"));
  EXPECT_TRUE(swap->IsActive());
  // The machete is taken by bob while this character still stands at it. The offer must go without
  // the character having to move away.
  bob.Call(631, "SendObjectActive", To::AllBuffered(), false, Pickup("Machete").spawnID);
  Step(2);
  EXPECT_FALSE(swap->IsActive());

  WalkInto("FireAxe");
  swap->Get<Button>()->Click();
  Step(5);
  EXPECT_FALSE(swap->IsActive());
  EXPECT_TRUE(slots->Record("RuntimeFireAxe_01"));
  // A swap puts the new weapon in the old one's place, so the bat's record must be gone.
  EXPECT_FALSE(slots->Record("RuntimeBat_01"));
}

TEST_F(CoopMap, OfflineATakenPickupReturnsByTheGamesClock) {
  // The map is loaded without entering a room, so the single player's supplies are the ones in
  // use. That is also why time is played here and not skipped on the relay.
  Scenes::LoadNow(Constants::Vuzad);
  Step(5);
  PickupItemPun& pack = *At("/SinglePlayer/Supplies/Health 1")->Get<PickupItemPun>();
  Play(20);
  ASSERT_TRUE(pack.IsVisible());
  // Switches the trigger off by hand to put the pack in the taken state.
  pack.Trigger().Self().SetActive(false);
  Play(9.9f);
  EXPECT_FALSE(pack.IsVisible());
  // The pack is still away after 9.9 s and must be back by 20.1 s.
  Play(10.2f);
  EXPECT_TRUE(pack.IsVisible());
}

TEST_F(CoopMap, ALostLinkIsTold) {
  Load();
  EXPECT_FALSE(Shown("/Online/Match/Hud/Overlays/Lost"));
  relay.Cut();
  Step(3);
  EXPECT_TRUE(Shown("/Online/Match/Hud/Overlays/Lost"));
}

}  // namespace
}  // namespace Korvan
