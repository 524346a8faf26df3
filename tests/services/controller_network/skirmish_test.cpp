/*
 * Runs the local client against scripted peers to check who may create characters, move zombies
 * and place objects. Each test decides by the order of entering who is master, lets peers send
 * good and bad messages, steps the world and looks at the scene or at what the peers heard.
 * Several then disconnect the master to see the local client take over from the state it has. The
 * last test needs no room and checks the packing of poses alone.
 */
#include "services/controller_network/skirmish_test.h"

#include "engine/animation/animator.h"
#include "services/controller_network/location_monitor.h"

namespace Korvan::Rooms {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

TEST_F(SkirmishTest, TheMasterSpawnsWhoIsReadyAndTellsOnlyThose) {
  // The local client has to enter before the peers to be actor 1 and master.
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
  // A character takes four values in the event, so the 8 are those of actors 1 and 2.
  EXPECT_THAT(early.TakeEvents(155).at(0).As<Value::List>(), SizeIs(8));
  EXPECT_THAT(early.TakeEvents(156), SizeIs(1));
  EXPECT_THAT(loading.TakeEvents(155), SizeIs(0));

  // The repeated signal must not bring a second character for actor 3.
  Ready(Ready(loading));
  EXPECT_THAT(announced, ElementsAre(1, 2, 3));
  EXPECT_EQ(early.TakeEvents(155).at(0)[3], Value(3));

  for (const Value& name : {Value("Yard/Target"), Value("../Skirmish/AlexPun"), Value(5)})
    Ready(relay.AddPeer("cheat", {{"CharacterName", name}}).Enter());
  EXPECT_EQ(Logged("gets no character"), 3);
  const Ref<Object> leaver = Of(2);
  early.Disconnect();
  Step();
  EXPECT_FALSE(leaver);
}

TEST_F(SkirmishTest, OnlyTheMasterCreatesAndItsSuccessorFinishesItsWork) {
  Peer& master = relay.AddPeer("master", kAlex).Enter();
  relay.Enter();
  Peer& third = Ready(relay.AddPeer("third", kAlex).Enter());
  Begin();
  EXPECT_THAT(master.TakeCalls("ReadyToSpawnSignal"), ElementsAre(Value::Array(2), Value::Array(1)));
  third.Raise(155, Creation(3));
  // The same creation arrives twice, as a resent event might, and must yield one character.
  master.Raise(155, Creation(1));
  master.Raise(155, Creation(1));
  Step();
  EXPECT_THAT(announced, ElementsAre(1));

  master.Disconnect();
  Step();
  // Order is left open, because the new master may create the two outstanding characters either
  // way round.
  EXPECT_THAT(announced, testing::UnorderedElementsAre(1, 2, 3));
  EXPECT_NEAR(Of(3)->Position().z, 12, 0.01);
  EXPECT_THAT(third.TakeEvents(156), SizeIs(1));
}

TEST_F(SkirmishTest, ZombiesFollowWhoeverIsMaster) {
  Peer& master = relay.AddPeer().Enter();
  relay.Enter();
  Peer& third = relay.AddPeer().Enter();
  const Ref<Object> zombie = NetworkView::WithId(100)->Self();
  zombie->Parent()->SetActive(true);
  const auto sample = [](int x) {
    // Dividing by 100 turns the timestamp into metres, so sample(300) lies at x = 3 and
    // sample(900) at x = 9, and the position tells whose sample was applied.
    const Snapshot pose{{static_cast<float>(x) / 100, 0, 7}, 90, {1.5f}, 1};
    using namespace PosePart;
    return Up::Stream{x, {Sample(100, pose, kKey | kX | kZ | kYaw | kFlags | kFirstValue, 1)}};
  };
  master.Ask(sample(300));
  third.Ask(sample(900));
  third.Ask(Up::Stream{0, {"\xc1"}});
  Play(1);
  // At 3 the zombie obeys the master; at 9 it would have followed the third peer.
  EXPECT_EQ(zombie->Position(), Vec3(3, 0, 7));
  EXPECT_NEAR(zombie->Forward().x, 1, 0.001);
  EXPECT_EQ(zombie->GetInChildren<Animator>()->GetFloat("speed"), 1.5f);
  EXPECT_TRUE(zombie->GetInChildren<Animator>()->GetBool("run"));
  EXPECT_THAT(master.Take<Down::Streamed>(), SizeIs(2)) << "only the third's";

  third.heard.clear();
  master.Disconnect();
  Play(0.2f);
  // The successor's first stream repeats the whole state with its key, so listeners need nothing
  // from the old master.
  EXPECT_THAT(third.Take<Down::Streamed>().at(0).samples.bytes,
              testing::HasSubstr(sample(300).samples.bytes));
}

// A copy shows and goes where the driver put it, and one set anew both ways doesn't glide back to what it
// followed.
// Driving it, this client tells the others where it stands.
TEST_F(SkirmishTest, APlacedThingIsWhereItsDriverPutIt) {
  Peer& master = relay.AddPeer().Enter();
  relay.Enter();
  Peer& third = relay.AddPeer().Enter();
  const Ref<Object> crate = NetworkView::WithId(200)->Self();
  NetworkLocationMonitor& monitor = *crate->Get<NetworkLocationMonitor>();
  using namespace PosePart;
  // The master drives the crate through view 200. The sample leaves out y, which the copy then has
  // at 0.
  master.Ask(Up::Stream{100, {Sample(200, Snapshot{{4, 0, 2}}, kKey | kX | kZ)}});
  Play(1);
  EXPECT_TRUE(crate->IsActive()) << "shown with the driver's first sample";
  EXPECT_EQ(crate->Position(), Vec3(4, 0, 2));
  EXPECT_EQ(monitor.NetworkPosition(), Vec3(4, 0, 2));

  monitor.SetPosition({-3, 0, 5});
  // The followed position is moved along with the crate, so the second of play that comes next has
  // nothing to pull it back to (4, 0, 2).
  monitor.SetNetworkPosition({-3, 0, 5});
  Play(1);
  EXPECT_EQ(crate->Position(), Vec3(-3, 0, 5));

  master.Disconnect();
  // Lets the handover pass and then forgets what was sent during it, so that what is heard below
  // comes after the move.
  Play(0.2f);
  third.heard.clear();
  // As the driver, the client sets just the crate's own position, and the stream is taken from
  // there.
  monitor.SetPosition({6, 0, 1});
  Play(1);
  int heard = 0;
  for (const Down::Streamed& streamed : third.Take<Down::Streamed>()) {
    ForEachSample(streamed.samples.bytes, [&](int id, std::string_view state) {
      // The full position has to match, so a sample that leaves out x or z doesn't count. One
      // match is enough, since a crate at rest soon stops sending those parts.
      if (id == 200 && UnpackPose(state).value().second.position == Vec3(6, 0, 1)) ++heard;
    });
  }
  EXPECT_GE(heard, 1);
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
  const auto listen = [&](Vec3 from) {
    std::vector<Heard> heard;
    // Drops samples from before this walk, so the counts cover its 120 frames alone.
    bob.heard.clear();
    for (int frame = 0; frame < 120; ++frame) {
      zombie->SetPosition(from + Vec3(0.02f * static_cast<float>(frame), 0, 0));
      Play(kFrame);
    }
    for (const Down::Streamed& streamed : bob.Take<Down::Streamed>()) {
      ForEachSample(streamed.samples.bytes, [&](int id, std::string_view state) {
        const auto pose = UnpackPose(state, 1);
        if (id == 100) heard.push_back({pose.value().first, pose->second});
      });
    }
    return heard;
  };
  const auto count = [](const std::vector<Heard>& heard, std::uint32_t part) {
    // Tests a bit of the mask, so a sample with several parts is counted under each of them.
    return std::ranges::count_if(heard, [&](const Heard& one) { return (one.parts & part) != 0; });
  };

  const std::vector<Heard> near = listen(Of(2)->Position() + Vec3(2, 0, 0));
  EXPECT_THAT(near, SizeIs(testing::AllOf(testing::Ge(19), testing::Le(21))));
  EXPECT_THAT(count(near, PosePart::kKey), testing::AllOf(testing::Ge(2), testing::Le(3)));
  EXPECT_TRUE(near.front().parts & PosePart::kKey) << "to start with";
  EXPECT_EQ(count(near, PosePart::kX), std::ssize(near));
  EXPECT_EQ(count(near, PosePart::kFirstValue), count(near, PosePart::kKey) + 2) << "the speed";
  // The jump to the starting place can change z once, which allows for one more sample than the
  // speed gets.
  EXPECT_LE(count(near, PosePart::kZ), count(near, PosePart::kKey) + 3) << "after the first step";
  for (const Heard& one : near) {
    if (one.parts & PosePart::kKey) EXPECT_NEAR(one.pose.values[0], 1.5f, 0.01f);
  }

  // Bob's character and the local one are both far away here, so the rate halves to about 10 in
  // two seconds.
  const std::vector<Heard> far = listen(Of(2)->Position() + Vec3(30, 0, 0));
  EXPECT_THAT(far, SizeIs(testing::AllOf(testing::Ge(9), testing::Le(11))));
  EXPECT_THAT(count(far, PosePart::kKey), testing::AllOf(testing::Ge(2), testing::Le(3)));
}

TEST(Poses, TravelInFewBytesAndMalformedOnesAreRefused) {
  const Snapshot pose{{-81.9f, 0.12f, 300}, -135, {1.5f, 0, -0.07f}, 5};
  std::string bytes;
  PackPose(pose, PosePart::kAll, bytes, 1);
  EXPECT_EQ(bytes.size(), 2 + 2 + 3 + 1 + 1 + 1 + 2 + 1 + 1 + 3);
  const auto [parts, back] = UnpackPose(bytes, 1).value();
  EXPECT_EQ(parts, PosePart::kAll);
  // Compared exactly: coordinates in whole centimetres must survive the packing without loss.
  EXPECT_EQ(back.position, Vec3(-81.9f, 0.12f, 300));
  EXPECT_NEAR(back.yaw, -135, 0.71);
  EXPECT_FLOAT_EQ(back.values[2], -0.07f);
  EXPECT_EQ(back.flags, 5u);

  std::string fine;
  PackPose(pose, PosePart::kYaw, fine);
  // The default two-byte yaw has steps of about 0.0055 degrees, well inside the tolerance.
  EXPECT_NEAR(UnpackPose(fine)->second.yaw, -135, 0.01);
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
