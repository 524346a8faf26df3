/*
 * Plays team matches on the real map against scripted peers, from the sharing out of teams through
 * deaths and scores to results and payment. Peers are passive: they send only what a test tells
 * them to, and what they receive is read with TakeEvents. Teams, times and deaths arrive as events
 * and end up in the controller's playerDatas, while scores and counters are kept as properties of
 * the room and its players. The order of entry decides who is master, and most timing is done by
 * moving the relay's clock and then playing some frames.
 */
#include <cfloat>
#include <climits>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/inspect.h"
#include "game/backend/json_text.h"
#include "game/character/definitions/items.h"
#include "game/multiplayer/deathmatch/results.h"
#include "game/multiplayer/multiplayer_test.h"
#include "game/shell/constants.h"
#include "services/controller/health/health.h"
#include "services/controller/items/inventory.h"
#include "services/controller_network/spawn_manager.h"
#include "support/backend/stored_by_name.h"

namespace Korvan {
namespace {

using namespace DeathMatch;
using Rooms::Peer;
using Rooms::To;
using Rooms::Value;
using testing::ElementsAre;

// The real map, with this client as actor 1 and master unless the test lets a peer in first.
class Match : public MultiplayerTest {
 protected:
  // The two halves can also be called one by one, so that a test can let a peer in after the room
  // is entered but before the map is open.
  void Load() {
    EnterRoom();
    OpenMap();
  }
  void EnterRoom() {
    Rooms::SetNickName("me");
    Rooms::SetLocalProperties({{"CharacterName", "Character_AlexPun"}});
    Preferences::SetInt("GameMode", 1);
    relay.Enter();
  }
  void OpenMap() {
    Scenes::LoadNow(Constants::DeathMatch);
    Step(3);
    // The controller belongs to the map, so match is empty until the scene has been loaded.
    match = DeathMatchController::Instance();
  }

  Peer& Enter(const std::string& name) {
    return relay.AddPeer(name, {{"CharacterName", "Character_LilyPun"}}).Enter();
  }
  static void SendRecord(Peer& peer, int code, int team = kNoTeam, int actor = 0) {
    // An actor of 0 stands for the peer's own number. Another number makes a record in which the
    // peer claims to be somebody else.
    const DeathMatchPlayerInfo record{
        .username = peer.self.nickName, .actorId = actor ? actor : peer.self.actor, .teamId = team};
    peer.Raise(code, Value::Array(Utils::ToJson(record)));
  }
  // As a client does on reaching the map.
  Peer& Arrive(const std::string& name) {
    // The record comes before the ready signal, so the player is known by the time its character
    // is asked for.
    Peer& peer = Enter(name);
    SendRecord(peer, kNewPlayer);
    peer.Call(1, "ReadyToSpawnSignal", To::AllBuffered(), 1);
    Step(4);
    return peer;
  }
  // Moves the clock further than it says, because 1.5 s are played after the jump: Skip(27) makes
  // 28.5 s.
  void Skip(double seconds) {
    relay.Skip(seconds);
    Play(1.5f);
  }

  int TeamOf(int actor) { return match->playerDatas.At(actor).teamId; }
  static Ref<Object> CharacterOf(int actor) { return CharacterSpawnManager::CharacterOf(actor); }
  static Ref<Health> OwnHealth() { return CharacterOf(Rooms::LocalActor())->Get<Health>(); }
  // A counter that was never written reads as 0.
  static int Count(int actor, const char* key) { return Rooms::FindPlayer(actor)->properties.Get(key, 0); }

