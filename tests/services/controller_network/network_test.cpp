/*
 * Tests how characters and zombies are kept alike between clients, with one real client and
 * scripted peers joined by an in-process relay. The fixture loads the scene with its spawner
 * asleep; a test lets clients enter, wakes the spawner with Begin and has peers signal with Ready.
 * The order of entering matters: it hands out the actor numbers, and the first to enter is master
 * until it leaves. Further tests echo the local character back through a peer, count and inspect
 * zombie samples, and check the packed form of a pose by itself.
 */
#include <deque>

#include "engine/animation/animator.h"
#include "engine/animation/module.h"
#include "engine/audio/module.h"
#include "engine/content/resources.h"
#include "engine/content/scenes.h"
#include "engine/core/random.h"
#include "engine/physics/module.h"
#include "engine/render/module.h"
#include "engine/ui/module.h"
#include "services/controller/health/health.h"
#include "services/controller/health/health_events.h"
#include "services/controller/hooks.h"
#include "services/controller/input/locomotion_handler.h"
#include "services/controller/items/inventory.h"
#include "services/controller/module.h"
#include "services/controller/movement/abilities.h"
#include "services/controller/movement/locomotion.h"
#include "services/controller/scene_events.h"
#include "services/controller_network/module.h"
#include "services/controller_network/pose_stream.h"
#include "services/controller_network/spawn_manager.h"
#include "services/rooms/module.h"
#include "support/relay/local_relay.h"
#include "support/world_test.h"

namespace Korvan::Rooms {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

// The view that peers address their ReadyToSpawnSignal to.
constexpr int kSpawner = 1;

// The samples of a stream with one in it.
Blob Sample(int view, const Snapshot& pose, std::uint32_t parts, int yawBytes = 2) {
  // Two layers are built: PackPose writes the chosen parts of the pose, and PutSample adds that
  // state under its view's id. The reader must unpack with the same yawBytes, because the width of
  // the yaw isn't stored for it to find.
  std::string state, samples;
  PackPose(pose, parts, state, yawBytes);
  PutSample(samples, view, state);
  return {samples};
}
const Properties kAlex{{"CharacterName", "Skirmish/AlexPun"}};

// Starts each test in the scene with the local client not yet in the room, so that a test can
// choose whether it enters first, as master, or later. The announced list grows with each
// character's arrival and is not trimmed when a player leaves.
class SkirmishTest : public WorldTest {
 protected:
  SkirmishTest() {
    for (auto install : {InstallRender, InstallAudio, InstallUi, InstallAnimation, InstallPhysics,
                         InstallRooms, InstallController, InstallControllerNetwork}) {
      InstallOnce(install);
    }
    Scenes::LoadNow("Skirmish");
    // The spawner is inactive until Begin, so an ordinary search would miss it.
    spawner = Find<CharacterSpawnManager>(Include::Inactive);
    Events::OnPlayerEnteredRoom.Add(spawner,
                                    [this](int actor, const Ref<Object>&) { announced.push_back(actor); });
    SetLocalProperties(kAlex);
  }

  // Waking the spawner is kept out of the constructor so that peers can enter and signal before it
  // runs. The group is set first, so that it is in place when the spawner wakes.
  void Begin() const {
    spawner->spawnPointGroup = 1;
    spawner->Self().SetActive(true);
    Step(3);
  }
  // Signals for the peer and returns it, so calls can be nested. The signal is buffered, which
  // lets clients that enter later receive it as well.
  static Peer& Ready(Peer& peer) {
    peer.Call(kSpawner, "ReadyToSpawnSignal", To::AllBuffered(), 2);
    Step(2);
    return peer;
  }
  static Ref<Object> Of(int actor) { return CharacterSpawnManager::CharacterOf(actor); }
  // The payload of a creation event for one character: position, rotation, view id and actor.
  // Actor 2, for example, gets view 2 * 1000 + 1 = 2001.
  static Value Creation(int actor) { return Value::Array(Vec3(0), Euler({}), actor * 1000 + 1, actor); }

