/*
 * Checks how one player's character looks to another by having a peer, Bob, echo everything our
 * character sends back onto his own. Our client sends calls and streams through the relay, Mirror
 * readdresses them to Bob's view and shifts the positions east, and our client then applies them
 * to its copy of Bob's character. The tests act on the original, run Mirror for a while and
 * compare the copy with it. Nothing reaches the copy by this route unless Mirror is running.
 */
#include <cmath>
#include <deque>
#include <functional>

#include "engine/core/random.h"
#include "services/controller/health/health.h"
#include "services/controller/health/health_events.h"
#include "services/controller/hooks.h"
#include "services/controller/input/locomotion_handler.h"
#include "services/controller/items/inventory.h"
#include "services/controller/movement/abilities.h"
#include "services/controller_network/skirmish_test.h"

namespace Korvan::Rooms {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

// Bob does with his character whatever the game's client does with its own, 50 m to the east, so the copy of
// his shows what another player would see of ours.
class MirrorTest : public SkirmishTest {
 protected:
  static constexpr Vec3 kEast{50, 0, 0};

  // The local client enters first and so is actor 1, with Bob as actor 2. The closing second of
  // mirroring runs without jitter or loss and brings the copy to its place before a test starts.
  MirrorTest() {
    relay.Enter();
    Begin();
    bob = &Ready(relay.AddPeer("bob", kAlex).Enter());
    mine = Of(1);
    copy = Of(2);
    Mirror(1);
  }

  void Mirror(float seconds, const std::function<void()>& eachFrame = [] {}) {
    for (int frame = 0; frame < RoundToInt(seconds / kFrame); ++frame) {
      for (Down::Called& call : bob->Take<Down::Called>()) {
        if (call.view != 1001 && call.view != 2001) continue;
        // The subtraction swaps the two characters' views: 3002 - 1001 = 2001 and 3002 - 2001 =
        // 1001.
        bob->Ask(Up::Call{3002 - call.view, call.operation, call.arguments, To::Others()});
      }
      for (const Down::Streamed& streamed : bob->Take<Down::Streamed>()) {
        // With lossEvery at 10, streams 10, 20, 30 and so on are dropped; 0 drops none.
        if (lossEvery == 0 || ++streams % lossEvery != 0)
          underWay.emplace_back(Time::Now() + Random::Range(0.f, jitter), Reflect(streamed));
      }
      // Looking at the front alone keeps the streams in order: one with a short delay waits behind
      // an earlier one with a longer delay.
      for (; !underWay.empty() && underWay.front().first <= Time::Now(); underWay.pop_front())
        bob->Ask(underWay.front().second);
      eachFrame();
      Step();
    }
  }

