/*
 * Plays the zombies in their yard, first alone and then shared between players over a local relay.
 * A zombie picks a target, walks to it and strikes, and the tests follow this through the victim's
 * health, the zombie's state and its position. In the shared tests whoever enters the room first
 * is the master, so the order of the Enter calls decides whether this side leads or follows. Peers
 * stand for the other players: calls are sent in their name, and what reaches them is taken from
 * the relay.
 */
#include <gmock/gmock.h>

#include "app/modules.h"
#include "engine/animation/animator.h"
#include "engine/content/resources.h"
#include "engine/content/scenes.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/layers.h"
#include "game/singleplayer/agents/ai_controller.h"
#include "game/singleplayer/zombies/kestrum_ai_behaviors.h"
#include "game/singleplayer/zombies/zombie_container.h"
#include "services/controller/health/health.h"
#include "services/rooms/network_view.h"
#include "services/zombie/zombie_detection.h"
#include "support/relay/local_relay.h"
#include "support/world_test.h"

namespace Korvan {
namespace {

using Rooms::To;
using Rooms::Value;

class Zombies : public WorldTest {
 protected:
  Zombies() {
    InstallModules();
    Scenes::LoadNow("Zombie Yard");
  }

  static Ref<Object> Spawn(const std::string& kind, Vec3 position) {
    return Instantiate(Resources::Require<Template>("zombies/" + kind), position, Quat());
  }
  // Something to hunt, with 100 health.
  static Ref<Object> Prey(Vec3 position, std::string_view more = "tag: Player") {
    // The tag is part of more, so a caller that passes its own text must name a tag as well.
    return Build(fmt::format(
        "{{name: Prey, position: [{}, {}, {}], AttributeManager: {{attributes: {{Health: {{}}}}}},"
        " CharacterHealth: {{}}, {}}}",
        position.x, position.y, position.z, more));
  }
  static float HealthOf(const Ref<Object>& object) { return object->Get<Health>()->HealthValue(); }
  static Ref<Object> TargetOf(const Ref<Object>& zombie) {
    return zombie->Get<ZombieSystem>()->CurrentTarget();
  }
  // Steps until the condition holds and reports its last state, so it stops on the very frame of a
  // blow. A test can also expect false, to show that something did not happen in the whole time.
  static bool Within(float seconds, const auto& happened) {
    for (float played = 0; played < seconds && !happened(); played += kFrame) Step();
    return happened();
  }
};

TEST_F(Zombies, ChaseAroundAHouseHitForTenAndLeaveTheDownedAlone) {
  const auto zombie = Spawn("zombie", {0, 0, -6}), prey = Prey({0, 0, 6});
  ASSERT_TRUE(Within(15, [&] { return HealthOf(prey) < 100; }));
  // Within stops at the first blow, so exactly 10 is missing. The next 1.5 s hold one more blow,
  // and the 80 damage then takes the last 80 health.
  EXPECT_EQ(HealthOf(prey), 90);
  EXPECT_LT(glm::distance(zombie->Position(), prey->Position()), 1.3f);
  Play(1.5f);
  EXPECT_EQ(HealthOf(prey), 80);

  prey->Get<Health>()->Damage(80);
  Play(1);
  EXPECT_FALSE(TargetOf(zombie));
}

TEST_F(Zombies, MissOneWhoRunsAndCannotHitThroughAFence) {
  const auto zombie = Spawn("zombie", {0, 0, -20}), prey = Prey({0, 0, -15});
  const auto brain = zombie->Get<ZombieBehaviors>();
  ASSERT_TRUE(Within(5, [&] { return brain->CurrentState() == ZombieBehaviors::State::Attacking; }));
  // The wait ends when the attack begins, before its blow lands. Moving the prey 3 away in that
  // moment must make the blow miss.
  prey->SetPosition({0, 0, -12});
  Play(1);
  EXPECT_EQ(HealthOf(prey), 100);

  // Without speed the zombie cannot walk round the fence. It stands 0.9 from the prey, nearer than
  // the 1.3 allowed after a hit in the chase above, so only the fence can stop the blow.
  brain->chaseSpeed = 0;
  Build("{use: props/board_fence, position: [0, 0, -12.4]}");
  zombie->SetPosition({0, 0, -12.9f});
  Play(4);
  EXPECT_EQ(HealthOf(prey), 100);
}

TEST_F(Zombies, WanderUntilSomeoneComesNearOrShoots) {
  const Vec3 home{-20, 0, -20};
  const auto zombie = Spawn("zombie", home), prey = Prey({5, 0, -20});
  float farthest = 0;
  // The condition also records the farthest point on each frame. The prey is 25 away and must stay
  // unnoticed for the 30 s, while the zombie still has to move about near its home.
  EXPECT_FALSE(Within(30, [&] {
    farthest = std::max(farthest, glm::distance(zombie->Position(), home));
    return static_cast<bool>(TargetOf(zombie));
  }));
  EXPECT_THAT(farthest, testing::AllOf(testing::Gt(1), testing::Lt(8.5f)));

  // The damage names nobody, yet it must turn the zombie on the distant prey.
  zombie->Get<Health>()->Damage(1);
  Play(0.5f);
  EXPECT_EQ(TargetOf(zombie), prey);
}

TEST_F(Zombies, ReachAWideSolidAreaFromAfarAndIgnoreThePlayerOnTheWay) {
  // The box is solid and 5 wide, so its centre cannot be reached and the blow has to count from
  // its edge.
  const auto area = Prey({20, 0, 20}, "tag: SecureArea, BoxCollider: {size: [5, 2, 5], center: [0, 1, 0]}");
  area->SetParent(Object::Create("Level"));
  const auto player = Prey({-10, 0, -8}), zombie = Spawn("zombie", {-12, 0, -12});
  // The area is about 45 away, inside the 50 given here. The player is only about 4.5 away and
  // must still be left alone.
  zombie->Get<ZombieDetection>()->Hunt("SecureArea", 50);
  ASSERT_TRUE(Within(30, [&] { return HealthOf(area) < 100; }));
  EXPECT_EQ(HealthOf(area), 90);
  EXPECT_EQ(HealthOf(player), 100);
}

TEST_F(Zombies, DieOnceVanishAndLiveAgainAfterBeingHealedWhileHidden) {
  // The zombie is brought back at once, while its body still lies there, and after 8 s, when it
  // has already vanished by itself.
  for (const float secondsDead : {0.f, 2.f, 8.f}) {
    SCOPED_TRACE(secondsDead);
    const auto zombie = Spawn("quest_zombie", {0, 0, -20}), prey = Prey({0, 0, -17});
    const auto health = zombie->Get<Health>();
    int deaths = 0;
    health->onDeath.Add(zombie, [&] { ++deaths; });
    // Waits until a blow is under way, so that the death has something to interrupt.
    Within(5, [&] {
      return zombie->Get<ZombieBehaviors>()->CurrentState() == ZombieBehaviors::State::Attacking;
    });
    health->Damage(100);
    // The second blow hits one who is already dead and must not raise onDeath again.
    health->Damage(100);
    Play(secondsDead);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(HealthOf(prey), 100) << "the blow dies with it";
    EXPECT_EQ(zombie->ActiveSelf(), secondsDead < 7);

    zombie->SetActive(false);
    // Healing happens while the object is off, so the zombie has to find out that it lives when it
    // is switched on: it must strike, play its attack clip and be on the enemy layer.
    health->Heal(100);
    zombie->SetPosition({6, 0, -20});
    zombie->SetActive(true);
    EXPECT_TRUE(Within(6, [&] { return HealthOf(prey) < 100; }));
    EXPECT_EQ(zombie->Get<Animator>()->CurrentClipName(), "attack");
    EXPECT_EQ(zombie->layer, Layers::kEnemy);
    // Both go before the next round, whose zombie would otherwise find the old prey too.
    DestroyNow(zombie);
    DestroyNow(prey);
  }
}

// One co-op zombie with the view id 500, whose lair is south of the house.
class SharedZombies : public Zombies {
 protected:
  // The same number is written out in the text of LoadHorde, and the two must be changed together.
  static constexpr int kView = 500;