  LocalRelay relay;
  Ref<CharacterSpawnManager> spawner;
  std::vector<int> announced;
};

TEST_F(SkirmishTest, TheMasterSpawnsWhoIsReadyAndTellsOnlyThose) {
  // Entering first makes the local client actor 1 and master; the peers become 2 and 3.
  relay.Enter();
  Peer& early = Ready(relay.AddPeer("early", kAlex).Enter());
  Peer& loading = relay.AddPeer("loading", kAlex).Enter();
  EXPECT_THAT(announced, ElementsAre());
  Begin();
  EXPECT_THAT(announced, ElementsAre(1, 2));
  EXPECT_NEAR(Of(1)->Position().z, 0, 0.01);
  EXPECT_NEAR(Of(2)->Position().z, 12, 0.01);
  EXPECT_FALSE(Of(1)->Get<Locomotion>()->IsRemote());
  EXPECT_TRUE(Of(2)->Get<Locomotion>()->IsRemote());
  // Two characters at four values each make the 8, all in one event.
  EXPECT_THAT(early.TakeEvents(155).at(0).As<Value::List>(), SizeIs(8));
  EXPECT_THAT(early.TakeEvents(156), SizeIs(1));
  // A peer that hasn't signalled yet is told nothing about characters.
  EXPECT_THAT(loading.TakeEvents(155), SizeIs(0));

  // Signalling twice must still give one character, so 3 appears once in the list.
  Ready(Ready(loading));
  EXPECT_THAT(announced, ElementsAre(1, 2, 3));
  // Early already knows the first two, so this event starts with the newcomer, whose actor is the
  // fourth value.
  EXPECT_EQ(early.TakeEvents(155).at(0)[3], Value(3));

  // The names are a template that is no character, a path that climbs out of its folder and a
  // value that is no string. Each costs its peer the character and logs one line.
  for (const Value& name : {Value("Yard/Target"), Value("../Skirmish/AlexPun"), Value(5)})
    Ready(relay.AddPeer("cheat", {{"CharacterName", name}}).Enter());
  EXPECT_EQ(Logged("gets no character"), 3);
  // The reference is taken before the peer leaves, since it tests false once its object is
  // destroyed.
  const Ref<Object> leaver = Of(2);
  early.Disconnect();
  Step();
  EXPECT_FALSE(leaver);
}

TEST_F(SkirmishTest, OnlyTheMasterCreatesAndItsSuccessorFinishesItsWork) {
  // Here a peer enters first and is master, so the local client is actor 2 and must wait to be
  // told.
  Peer& master = relay.AddPeer("master", kAlex).Enter();
  relay.Enter();
  Peer& third = Ready(relay.AddPeer("third", kAlex).Enter());
  Begin();
  // The third peer signalled before Begin, so its 2 comes ahead of the local client's own 1.
  EXPECT_THAT(master.TakeCalls("ReadyToSpawnSignal"), ElementsAre(Value::Array(2), Value::Array(1)));
  // This creation comes from a peer that isn't master and must be ignored. The master's own is
  // sent twice and must count once.
  third.Raise(155, Creation(3));
  master.Raise(155, Creation(1));
  master.Raise(155, Creation(1));
  Step();
  EXPECT_THAT(announced, ElementsAre(1));

  // The local client is next in line. It creates characters 2 and 3, which the old master left
  // undone, and doesn't announce 1 again.
  master.Disconnect();
  Step();
  EXPECT_THAT(announced, testing::UnorderedElementsAre(1, 2, 3));
  EXPECT_NEAR(Of(3)->Position().z, 12, 0.01);
  EXPECT_THAT(third.TakeEvents(156), SizeIs(1));
}

// Bob does with his character whatever the game's client does with its own, 50 m to the east, so the copy of
// his shows what another player would see of ours.
class MirrorTest : public SkirmishTest {
 protected:
  static constexpr Vec3 kEast{50, 0, 0};