  static Up::Stream Reflect(const Down::Streamed& streamed) {
    std::string_view samples = streamed.samples.bytes;
    auto [parts, pose] = UnpackPose(TakeSample(samples, 0).second).value();
    // What is left out is as far east as before.
    if ((parts & (PosePart::kKey | PosePart::kX)) != 0) {
      // Positions without kX may hold no x to shift, so they are left alone. A key without kX does
      // get the flag, since its x is now 50 m off and has to be written.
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
  // With the input handler off, the Turn and Move calls below are what drives the character.
  mine->Get<LocomotionHandler>()->SetEnabled(false);
  const Ref<Locomotion> original = mine->Get<Locomotion>();
  std::vector<float> strides;
  Vec3 last = copy->Position();
  const auto measure = [&] {
    // Yields the distance since the previous call and stores the present position for the next
    // one.
    strides.push_back(glm::distance(copy->Position(), std::exchange(last, copy->Position())));
  };
  Mirror(5, [&] {
    original->Turn({1.5f, 0});
    original->Move({0, 1});
    measure();
  });
  const float stride = glm::length(original->Velocity()) * kFrame;
  EXPECT_THAT(strides, testing::Each(testing::Lt(stride * 1.35f))) << "also as it sets out";
  // The first 40 frames are exempt from the lower bound, because the copy is still setting out.
  EXPECT_THAT(std::vector(strides.begin() + 40, strides.end()), testing::Each(testing::Gt(stride * 0.65f)));

  original->GetAbility<HeightChangeAbility>()->TryStart();
  original->Turn({0, 20});
  Mirror(2);
  EXPECT_LT(glm::distance(copy->Position(), mine->Position() + kEast), 0.02);
  EXPECT_LT(glm::distance(copy->Get<Locomotion>()->Look(), original->Look()), 0.02);
  EXPECT_TRUE(copy->Get<HeightChangeAbility>()->IsActive());

  last = copy->Position();
  strides.clear();
  original->Teleport(mine->Position() - kForward * 10.f, {});
  Mirror(1, measure);
  // One frame must cover nearly the whole 10 m; a copy that glided there would show many smaller
  // strides.
  EXPECT_THAT(strides, testing::Contains(testing::Gt(9.9f)));
}

TEST_F(MirrorTest, ACopyShowsItemsShotsHealthDeathAndRespawn) {
  const Ref<Inventory> carried = copy->Get<Inventory>();
  EXPECT_EQ(carried->ActiveItem()->Source(), "Skirmish/Rifle") << "picked up where it spawned";
  mine->Get<Inventory>()->ActiveItem()->Usable()->Use();
  Mirror(0.2f);
  EXPECT_TRUE(copy->Get<Locomotion>()->IsWeaponRaised());
  mine->Get<Inventory>()->Remove("RuntimeAssaultRifle_01");
  // A character template, an unknown name and a number stand where item names belong, and none of
  // them may add an item to the copy.
  bob->Call(2001, "ShowItems", To::Others(), Value::Array("Skirmish/AlexPun", "nothing", 5), "", false);
  Mirror(0.2f);
  EXPECT_THAT(carried->Items(), SizeIs(1));

  const Ref<Health> health = mine->Get<Health>(), shown = copy->Get<Health>();
  health->HealthAttribute().SetMax(250);
  health->Get<CharacterHealth>()->isAlive = false;
  health->Damage(1000);
  Mirror(0.2f);
  EXPECT_TRUE(shown->IsDead());
  int respawns = 0;
  Events::OnRespawn.Of(copy).Add(copy, [&] { ++respawns; });
  mine->Get<Respawner>()->Respawn();
  Mirror(0.2f);
  EXPECT_EQ(respawns, 1);
  EXPECT_FALSE(shown->IsDead());
  // The value is the maximum set above, so the changed maximum reached the copy too.
  EXPECT_EQ(shown->HealthValue(), 250);
}

TEST_F(MirrorTest, DamageIsJudgedOnlyAtTheVictimsOwner) {
  std::vector<Ref<Object>> asked;
  // Notes who is asked about and returns false, which lets the damage through.
  ControllerHooks::blocksTeamDamage.Connect(
      [&](Ref<Object> attacker) { return asked.push_back(attacker), false; });
  const Ref<Collider> head = copy->FindDescendant("Head")->Get<Collider>();
  copy->Get<Health>()->Damage({.amount = 40, .attacker = mine, .collider = head});
  // This hit has no attacker and isn't sent on, so Bob hears a single blow. The copy's shield
  // stays at 20 because neither hit is applied here.
  copy->Get<Health>()->Damage(5);
  EXPECT_EQ(copy->Get<Health>()->ShieldValue(), 20);
  EXPECT_THAT(asked, ElementsAre());
  const std::vector<Value> blows = bob->TakeCalls("TakeDamage");
  ASSERT_THAT(blows, SizeIs(1));

  Ref<Collider> struck;
  Events::OnHealthDamage.Of(mine).Add(
      mine, [&](float, Vec3, Vec3, Ref<Object>, Ref<Collider> part) { struck = part; });
  Value::List blow = blows[0].As<Value::List>();
  bob->Ask(Up::Call{1001, "TakeDamage", blow, To::Others()});  // in our own name
  blow[0] = 2001;
  bob->Ask(Up::Call{1001, "TakeDamage", blow, To::Others()});
  // The second value of a blow is its amount. These are huge, infinite, just over the limit and
  // negative, and each must be dropped before the hook is asked.
  for (const float forged : {1e30f, INFINITY, kMostDamage * 1.01f, -40.f}) {
    Value::List lie = blow;
    lie[1] = forged;
    bob->Ask(Up::Call{1001, "TakeDamage", lie, To::Others()});
  }
  // This peer is neither of the two owners, so what it says about the vitals of view 2001 must not
  // count.
  relay.AddPeer().Enter().Call(2001, "ShowVitals", To::Others(), 1.f, 1.f, 0.f, 0.f, true);
  Step();
  // The lambda refers to the local list, so an empty hook replaces it before the list goes away.
  ControllerHooks::blocksTeamDamage.Connect({});
  EXPECT_THAT(asked, ElementsAre(copy));
  EXPECT_EQ(struck->Self().name, "Head");
  // 40 to the head becomes 60, the shield takes 20 of it, and the remaining 40 bring health from
  // 100 to 60.
  EXPECT_EQ(mine->Get<Health>()->HealthValue(), 60) << "half as much again, less the shield";
  EXPECT_FALSE(copy->Get<Health>()->IsDead());
}

}  // namespace
}  // namespace Korvan::Rooms
