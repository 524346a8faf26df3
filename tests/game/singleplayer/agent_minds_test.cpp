/*
 * Tests what an agent's decisions rest on: stats, factions, senses, behaviour trees, the state
 * machine, blows and projectiles. The first tests call these parts directly, while the later ones
 * place agents and victims in a scene, let time pass and read hit points, positions or the log. A
 * victim begins with 100 hit points and a blow takes 20, which is where the recurring 80 and 180
 * come from. Most scene tests call Grid before they create agents.
 */
#include "engine/input/inject.h"
#include "game/singleplayer/agents/projectile.h"
#include "game/singleplayer/agents_test.h"
#include "services/rooms/network_view.h"
#include "support/relay/local_relay.h"

namespace Korvan::Drellmoor::AI {
namespace {

using AgentMinds = AgentsTest;
using enum BehaviorStates;

TEST_F(AgentMinds, StatsApplyTheirModifiersInOrder) {
  using enum StatModType;
  CharacterStat stat("Strength", 10);
  // Only the address matters, as the mark by which both modifiers are later removed together.
  const int ring = 0;
  stat.AddModifier({0.5f, PercentMult});
  stat.AddModifier({.value = 0.1f, .type = PercentAdd, .source = &ring});
  stat.AddModifier({5, Flat});
  stat.AddModifier({.value = 0.2f, .type = PercentAdd, .source = &ring});
  // The order of adding does not count. Flat comes first, 10 + 5 = 15, then the sum of the added
  // percentages, 15 * 1.3 = 19.5, then the multiplier, 19.5 * 1.5 = 29.25.
  EXPECT_EQ(stat.Value(), 29.25f);
  EXPECT_TRUE(stat.RemoveAllModifiersFromSource(&ring));
  // A modifier is found by its value, so a fresh equal one will do. The second attempt finds none
  // left.
  EXPECT_TRUE(stat.RemoveModifier({5, Flat}));
  EXPECT_FALSE(stat.RemoveModifier({5, Flat}));
  stat.AddModifier({0.1f, PercentAdd, 1});
  stat.AddModifier({0.1f, PercentAdd, 400});
  // The orders 1 and 400 put the remaining multiplier between the two percentages: 10 * 1.1 * 1.5
  // * 1.1 = 18.15. Added together they would give 10 * 1.2 * 1.5 = 18.
  EXPECT_EQ(stat.Value(), 18.15f) << "percentages that are not neighbours apply one by one";
  // The base is a plain field, so a value computed earlier must not be returned once it has
  // changed: 18.15 doubles to 36.3.
  stat.baseValue = 20;
  EXPECT_EQ(stat.Value(), 36.3f);
}

TEST_F(AgentMinds, AFixedStatBlockGrowsInItsAttributesOnly) {
  Drellmoor::CharacterStats stats(0, 0, 2, 3, 4, 5);
  stats.LevelUp();
  EXPECT_THAT((std::vector{stats.Level(), stats.Strength(), stats.Intelligence(), stats.Faith()}),
              testing::ElementsAre(1, 7, 8, 9));
  EXPECT_EQ(stats.MaxHitPoints(), 24);
  EXPECT_EQ(stats.AttackDamage(), 15.75f);
}

TEST_F(AgentMinds, TheFirstFactionOfANameStays) {
  Build(
      R"({TavrinAIManager: {factions: [{name: Dead, color: "#00FF00", relationships: [{main: Dead, other: Living}]}]}})");
  TavrinAIManager& manager = TavrinAIManager::getInstance();
  // A relationship may name a faction that has not been added yet. It stays a name and does not
  // create one.
  EXPECT_EQ(manager.GetFaction("Living"), nullptr);
  EXPECT_TRUE(manager.AddFaction({.name = "Living"}));
  EXPECT_FALSE(manager.AddFaction({.name = "Dead"}));
  EXPECT_EQ(manager.GetAllFactions().size(), 2u);
  // The rejected faction came without relationships, so finding one here proves that the first
  // entry was not replaced.
  EXPECT_EQ(manager.GetFaction("Dead")->relationships.at(0).other, "Living");
}

TEST_F(AgentMinds, OnlyTheLivingHearTheNews) {
  Build("{TavrinAIManager: {enableDebug: true}}");
  const auto dead = Agent({0, 0, 0}), gone = Agent({2, 0, 0}), living = Agent({4, 0, 0});
  // The agents need these frames to get their numbers, which follow the order of creation, so the
  // living one is 3.
  Step(2);
  dead->CharacterDead();
  DestroyNow(gone->Self());
  TavrinAIManager& manager = TavrinAIManager::getInstance();
  manager.PlayerHealthLow(living->Self());
  manager.DestinationReached(dead);
  manager.DestinationReached(living);
  EXPECT_EQ(Logged("The players health is low"), 1);
  // The shorter text also matches the numbered message below. One hit for each means that agent 3
  // was the only one reported.
  EXPECT_EQ(Logged(": Destination reached"), 1);
  EXPECT_EQ(Logged("3: Destination reached"), 1);
}

// Objects tagged Both fit the enemy list and the ally list. The 3D scans count them as enemies
// alone, hence no allies, while the flat sphere counts them twice: three enemies with Behind, and
// two allies.
TEST_F(AgentMinds, SensesSortByTagAndOnlyThe3DOnesHaveAViewAngle) {
  Build(R"(
- {name: Behind, tag: Player, position: [0, 0, -0.2], SphereCollider: {}}
- {name: Ahead, tag: Both, position: [1, 0, 0.2], SphereCollider: {}}
- {name: Far, tag: Both, position: [4, 0, 0.2], SphereCollider: {}})");
  const std::vector<std::string> enemies{"Player", "Both"}, allies{"Both"};
  ObjectScanner scanner(*Build("{}"));
  const auto counts = [&](SensorType type, bool is3D) {
    const DetectionResults& found = scanner.ScanForObjects({type, enemies, allies, 5, 2, 180, is3D});
    return std::vector{found.player.size(), found.enemies.size(), found.allies.size()};
  };
  EXPECT_THAT(counts(SensorType::Sphere, true), testing::ElementsAre(1, 2, 0));
  EXPECT_THAT(counts(SensorType::Box, true), testing::ElementsAre(1, 2, 0));
  EXPECT_THAT(counts(SensorType::Sphere, false), testing::ElementsAre(1, 3, 2));
  EXPECT_THAT(counts(SensorType::Box, false), testing::ElementsAre(1, 2, 1));
}

// FAILURE from the second child can come out only if the sequence went past the running first one.
// When the second succeeds, the running child still decides the result. A selector gives RUNNING
// even though its second child would succeed.
TEST_F(AgentMinds, ASequenceGoesOnAfterARunningChild) {
  const auto agent = Agent({0, 0, 0});
  const auto afterRunning = [&](auto composite, BehaviorAction::ActionNodeDelegate second) {
    composite.AddNode(std::make_unique<BehaviorAction>([](TavrinAIController&) { return RUNNING; }));
    composite.AddNode(std::make_unique<BehaviorAction>(second));
    return composite.Evaluate(*agent);
  };
  EXPECT_EQ(afterRunning(Sequence(), [](TavrinAIController&) { return FAILURE; }), FAILURE);
  EXPECT_EQ(afterRunning(Sequence(), [](TavrinAIController&) { return SUCCESS; }), RUNNING);
  EXPECT_EQ(afterRunning(Selector(), [](TavrinAIController&) { return SUCCESS; }), RUNNING);
}

// Killing the first agent stops its tree. If both worked on the nodes of the one asset, the second
// would stop as well.
TEST_F(AgentMinds, AgentsThatShareATreeAssetEachHaveTheirOwn) {
  Grid();
  const char* yaml = "{TavrinAIController: {_behaviorTree: Agents/MortalOnly}}";
  const auto first = Build(yaml)->Get<TavrinAIController>(), last = Build(yaml)->Get<TavrinAIController>();
  Step();
  first->ReceiveDamage(100);
  Step();
  EXPECT_TRUE(first->_stopBehaviorTree);
  EXPECT_FALSE(last->_stopBehaviorTree);
}

TEST_F(AgentMinds, ABrokenTreeIsALoggedError) {
  Grid();
  // Each entry pairs a list of nodes with part of the error it must cause. The first tree also
  // names a child 9 that has no node, but the message looked for is the one about the loop from 2
  // back to 1.
  for (const auto& [nodes, error] : std::initializer_list<std::pair<const char*, const char*>>{
           {"{id: 1, isRoot: true, childrenIDs: [2]}, {id: 2, childrenIDs: [9, 1]}",
            "node 1 is its own descendant"},
           {"{id: 1, isRoot: true, childrenIDs: [2]}, {id: 2, type: Action, function: 16}",
            "no such function"},
           {"{id: 1, isRoot: true, childrenIDs: [2]}, {id: 2, type: Inverter}", "no inverter with one child"},
           {"{id: 1, isRoot: true}, {id: 2, isRoot: true, type: Action}", "is its root"}}) {
    // Doubled braces are how fmt writes single ones, so just the innermost pair is a place for the
    // nodes.
    Agent({0, 0, 0}, fmt::format("_behaviorTree: {{behaviorTree: {{nodes: [{}]}}}}", nodes));
    Step();
    EXPECT_EQ(Logged(error), 1) << error;
  }
}

TEST_F(AgentMinds, ABlowHitsOneEnemyInItsConeAndOneIsPendingAtATime) {
  Grid();
  const auto attacker =
      Agent({0, 0, 0}, "enemyTags: [Player], hasAttackAnimation: false, _detectionRadius: 0");
  // Each of these two fails one condition. The first is about 1.5 away but some 48 degrees off the
  // attacker's facing, the second is straight ahead but 3.1 away.
  const auto aside = Victim({1.1f, 0, 1}), beyond = Victim({0, 0, 3.1f});
  const auto left = Victim({-0.5f, 0, 2}), right = Victim({0.5f, 0, 2});
  Step();
  attacker->Attack();
  // The second call comes while the first blow is pending and must add nothing.
  attacker->Attack();
  Play(2.5f);
  // Both stand equally far away and either may be hit, so the sum is checked: 200 less one blow of
  // 20.
  EXPECT_EQ(left->currentHP + right->currentHP, 180);
  EXPECT_EQ(aside->currentHP + beyond->currentHP, 200);

  // This leaves 9.9 of 100, which is low but alive. The next 50 exceed the rest, and the hit
  // points stop at 0 instead of going negative.
  aside->ReceiveDamage(90.1f);
  EXPECT_TRUE(aside->healthLow && !aside->isDead);
  aside->ReceiveDamage(50);
  EXPECT_TRUE(aside->isDead && aside->currentHP == 0);
}

TEST_F(AgentMinds, ABlowOnAnotherPlayersCharacterGoesToThatPlayerAlone) {
  Rooms::LocalRelay relay;
  relay.Enter();
  Rooms::Peer &bob = relay.AddPeer("Bob").Enter(), &carol = relay.AddPeer("Carol").Enter();
  Grid();
  const auto attacker = Agent({0, 0, 0}, "enemyTags: [Player], _detectionRadius: 0");
  const Ref<Object> original = Build(
      "{tag: Player, position: [0, 0, 50], SphereCollider: {}, NetworkView: {}, TavrinAIController: {}}");
  Step();
  // The view id is taken from Bob's range of ids, which makes the copy his. The original stands at
  // z = 50, far from the attacker, so that the blow can meet the copy alone.
  const Ref<Object> copy =
      NetworkView::Instantiate(original, bob.self.actor * Rooms::kViewsPerActor, {0, 0, 2}, Quat());
  Step(2);
  attacker->DealDamage();
  Step(2);
  EXPECT_THAT(bob.TakeCalls("TransferPlayerDamage"), testing::ElementsAre(Rooms::Value::Array(20.f)));
  EXPECT_THAT(carol.TakeCalls("TransferPlayerDamage"), testing::IsEmpty());
  // The hit points of the copy do not change here, since the damage is left to its owner.
  EXPECT_EQ(copy->Get<TavrinAIController>()->currentHP, 100);
}

TEST_F(AgentMinds, ABystanderLeavesItsZombieAlone) {
  // With no enemy tags the zombie neither walks nor hurts anyone, even when DealDamage is sent to
  // it directly.
  const Ref<Object> zombie =
      Build("{TavrinAIController: {enemyTags: [], _detectionRadius: 0}, DefaultBehaviourTree: {}}");
  const auto victim = Victim({0, 0, 1});
  Play(2);
  zombie->Send("DealDamage");
  EXPECT_EQ(victim->currentHP, 100);
  EXPECT_EQ(zombie->Position(), Vec3(0));
  EXPECT_EQ(Logged("You need to attach a Tavrin AI Manager"), 2);
}

TEST_F(AgentMinds, AProjectileSparesItsSourceAndIsNotFiredAtTheDead) {
  Grid();
  const auto shooter = Agent({0, 0, 0}), victim = Victim({0, 0, 5});
  const auto fire = [&] {
    // The shot starts inside the shooter, so its trigger overlaps the source from the beginning.
    const auto shot =
        Build(R"({Rigidbody: {useGravity: false}, SphereCollider: {radius: 0.2, isTrigger: true},
      SimpleAIController: {speed: 5, destroyOnCollision: true, colisionDelay: 0}})")
            ->Get<SimpleAIController>();
    shot->target = victim->Self();
    shot->Fire(shooter->Self());
    Play(2);
    return shot;
  };
  // The reference is empty because the shot destroyed itself on the hit. At speed 5 it needs about
  // one second for the distance, well within the two it is given.
  EXPECT_FALSE(fire());
  EXPECT_EQ(shooter->currentHP, 100);
  EXPECT_EQ(victim->currentHP, 80);
  victim->ReceiveDamage(80);
  // Against a dead target the shot is neither moved nor destroyed, so it can still be asked for
  // its position.
  EXPECT_EQ(fire()->Self().Position(), Vec3(0));
}

TEST_F(AgentMinds, KeysMoveAPlayersAgentThroughItsStates) {
  Grid();
  const auto hero = Agent({0, 0, 0}, "isPlayerControlled: true, keyAttack: Space");
  const auto after = [&](Key key, bool down) {
    Input::Inject(Input::KeyChange{key, down});
    Play(0.5f);
    return hero->fsm.GetCurrentState()->Name();
  };
  EXPECT_EQ(after(Key::W, true), "FollowState");
  EXPECT_EQ(after(Key::W, false), "IdleState");
  // Half a second of walking at 3 units a second gives 1.5. The half second after the release has
  // passed as well, so the agent must have stopped.
  EXPECT_NEAR(hero->Self().Position().z, 1.5f, 0.1f);
  EXPECT_EQ(after(Key::Space, true), "AttackState");
  EXPECT_EQ(after(Key::Space, false), "IdleState");
  hero->fsm.SendEvent("ToAttack");
  // An event unknown to the current state is logged and leaves the machine running.
  EXPECT_EQ(Logged("The current state has no transition for event ToAttack"), 1);
}

TEST_F(AgentMinds, AnActionThatChangesTheStateEndsItsPass) {
  FSM fsm("Test");
  FSMState &first = *fsm.AddState("First"), &second = *fsm.AddState("Second");
  EXPECT_EQ(fsm.AddState("First"), nullptr);
  first.AddTransition("Done", second);
  first.AddAction(std::make_unique<TextAction>("hello", 0, "Done"));
  first.AddAction(std::make_unique<TextAction>("hello", 0, "Never"));
  // Start already runs the actions of the state. The first one sends Done and changes the state,
  // so the second must not run in that pass. Its event has no transition and would show up in the
  // log.
  fsm.Start("First");
  EXPECT_EQ(fsm.GetCurrentState(), &second);
  EXPECT_EQ(Logged("Never"), 0);
}

}  // namespace
}  // namespace Korvan::Drellmoor::AI