  MirrorTest() {
    relay.Enter();
    Begin();
    bob = &Ready(relay.AddPeer("bob", kAlex).Enter());
    mine = Of(1);
    copy = Of(2);
    Mirror(1);
  }

  // Each frame hands on Bob's calls, queues his streams, delivers the streams that are due, runs
  // the callback and then steps the world. The callback therefore sees the copy as the previous
  // step left it, and what it does to the original is echoed in a later frame.
  void Mirror(float seconds, const std::function<void()>& eachFrame = [] {}) {
    for (int frame = 0; frame < RoundToInt(seconds / kFrame); ++frame) {
      for (Down::Called& call : bob->Take<Down::Called>()) {
        if (call.view != 1001 && call.view != 2001) continue;
        bob->Ask(Up::Call{3002 - call.view, call.operation, call.arguments, To::Others()});
      }
      for (const Down::Streamed& streamed : bob->Take<Down::Streamed>()) {
        // The delay is random between 0 and jitter seconds, so with a jitter of 0 a stream is due
        // in the same frame.
        if (lossEvery == 0 || ++streams % lossEvery != 0)
          underWay.emplace_back(Time::Now() + Random::Range(0.f, jitter), Reflect(streamed));
      }
      for (; !underWay.empty() && underWay.front().first <= Time::Now(); underWay.pop_front())
        bob->Ask(underWay.front().second);
      eachFrame();
      Step();
    }
  }

  static Up::Stream Reflect(const Down::Streamed& streamed) {
    std::string_view samples = streamed.samples.bytes;
    // Only the first sample is read, which suits a stream that carries our character alone. A
    // state that doesn't unpack makes value() throw, so the test fails rather than going on with a
    // bad pose.
    auto [parts, pose] = UnpackPose(TakeSample(samples, 0).second).value();
    // What is left out is as far east as before.
    if ((parts & (PosePart::kKey | PosePart::kX)) != 0) {
      pose.position += kEast;
      parts |= PosePart::kX;
    }
    return {streamed.milliseconds, {Sample(2001, pose, parts)}};
  }