  void LoadHorde() {
    // The zombie waits 50 below the ground, so its height tells whether the container has placed
    // it at the lair yet.
    const auto horde = Build(R"(
      name: Zombies
      TavrinAIManager: {}
      ZombieContainer: {zombiesParent: ./Horde, spawnPointsParent: ./Lairs, allZombieModels: zombies/models}
      children:
        - {name: Horde, children: [{use: zombies/coop_zombie, position: [0, -50, 0], NetworkView: {id: 500}}]}
        - {name: Lairs, children: [{position: [0, 0, -20]}]}
    )");
    container = horde->Get<ZombieContainer>();
    zombie = container->zombies.front();
  }
  static Ref<Object> CharacterOf(const Rooms::Peer& peer, Vec3 position) {
    // View ids are split into a range for each actor, and this takes the one after the start of
    // the peer's own range. The object is built far below, out of the zombies' reach, before it
    // gets its real position.
    return NetworkView::Instantiate(Build("{tag: Player, position: [0, -99, 0], NetworkView: {}}"),
                                    peer.self.actor * Rooms::kViewsPerActor + 1, position, Quat());
  }
  bool IsAtItsLair() const { return glm::distance(zombie->Position(), {0, 0, -20}) < 0.5f; }

  Rooms::LocalRelay relay;
  Ref<ZombieContainer> container;
  Ref<Object> zombie;
};

TEST_F(SharedZombies, TheMasterPlacesThemAndSendsEachBlowToItsVictimAlone) {
  relay.Enter();
  // This side has entered before both peers, which makes it the master.
  Rooms::Peer &bob = relay.AddPeer("Bob").Enter(), &eve = relay.AddPeer("Eve").Enter();
  LoadHorde();
  const auto bobsCharacter = CharacterOf(bob, {0, 0, -17});
  const auto quest = Spawn("quest_zombie", {2, 0, -17});
  // Placing takes 3 s: at 2.9 s the zombie is still below, and at 3.1 s it is at its lair.
  Play(2.9f);
  EXPECT_LT(zombie->Position().y, -5);
  EXPECT_FALSE(TargetOf(quest)) << "a quest's zombie hunts only the local character";
  DestroyNow(quest);
  Play(0.2f);
  EXPECT_TRUE(IsAtItsLair());

  std::vector<Value> blows;
  // TakeCalls hands the calls over once, so they are kept in blows and not asked for again after
  // the first catch.
  Within(5, [&] { return !blows.empty() || !(blows = bob.TakeCalls("TransferPlayerDamage")).empty(); });
  EXPECT_EQ(blows, std::vector{Value::Array(10.f)});
  EXPECT_THAT(eve.TakeCalls("TransferPlayerDamage"), testing::IsEmpty());
  // Eve sees the attack but gets no damage, which went to Bob alone.
  EXPECT_THAT(eve.TakeCalls("TriggerAttackAnimation"), testing::SizeIs(1));

  DestroyNow(bobsCharacter);
  // This victim belongs to the local player, so the blow is dealt here and nothing may be sent to
  // Bob.
  const auto own = Prey({0, 0, -17}, "tag: Player, NetworkView: {id: 1}");
  ASSERT_TRUE(Within(5, [&] { return HealthOf(own) < 100; }));
  Play(0.5f);
  EXPECT_EQ(HealthOf(own), 90) << "the agent kit adds no blow of its own";
  EXPECT_THAT(bob.TakeCalls("TransferPlayerDamage"), testing::IsEmpty());
}

TEST_F(Zombies, TheAverageSpawnPointIsTheLastOneAwayFromThePlayers) {
  const auto container = Build(R"(
    ZombieContainer: {zombiesParent: ./Horde, spawnPointsParent: ./Lairs, allZombieModels: zombies/models}
    children: [{name: Horde}, {name: Lairs, children: [{position: [$item, 0, 0], repeat: [1, 2, 3]}]}])")
                             ->Get<ZombieContainer>();
  const auto first = Prey({2, 0, 0});
  Prey({4, 0, 0});
  // The container was built before the prey and does not count them until FindPlayers. After that
  // the players at 2 and 4 lead to the lair at 2.
  EXPECT_EQ(container->GetAverageSpawnPosition().x, 1);
  container->FindPlayers();
  EXPECT_EQ(container->GetAverageSpawnPosition().x, 2);
  DestroyNow(first);
  // A destroyed player drops out without another FindPlayers; the one left at 4 leads to the lair
  // at 3.
  EXPECT_EQ(container->GetAverageSpawnPosition().x, 3);
}

TEST_F(SharedZombies, OwnHitsTravelOthersDoNotEchoAndTheDeadComeBack) {
  relay.Enter();
  Rooms::Peer& bob = relay.AddPeer("Bob").Enter();
  LoadHorde();
  // Long enough for the zombie to be placed and to wander off, which the later check for its
  // return to the lair relies on.
  Play(12);
  zombie->Get<Health>()->Damage({.amount = 25, .attacker = Object::Create("Me")});
  bob.Call(kView, "TransferZombieDamage", To::Others(), 30.f, NetworkView::kScene);
  bob.Call(kView, "TransferZombieDamage", To::Others(), 5.f, 7);
  // A negative, a huge and an infinite amount must change nothing.
  for (const float forged : {-50.f, 1e30f, INFINITY})
    bob.Call(kView, "TransferZombieDamage", To::Others(), forged, NetworkView::kScene);
  Step(2);
  // Only the own 25 and Bob's 30 count: 100 - 25 - 30 = 45. The call that carries 7 in place of
  // kScene is left out.
  EXPECT_EQ(HealthOf(zombie), 45);
  // Only the hit made here was sent, and the hits received were not sent back.
  EXPECT_EQ(bob.TakeCalls("TransferZombieDamage"), std::vector{Value::Array(25.f, NetworkView::kScene)});

  bob.Call(kView, "TransferZombieDamage", To::Others(), 45.f, NetworkView::kScene);
  Play(2.9f);
  EXPECT_EQ(zombie->Get<Animator>()->CurrentClipName(), "dead");
  // If it lay at its lair already, the return 0.3 s later would prove nothing.
  ASSERT_FALSE(IsAtItsLair());
  Play(0.3f);
  EXPECT_EQ(HealthOf(zombie), 100);
  EXPECT_TRUE(IsAtItsLair());
  const auto prey = Prey({3, 0, -20});
  EXPECT_TRUE(Within(4, [&] { return HealthOf(prey) < 100; }));
}

TEST_F(SharedZombies, AGuestObeysOnlyTheMasterAndTakesOverEachTimeOneLeaves) {
  // In both rooms Bob enters first and is the master, with this side second and Eve third, so his
  // leaving hands the zombie to this side. The horde is loaded once and carried over into the
  // second room.
  for (const char* room : {"first", "second"}) {
    SCOPED_TRACE(room);
    Rooms::Peer& bob = relay.AddPeer("Bob").Enter(room);
    relay.Enter(room);
    Rooms::Peer& eve = relay.AddPeer("Eve").Enter(room);
    if (!zombie) LoadHorde();
    container->DisableZombieComponents();
    Play(4);
    const auto prey = Prey({0, 0, -17});
    // Eve is not the master, so her call must not start the attack; the same call from Bob must.
    eve.Call(kView, "TriggerAttackAnimation", To::Others());
    Play(0.2f);
    EXPECT_NE(zombie->Get<Animator>()->CurrentClipName(), "attack");
    bob.Call(kView, "TriggerAttackAnimation", To::Others());
    Play(0.2f);
    EXPECT_EQ(zombie->Get<Animator>()->CurrentClipName(), "attack");
    Play(4);
    EXPECT_EQ(HealthOf(prey), 100) << "a copy deals no blows";

    // In the first room he leaves before he has placed it.
    bob.Disconnect();
    Play(2.1f);
    // The controller was switched off for a guest and must be on again about 2 s after the master
    // has left.
    EXPECT_TRUE(zombie->Get<Drellmoor::AI::TavrinAIController>()->Enabled());
    EXPECT_TRUE(Within(8, [&] { return HealthOf(prey) < 100; }));
    DestroyNow(prey);
    Rooms::LeaveRoom();
    Step(5);
  }
}

TEST_F(SharedZombies, ACopyThatMissedTheDamageDiesAndRisesWithTheMasters) {
  relay.AddPeer("Bob").Enter();
  relay.Enter();
  LoadHorde();
  const auto streamed = zombie->Get<Animator>();
  for (const float secondsDead : {0.5f, 5.f}) {
    // Sets by hand the flag that otherwise arrives with the master's animation stream. No damage
    // was received, so the flag alone has to bring the health to 0.
    streamed->SetBool("deadOnMaster", true);
    // One wait is shorter and one longer than the 3 s after which a master's zombie rises, so a
    // copy that rose by its own clock would be caught.
    Play(secondsDead);
    EXPECT_EQ(HealthOf(zombie), 0);
    streamed->SetBool("deadOnMaster", false);
    Step(2);
    EXPECT_EQ(HealthOf(zombie), 100);
    Play(4);
    EXPECT_FALSE(IsAtItsLair()) << "only the master's stream moves it";
  }
}

}  // namespace
}  // namespace Korvan