  Ref<DeathMatchController> match;
};

TEST_F(Match, NewcomersWhoArriveTogetherAreSplitAndAllCountDown) {
  Load();
  std::vector<Peer*> peers;
  // No frame passes between these records, so the master has to divide four newcomers at once.
  // Counting only the players it had already confirmed would put them all on one side.
  for (const char* name : {"b", "c", "d", "e"}) SendRecord(*peers.emplace_back(&Enter(name)), kNewPlayer);
  Step();
  // This one is answered after the master has fixed the times, and before they have come back to it.
  Step();
  Peer& last = Enter("f");
  SendRecord(last, kNewPlayer);
  Step(3);

  EXPECT_EQ(match->TeamSize(kRed), 3);
  EXPECT_EQ(match->TeamSize(kBlue), 3);
  EXPECT_EQ(peers[0]->TakeEvents(kTimes).size(), 1);
  // The last team event is the one that matters. It must carry the times that the master has
  // already fixed, so that a latecomer counts down with the others.
  const Value answer = last.TakeEvents(kTeam).back();
  EXPECT_EQ(answer,
            Value::Array(6, TeamOf(6), true, true, match->startGameTimerValue, match->endGameTimerValue));
  EXPECT_FLOAT_EQ(match->endGameTimerValue - match->startGameTimerValue, 180);
}

TEST_F(Match, WhatIsKnownOfAPlayerOutlivesItsLateRecord) {
  Peer& master = Enter("master");
  Peer& bob = Enter("bob");
  Load();
  // Actor 2 is bob and actor 3 is this client. Both become blue, since the outline is expected on
  // a teammate.
  master.Raise(kTeam, Value::Array(2, kBlue, false, false), To::All());
  master.Raise(kTeam, Value::Array(3, kBlue, false, false), To::All());
  Step(2);
  master.Raise(155, Value::Array(Vec3(0), Quat(1, 0, 0, 0), 2001, 2));
  Step(3);
  ASSERT_TRUE(CharacterOf(2));
  // The character is there before bob's record, so nothing marks him as a teammate yet.
  EXPECT_FALSE(CharacterOf(2)->Get<Outline>());

  // The record says kNoTeam and knows no character. Neither may overwrite what is already known,
  // and a repeated record must do no harm either.
  for (int round = 0; round < 2; ++round) {
    SendRecord(bob, kOldPlayer);
    Step();
    EXPECT_EQ(TeamOf(2), kBlue);
    EXPECT_EQ(match->playerDatas.At(2).characterObj, CharacterOf(2));
    EXPECT_EQ(CharacterOf(2)->Get<Outline>()->mode, Outline::Mode::ThroughWalls);
  }
}

TEST_F(Match, OneWhoReachedTheMapBeforeTheMasterLearnsItsTeam) {
  EnterRoom();
  Peer& bob = Enter("bob");
  OpenMap();
  // Bob was in the room before this client opened the map, so he must be sent exactly one
  // announcement.
  const std::vector<Value> announced = bob.TakeEvents(kNewPlayer);
  ASSERT_EQ(announced.size(), 1);
  const auto record = Utils::FromJson<DeathMatchPlayerInfo>(announced[0][0].As<std::string>());
  ASSERT_TRUE(record);
  EXPECT_EQ(record->actorId, 1);
  // This client is the master and gives itself a team. The announcement has to go out after that,
  // or bob would learn of a player without one.
  EXPECT_NE(record->teamId, kNoTeam);
  EXPECT_EQ(record->teamId, TeamOf(1));
}

TEST_F(Match, APeerSpeaksNeitherForTheMasterNorForAnother) {
  Load();
  Peer& mallory = Enter("mallory");
  // The first record claims to be this client and the second an actor who isn't in the room. Both
  // come from mallory, who is neither.
  SendRecord(mallory, kNewPlayer, kRed, /*actor=*/1);
  SendRecord(mallory, kOldPlayer, kRed, /*actor=*/7);
  // No whole number equals 3 minus itself, so the forged team differs from the real one and would
  // be noticed if it were obeyed.
  mallory.Raise(kTeam, Value::Array(1, 3 - TeamOf(1), false, false));
  mallory.Raise(kTimes, Value::Array(0.f, 0.f));
  // Read before any frame has passed, so this is the team from before the forged events arrive.
  const int team = TeamOf(1);
  Step(3);

  // Mallory sends no record of her own here, so only this client's entry may exist.
  EXPECT_EQ(match->playerDatas.size(), 1);
  EXPECT_EQ(match->myplayerInfo().username, "me");
  EXPECT_EQ(TeamOf(1), team);
  EXPECT_FALSE(match->isGameStart);
}

TEST_F(Match, ANameTagIsFilledByItsOwnerAloneWhoGetsOurNameInReturn) {
  Load();
  Peer& bob = Arrive("bob");
  Peer& mallory = Arrive("mallory");
  bob.Set(2, {{"clanName", "<b>Wolves</b>"}});
  // View 2001 is bob's character, so this name comes from its owner. The next call writes to the
  // same view but comes from mallory.
  bob.Call(2001, "PlayerNameSerialize", To::AllBuffered(), "<color=red>bob");
  mallory.Call(2001, "PlayerNameSerialize", To::AllBuffered(), "fake");
  // The event names an actor besides the text. Mallory may fill the tag of actor 3, which is
  // herself, but not that of actor 2.
  mallory.Raise(131, Value::Array("fake", 2));
  mallory.Raise(131, Value::Array("mallory", 3));
  Step(2);

  const auto tag = [](int actor, const char* part) { return CharacterOf(actor)->FindDescendant(part); };
  // Names are what players typed, so their markup has to appear as characters and must not colour
  // the tag.
  EXPECT_EQ(tag(2, "3dNameText")->Get<Text>()->PlainText(), "<color=red>bob");
  EXPECT_EQ(tag(2, "3dClanName")->Get<Text>()->PlainText(), "<b>Wolves</b>");
  EXPECT_EQ(tag(3, "3dNameText")->Get<Text>()->PlainText(), "mallory");
  // Mallory has set no clan, and an empty line must not stay on view.
  EXPECT_FALSE(tag(3, "3dClanName")->ActiveSelf());
  EXPECT_THAT(bob.TakeEvents(131), testing::Contains(Value::Array("me", 1)));
}

TEST_F(Match, ANewMasterGivesTeamsToThoseWhomTheOldOneLeftWaiting) {
  Peer& master = Enter("master");
  Load();
  // The scripted master never answers, so both this client and bob are left without a team.
  SendRecord(Enter("bob"), kNewPlayer);
  Step();
  master.Disconnect();
  Step(5);
  // The new master hands out teams to itself and to bob, one on each side.
  EXPECT_THAT((std::vector{TeamOf(2), TeamOf(3)}), ElementsAre(kRed, kBlue));
  EXPECT_TRUE(Shown("Countdown"));
  EXPECT_TRUE(CharacterOf(2));
}

TEST_F(Match, ALoneMasterGivesUpAfterThirtySeconds) {
  Load();
  // The clock stands at about 28.5 s after this, short of the limit. The next skip takes it to
  // about 32 s.
  Skip(27);
  EXPECT_TRUE(Shown("Waiting"));
  Skip(2);
  EXPECT_TRUE(Shown("NoMatch"));
  EXPECT_FALSE(Shown("Results/Screen"));
}

TEST_F(Match, ADeathCountsOnceAndEvenOneWithoutAKillerEndsInARespawn) {
  Load();
  Arrive("<b>bob</b>");
  Skip(5);
  // Three blows land before a frame passes, each strong enough to kill. Only the first may count
  // as a death.
  for (int hit = 0; hit < 3; ++hit) OwnHealth()->Damage({.amount = 1e4, .attacker = CharacterOf(2)});
  Step(5);
  EXPECT_EQ(TextAt("Killer/Words/Name"), "<b>bob</b>");
  EXPECT_EQ(DeathMatchController::TeamScore(TeamOf(2)), 1);
  // The character is expected back on its feet after a little over three seconds, so that it can
  // die a second time.
  Play(3.1f);

  // This blow has nobody behind it. The death must still be shown and followed by a respawn, but
  // without the killer's card.
  OwnHealth()->Damage(1e4);
  Step(5);
  EXPECT_TRUE(Shown("Death"));
  EXPECT_FALSE(Shown("Killer"));
  Play(3.1f);
  EXPECT_GT(OwnHealth()->HealthValue(), 0);
  EXPECT_FALSE(Shown("Death"));
  EXPECT_THAT((std::vector{Count(1, kDeaths), Count(2, kKills), Count(1, kKills)}), ElementsAre(2, 1, 0));
  // The second death scores for neither team, so the sum stays at the one point from the first.
  EXPECT_EQ(DeathMatchController::TeamScore(kRed) + DeathMatchController::TeamScore(kBlue), 1);
}

TEST_F(Match, ADeathIsToldOnlyByItsVictim) {
  Load();
  Peer& bob = Arrive("bob");
  // The event names the victim and then the killer. Bob may report his own death by actor 1, but
  // not that of actor 1 by himself.
  bob.Raise(kPlayerDied, Value::Array(1, 2));
  bob.Raise(kPlayerDied, Value::Array(2, 1));
  Step(2);
  EXPECT_EQ(match->playerDatas.At(1).dieCount + match->playerDatas.At(2).killCount, 0);
  EXPECT_EQ(match->playerDatas.At(2).dieCount + match->playerDatas.At(1).killCount, 2);
}

TEST_F(Match, WellFormedNonsenseFromAPeerBreaksNothing) {
  Load();
  Peer& mallory = Arrive("mallory");
  Skip(5);
  // Bytes that aren't valid UTF-8, an opened size tag and 4000 wide letters test decoding, markup
  // and layout together.
  const std::string name = "\xff\xc3<size=1e9>" + std::string(4000, 'W');
  const DeathMatchPlayerInfo record{
      .username = name, .profileIcon = "2147483647", .actorId = 2, .teamId = -7};
  // Raised directly, since SendRecord would put in the peer's real name.
  mallory.Raise(kNewPlayer, Value::Array(Utils::ToJson(record)));
  mallory.Call(2001, "PlayerNameSerialize", To::Others(), name);
  // A counter at the largest int would overflow if it were raised, and the other holds text where
  // a number is expected.
  mallory.Set(2, {{kKills, INT_MAX}, {kDeaths, "many"}});
  // Zero, both signs, the largest floats and the smallest normal one, which turns into a huge
  // number when something is divided by it.
  for (const float number : {0.f, -1.f, FLT_MAX, -FLT_MAX, FLT_MIN}) {
    for (const char* item :
         {"RuntimeRocketLauncher_01", "RuntimeGrenade_01", "RuntimeBat_01", "RuntimeShotgun_01"}) {
      const std::string source = CharacterItemManager::Of(item).MakePickup().items.front()->ResourceName();
      mallory.Call(2001, "ShowItems", To::Others(), Value::Array(source, source, 7, "Prefabs/Serializer"),
                   item, false);
      mallory.Call(2001, "ShowUse", To::Others(), Vec3(number));
      Play(0.5f);
    }
    mallory.Call(2001, "ShowVitals", To::Others(), -number, number, -number, number, number < 0);
    // View 1001 is this client's character. The first blow is an ordinary 1 with extreme vectors,
    // the second has the extreme number as its strength too.
    mallory.Call(1001, "TakeDamage", To::Others(), 2001, 1.f, Vec3(number), Vec3(number), number, "");
    mallory.Call(1001, "TakeDamage", To::Others(), 2001, number, Vec3(number), Vec3(number), number, name);
    mallory.Call(2001, "ShowRespawn", To::Others());
    Play(0.5f);
  }
  Play(4);
  EXPECT_EQ(Count(1, kDeaths), 0) << "no blow is as strong as the largest of these";
  EXPECT_GT(OwnHealth()->HealthValue(), 0);
  // Extreme directions and forces must not have flung the character or the camera out of the map.
  EXPECT_LT(glm::length(CharacterOf(1)->Position()), 100);
  EXPECT_LT(glm::length(Camera::Main()->Self().Position()), 100);
  EXPECT_EQ(CharacterOf(2)->Get<Inventory>()->ActiveItem()->identifier, "RuntimeShotgun_01");
  // Four different weapons were shown in each round, so an inventory that kept the former ones
  // would have grown past two.
  EXPECT_LE(CharacterOf(2)->Get<Inventory>()->Items().size(), 2);
}

TEST_F(Match, OnlyTheOtherTeamHurts) {
  Load();
  for (const char* name : {"b", "c", "d"}) Arrive(name);
  // Four players make two on each side. Actor 1 is this client itself, so a blow of its own is
  // tried as well.
  for (int actor = 1; actor <= 4; ++actor) {
    OwnHealth()->Refill();
    // Shield and health are added up because a blow may be taken by either of them.
    const float before = OwnHealth()->HealthValue() + OwnHealth()->ShieldValue();
    OwnHealth()->Damage({.amount = 10, .attacker = CharacterOf(actor)});
    const bool hurt = OwnHealth()->HealthValue() + OwnHealth()->ShieldValue() < before;
    EXPECT_EQ(hurt, TeamOf(actor) != TeamOf(1)) << "actor " << actor;
    EXPECT_EQ(CharacterOf(actor)->FindDescendant("cerceve")->IsActive(), !hurt) << "actor " << actor;
  }
  // The blocked ones are the blow from this client itself and the one from its teammate.
  EXPECT_EQ(Logged("[DMH] Damage blocked"), 2);
}

TEST_F(Match, AnEndClosesThePauseCardAndItsButtonSoTheResultsCanBeTapped) {
  Load();
  Arrive("bob");
  Skip(10);
  At("PauseButton")->Get<Button>()->Click();
  Step(2);
  EXPECT_TRUE(Shown("PauseCanvas/Pause"));
  EXPECT_EQ(TextAt("Pause/Window/Header/Title"), "MENU") << "nothing pauses in a room";
  EXPECT_TRUE(Shown("Pause/Window/Body/Online"));

  // Takes the clock past the end of the match while the pause card is still open.
  Skip(180);
  Play(5);
  EXPECT_FALSE(Shown("PauseCanvas/Pause"));
  EXPECT_FALSE(Shown("PauseButton"));
  // The button has to be reachable where a finger would land, which an open card on top of it
  // would prevent.
  EXPECT_NO_THROW(Ui::TapPoint("MAIN MENU"));
  // Both sides were there to the end.
  EXPECT_FALSE(Shown("OtherTeamLeft"));
  EXPECT_FALSE(Shown("Right/Table/Red/Empty") || Shown("Right/Table/Blue/Empty"));
}

TEST_F(Match, ALostRoomClosesThePauseCardOverItsNotice) {
  Load();
  Arrive("bob");
  Skip(10);
  At("PauseButton")->Get<Button>()->Click();
  // The link is cut without a frame after the click, so the card and the loss of the room fall
  // together.
  relay.Cut();
  Step(3);
  EXPECT_TRUE(Shown("Lost"));
  EXPECT_FALSE(Shown("PauseCanvas/Pause"));
}

// The parameter holds the seconds skipped before the other side leaves and the cash expected
// afterwards.
class WalkOut : public Match, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(WalkOut, WinsAndPaysOnceIfAMinuteWasPlayed) {
  const auto [seconds, cash] = GetParam();
  Load();
  Peer& bob = Arrive("bob");
  // Three kills ahead, counted as the game counts them.
  const char* score = TeamOf(2) == kRed ? kRedScore : kBlueScore;
  // Each change names the value it expects to replace: nothing for the first, then 1, then 2. A
  // wrong expectation would let the change fail, so the score is counted up and not set to 3
  // directly.
  for (int count = 0; count < 3; ++count) {
    const Rooms::Value before = count == 0 ? Rooms::Value() : Rooms::Value(count);
    bob.Ask(Rooms::Up::Change{Rooms::kRoomTable, {{score, count + 1}}, {{score, before}}});
  }
  Skip(5 + seconds);
  const std::string left = TeamOf(2) == kRed ? "Red" : "Blue";
  bob.Disconnect();
  Step(2);
  // Bob's side leads by three, yet this client wins, because the other team has left.
  EXPECT_TRUE(Shown("Win"));
  EXPECT_TRUE(Shown("OtherTeamLeft"));
  EXPECT_TRUE(Shown("Right/Table/" + left + "/Empty"));
  EXPECT_FALSE(Rooms::CurrentRoom().visible);