  Peer* bob;
  Ref<Object> mine, copy;
  float jitter = 0;
  int lossEvery = 0, streams = 0;
  std::deque<std::pair<double, Up::Stream>> underWay;
};

TEST_F(MirrorTest, ACopyWalksEvenlyThroughJitterAndLossAndJumpsOnlyAtATeleport) {
  jitter = 0.05f;
  lossEvery = 10;
  mine->Get<LocomotionHandler>()->SetEnabled(false);
  const Ref<Locomotion> original = mine->Get<Locomotion>();
  std::vector<float> strides;
  Vec3 last = copy->Position();
  const auto measure = [&] {
    strides.push_back(glm::distance(copy->Position(), std::exchange(last, copy->Position())));
  };
  Mirror(5, [&] {
    original->Turn({1.5f, 0});
    original->Move({0, 1});
    measure();
  });
  // The expected stride is the original's speed times the length of a frame. The copy may vary by
  // about a third around it, which leaves room for catching up after a late or lost stream.
  const float stride = glm::length(original->Velocity()) * kFrame;
  EXPECT_THAT(strides, testing::Each(testing::Lt(stride * 1.35f))) << "also as it sets out";
  EXPECT_THAT(std::vector(strides.begin() + 40, strides.end()), testing::Each(testing::Gt(stride * 0.65f)));

  original->GetAbility<HeightChangeAbility>()->TryStart();
  // The turn upwards or downwards and the height change go out together, and two seconds give the
  // copy time to settle before it is compared.
  original->Turn({0, 20});
  Mirror(2);
  EXPECT_LT(glm::distance(copy->Position(), mine->Position() + kEast), 0.02);
  EXPECT_LT(glm::distance(copy->Get<Locomotion>()->Look(), original->Look()), 0.02);
  EXPECT_TRUE(copy->Get<HeightChangeAbility>()->IsActive());

  last = copy->Position();
  strides.clear();
  original->Teleport(mine->Position() - kForward * 10.f, {});
  Mirror(1, measure);
  EXPECT_THAT(strides, testing::Contains(testing::Gt(9.9f)));
}

TEST_F(MirrorTest, ACopyShowsItemsShotsHealthDeathAndRespawn) {
  const Ref<Inventory> carried = copy->Get<Inventory>();
  EXPECT_EQ(carried->ActiveItem()->Source(), "Skirmish/Rifle") << "picked up where it spawned";
  mine->Get<Inventory>()->ActiveItem()->Usable()->Use();
  Mirror(0.2f);
  EXPECT_TRUE(copy->Get<Locomotion>()->IsWeaponRaised());
  mine->Get<Inventory>()->Remove("RuntimeAssaultRifle_01");
  bob->Call(2001, "ShowItems", To::Others(), Value::Array("Skirmish/AlexPun", "nothing", 5), "", false);
  Mirror(0.2f);
  EXPECT_THAT(carried->Items(), SizeIs(1));

  const Ref<Health> health = mine->Get<Health>(), shown = copy->Get<Health>();
  // The maximum is raised before the death so that the value after the respawn shows whether it
  // travelled.
  health->HealthAttribute().SetMax(250);
  health->Get<CharacterHealth>()->isAlive = false;
  health->Damage(1000);
  Mirror(0.2f);
  EXPECT_TRUE(shown->IsDead());
  int respawns = 0;
  // Counted rather than flagged, so a respawn shown twice would fail as well.
  Events::OnRespawn.Of(copy).Add(copy, [&] { ++respawns; });
  mine->Get<Respawner>()->Respawn();
  Mirror(0.2f);
  EXPECT_EQ(respawns, 1);
  EXPECT_FALSE(shown->IsDead());
  EXPECT_EQ(shown->HealthValue(), 250);
}

TEST_F(MirrorTest, DamageIsJudgedOnlyAtTheVictimsOwner) {
  std::vector<Ref<Object>> asked;
  ControllerHooks::blocksTeamDamage.Connect(
      [&](Ref<Object> attacker) { return asked.push_back(attacker), false; });
  const Ref<Collider> head = copy->FindDescendant("Head")->Get<Collider>();
  copy->Get<Health>()->Damage({.amount = 40, .attacker = mine, .collider = head});
  copy->Get<Health>()->Damage(5);
  EXPECT_EQ(copy->Get<Health>()->ShieldValue(), 20);
  // The hook must not have been asked yet: a hit on a copy is passed to its owner, who decides.
  EXPECT_THAT(asked, ElementsAre());
  const std::vector<Value> blows = bob->TakeCalls("TakeDamage");
  ASSERT_THAT(blows, SizeIs(1));

  Ref<Collider> struck;
  Events::OnHealthDamage.Of(mine).Add(
      mine, [&](float, Vec3, Vec3, Ref<Object>, Ref<Collider> part) { struck = part; });
  Value::List blow = blows[0].As<Value::List>();
  bob->Ask(Up::Call{1001, "TakeDamage", blow, To::Others()});  // in our own name
  // The first value names the attacker's view. Bob may speak for 2001 but not for 1001, so of the
  // two calls this one is accepted, and the hook is asked once, about the copy.
  blow[0] = 2001;
  bob->Ask(Up::Call{1001, "TakeDamage", blow, To::Others()});
  for (const float forged : {1e30f, INFINITY, kMostDamage * 1.01f, -40.f}) {
    Value::List lie = blow;
    lie[1] = forged;
    bob->Ask(Up::Call{1001, "TakeDamage", lie, To::Others()});
  }
  relay.AddPeer().Enter().Call(2001, "ShowVitals", To::Others(), 1.f, 1.f, 0.f, 0.f, true);
  Step();
  ControllerHooks::blocksTeamDamage.Connect({});
  EXPECT_THAT(asked, ElementsAre(copy));
  EXPECT_EQ(struck->Self().name, "Head");
  EXPECT_EQ(mine->Get<Health>()->HealthValue(), 60) << "half as much again, less the shield";
  EXPECT_FALSE(copy->Get<Health>()->IsDead());
}

TEST_F(SkirmishTest, ZombiesFollowWhoeverIsMaster) {
  // The peer enters first to be master and so drives the zombies; the local client follows and is
  // next in line.
  Peer& master = relay.AddPeer().Enter();
  relay.Enter();
  Peer& third = relay.AddPeer().Enter();
  const Ref<Object> zombie = NetworkView::WithId(100)->Self();
  zombie->Parent()->SetActive(true);
  // One number sets both time and place: 300 gives a sample at 300 ms with x at 3 m. The yaw of 90
  // faces along x, the first value is the speed and the flag stands for running.
  const auto sample = [](int x) {
    const Snapshot pose{{static_cast<float>(x) / 100, 0, 7}, 90, {1.5f}, 1};
    using namespace PosePart;
    return Up::Stream{x, {Sample(100, pose, kKey | kX | kZ | kYaw | kFlags | kFirstValue, 1)}};
  };
  master.Ask(sample(300));
  // The third peer isn't master, so its x of 9 m and its malformed stream must leave the zombie
  // alone.
  third.Ask(sample(900));
  third.Ask(Up::Stream{0, {"\xc1"}});
  Play(1);
  EXPECT_EQ(zombie->Position(), Vec3(3, 0, 7));
  EXPECT_NEAR(zombie->Forward().x, 1, 0.001);
  EXPECT_EQ(zombie->GetInChildren<Animator>()->GetFloat("speed"), 1.5f);
  EXPECT_TRUE(zombie->GetInChildren<Animator>()->GetBool("run"));
  // The relay passes on both of the third's streams; a third one here would mean that the local
  // client streams while it is not master.
  EXPECT_THAT(master.Take<Down::Streamed>(), SizeIs(2)) << "only the third's";

  // Forgets what was heard so far, so the next stream found was sent after the handover.
  third.heard.clear();
  master.Disconnect();
  Play(0.2f);
  // The new master goes on from exactly the state it was following, packed to the same bytes. A
  // substring is enough because the stream may hold samples of other views too.
  EXPECT_THAT(third.Take<Down::Streamed>().at(0).samples.bytes,
              testing::HasSubstr(sample(300).samples.bytes));
}

// Near a player a zombie goes ten times a second, far from all five; a part that stays is left out after
// three samples, but for the keys.
TEST_F(SkirmishTest, ZombiesLeaveOutWhatStaysAndGoLessOftenFarFromEveryone) {
  relay.Enter();
  Begin();
  Peer& bob = Ready(relay.AddPeer("bob", kAlex).Enter());
  const Ref<Object> zombie = NetworkView::WithId(100)->Self();
  zombie->Parent()->SetActive(true);
  zombie->GetInChildren<Animator>()->SetFloat("speed", 1.5f);
  struct Heard {
    std::uint32_t parts;
    Snapshot pose;
  };
  // Walks the zombie along x by 2 cm a frame for 120 frames, about two seconds, and returns its
  // samples as Bob heard them. Just x changes on the way, so the other parts can fall silent.
  const auto listen = [&](Vec3 from) {
    std::vector<Heard> heard;
    bob.heard.clear();
    for (int frame = 0; frame < 120; ++frame) {
      zombie->SetPosition(from + Vec3(0.02f * static_cast<float>(frame), 0, 0));
      Play(kFrame);
    }
    for (const Down::Streamed& streamed : bob.Take<Down::Streamed>()) {
      ForEachSample(streamed.samples.bytes, [&](int id, std::string_view state) {
        const auto pose = UnpackPose(state, 1);
        // The id is checked before value() is called, because states of other views may not unpack
        // with a one-byte yaw.
        if (id == 100) heard.push_back({pose.value().first, pose->second});
      });
    }
    return heard;
  };
  const auto count = [](const std::vector<Heard>& heard, std::uint32_t part) {
    return std::ranges::count_if(heard, [&](const Heard& one) { return (one.parts & part) != 0; });
  };

  const std::vector<Heard> near = listen(Of(2)->Position() + Vec3(2, 0, 0));
  // Two seconds at ten a second make 20, give or take one at the ends.
  EXPECT_THAT(near, SizeIs(testing::AllOf(testing::Ge(19), testing::Le(21))));
  EXPECT_THAT(count(near, PosePart::kKey), testing::AllOf(testing::Ge(2), testing::Le(3)));
  EXPECT_TRUE(near.front().parts & PosePart::kKey) << "to start with";
  EXPECT_EQ(count(near, PosePart::kX), std::ssize(near));
  // The constant speed goes out in the first sample, which is a key, and in the two after it; from
  // then on in keys alone.
  EXPECT_EQ(count(near, PosePart::kFirstValue), count(near, PosePart::kKey) + 2) << "the speed";
  EXPECT_LE(count(near, PosePart::kZ), count(near, PosePart::kKey) + 3) << "after the first step";
  for (const Heard& one : near) {
    if (one.parts & PosePart::kKey) EXPECT_NEAR(one.pose.values[0], 1.5f, 0.01f);
  }

  const std::vector<Heard> far = listen(Of(2)->Position() + Vec3(30, 0, 0));
  // At 30 m the same walk gives about 10 samples. The range for keys is unchanged, so they must
  // not thin out with the rate.
  EXPECT_THAT(far, SizeIs(testing::AllOf(testing::Ge(9), testing::Le(11))));
  EXPECT_THAT(count(far, PosePart::kKey), testing::AllOf(testing::Ge(2), testing::Le(3)));
}

TEST(Poses, TravelInFewBytesAndMalformedOnesAreRefused) {
  const Snapshot pose{{-81.9f, 0.12f, 300}, -135, {1.5f, 0, -0.07f}, 5};
  std::string bytes;
  PackPose(pose, PosePart::kAll, bytes, 1);
  // The sum comes to 17 bytes for the whole pose.
  EXPECT_EQ(bytes.size(), 2 + 2 + 3 + 1 + 1 + 1 + 2 + 1 + 1 + 3);
  const auto [parts, back] = UnpackPose(bytes, 1).value();
  EXPECT_EQ(parts, PosePart::kAll);
  EXPECT_EQ(back.position, Vec3(-81.9f, 0.12f, 300));
  // One byte divides the turn into 256 steps of about 1.41 degrees, so rounding is off by 0.703 at
  // most. The two bytes used further down bring that under 0.003.
  EXPECT_NEAR(back.yaw, -135, 0.71);
  EXPECT_FLOAT_EQ(back.values[2], -0.07f);
  EXPECT_EQ(back.flags, 5u);

  std::string fine;
  PackPose(pose, PosePart::kYaw, fine);
  EXPECT_NEAR(UnpackPose(fine)->second.yaw, -135, 0.01);
  // Each entry pairs the bytes with the yaw width to read them by. The first is a byte short, the
  // second a byte too long, and the third ends before its yaw is complete.
  const std::pair<std::string, int> malformed[] = {
      {bytes.substr(0, bytes.size() - 1), 1},
      {bytes + '\0', 1},
      {fine.substr(0, 2), 2},
      {"", 2},
      {"\x80\x80\x80\x80\x80", 2},  // more than 32 bits
      {"\x80\x80\x01", 2},          // a part that there is not
  };
  for (const auto& [bad, yawBytes] : malformed)
    EXPECT_FALSE(UnpackPose(bad, yawBytes)) << testing::PrintToString(bad);
}

}  // namespace
}  // namespace Korvan::Rooms