  // Runs past the regular end of the match, which must not pay a second time: the cash is 410 and
  // not 470.
  Skip(180);
  EXPECT_TRUE(match->isEndGame);
  EXPECT_EQ(StoredInt("Cash"), cash);
  EXPECT_EQ(Shown("Gift"), cash > 350);
}

// The skip also covers the countdown and 1.5 s of play, so 55 ends just under a minute of the
// match and 61 just over it.
INSTANTIATE_TEST_SUITE_P(After, WalkOut, testing::Values(std::pair{55, 350}, std::pair{61, 410}));

TEST_F(Match, CountsDownToGoAndHidesTheRoomForTheLastMinute) {
  Load();
  Arrive("bob");
  for (const char* shown : {"4", "3", "2", "1", "GO"}) {
    EXPECT_EQ(TextAt("Countdown/Number"), shown);
    Play(1);
  }
  EXPECT_FALSE(Shown("Countdown"));
  // GO was shown for the first second of the match, so 2:59 of the three minutes are left.
  EXPECT_EQ(TextAt("Score/Clock"), "02:59");
  Play(119);
  // 179 - 119 leaves about 60 s, with the room still listed. Two more seconds take it into the
  // last minute, and new players must no longer find it.
  EXPECT_TRUE(Rooms::CurrentRoom().visible);
  Play(2);
  EXPECT_FALSE(Rooms::CurrentRoom().visible);
  EXPECT_EQ(TextAt("Score/Clock"), "00:58");
}

// Where the clock stands when this client's match begins, and when the room is then hidden.
struct Hiding {
  // How far the room's clock is moved on after the other player has arrived.
  double secondsLate;
  // The end from which seconds is measured.
  enum { AfterTheStart, BeforeTheEnd } counted;
  double seconds;
};

// GoogleTest calls this to print the parameter, which would otherwise appear as raw bytes.
void PrintTo(const Hiding& hiding, std::ostream* stream) { *stream << hiding.secondsLate << " s late"; }

class LateStart : public Match, public testing::WithParamInterface<Hiding> {};

TEST_P(LateStart, HidesTheRoomTwoMinutesInAtTheLatest) {
  const Hiding hiding = GetParam();
  Load();
  Arrive("bob");
  // Moves only the clock and plays nothing, so the frame in which the match begins can be caught
  // from its log line.
  relay.Skip(hiding.secondsLate);
  while (Logged("[DMH] Oyun başladı") == 0) Step();
  const double start = Rooms::Clock(), end = match->endGameTimerValue;
  // The bound of 12000 frames keeps the test from hanging if the room is never hidden. The check
  // below then fails.
  for (int frame = 0; frame < 200 * 60 && Rooms::CurrentRoom().visible; ++frame) Step();
  const double hiddenAt = Rooms::Clock();
  EXPECT_FALSE(Rooms::CurrentRoom().visible);
  EXPECT_NEAR(hiding.counted == Hiding::AfterTheStart ? hiddenAt - start : end - hiddenAt, hiding.seconds,
              0.25)
      << "with " << end - start << " s left";
}

// About 150 s are left in the first case, and the room is hidden 120 s after the start. About 100
// s are left in the second, and it is hidden when 60 remain. The third starts inside the last
// minute and hides the room at once.
INSTANTIATE_TEST_SUITE_P(Late, LateStart,
                         testing::Values(Hiding{35, Hiding::AfterTheStart, 120},
                                         Hiding{85, Hiding::BeforeTheEnd, 60},
                                         Hiding{140, Hiding::AfterTheStart, 0}));

TEST(Outcomes, FollowTheScoresUnlessATeamHasLeft) {
  using namespace Systems::DeathMatch;
  using enum Outcome;
  // A standing is a score and the number of players still there. With both sides present the
  // higher score wins, as 7 against 5. A side with nobody left loses even with 9 to 0, but at 0 to
  // 0 a departure still makes a draw.
  const std::tuple<Standing, Standing, Outcome, Outcome> cases[] = {
      {{7, 3}, {5, 3}, Win, Lose}, {{1, 1}, {2, 3}, Lose, Win},  {{1, 2}, {3, 0}, Win, Lose},
      {{9, 0}, {0, 1}, Lose, Win}, {{4, 3}, {4, 3}, Draw, Draw}, {{0, 1}, {0, 0}, Draw, Draw}};
  for (const auto& [red, blue, forRed, forBlue] : cases) {
    EXPECT_EQ(OutcomeFor(kRed, red, blue), forRed) << red.score << ':' << blue.score;
    EXPECT_EQ(OutcomeFor(kBlue, red, blue), forBlue) << red.score << ':' << blue.score;
  }
}

}  // namespace
}  // namespace Korvan
