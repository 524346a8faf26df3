// The ways of moving, animating and steering that neither the game nor the demos switch on.

#include "engine/animation/animator.h"
#include "engine/content/scenes.h"
#include "engine/input/inject.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/ui/pointer.h"
#include "game/singleplayer/agents/projectile.h"
#include "game/singleplayer/agents/tactics.h"
#include "game/singleplayer/agents_test.h"

namespace Korvan::Drellmoor::AI {
namespace {

class AgentModes : public AgentsTest {
 protected:
  // With a body that plays the states it is told to.
  static Ref<TavrinAIController> Figure(std::string_view fields, std::string_view more = "") {
    // The first text goes into the controller's own fields, the second stands beside the
    // controller and adds further components.
    return Build(fmt::format("{{use: Agents/body, TavrinAIController: {{hasAnimations: true, animationType: "
                             "CodeBased, {}}}, {}}}",
                             fields, more))
        ->Get<TavrinAIController>();
  }
  static std::string_view Playing(const Ref<TavrinAIController>& agent) {
    return agent->Get<Animator>()->CurrentClipName();
  }
  static Ref<SimpleAIController> Shot(std::string_view fields, const Ref<Object>& target, bool fire = true) {
    const auto shot = Build(fmt::format("{{SimpleAIController: {{{}}}}}", fields))->Get<SimpleAIController>();
    shot->target = target;
    // The source is a new empty object, so the shot has no shooter to take into account. Without
    // firing, the shot is left as built and the test drives it or watches it idle.
    if (fire) shot->Fire(*Build("{}"));
    return shot;
  }
  static void Hold(Key key, float seconds) {
    Input::Inject(Input::KeyChange{key, true});
    Play(seconds);
    Input::Inject(Input::KeyChange{key, false});
    // One more frame lets the agent see the release before the test reads its state.
    Step();
  }
  static void PointAt(Vec3 point) {
    // Screen and pointer coordinates count y from opposite edges, hence the flip. A main camera
    // must exist by now.
    Input::Inject(Input::MouseMove{Ui::FlipY(Vec2(Camera::Main()->WorldToScreen(point)))});
  }
  static float Off(const Object& object, Vec3 point) { return glm::distance(object.Position(), point); }
};

TEST_F(AgentModes, AFlatAgentSlidesToItsEnemyAndStrikesInAnyDirection) {
  Grid();
  const auto hunter = Agent({0, 0, 0}, "is3D: false, enemyTags: [Player], hasAttackAnimation: false");
  const auto victim = Victim({0, -8, 0});
  Play(3);
  // A flat agent moves in x and y. It stops 3 short of the enemy at y = -8 and strikes from there,
  // although it has not turned towards it.
  EXPECT_LT(Off(hunter->Self(), {0, -5, 0}), 0.1f);
  EXPECT_EQ(victim->currentHP, 80);
}

TEST_F(AgentModes, AFlatPatrolKnowsItsPointsByTheirOwnTag) {
  Grid();
  // The two tags differ by a space. The guard recognises A and goes on to B, but B's tag means
  // nothing to a flat agent, so it stays there for the rest of the time.
  Build(R"(
- {name: A, tag: PatrolPoint, position: [0, 3, 0], SphereCollider: {isTrigger: true}}
- {name: B, tag: Patrol Point, position: [3, 3, 0], SphereCollider: {isTrigger: true}})");
  const auto guard = Agent({0, 0, 0}, "is3D: false, _isPatrolling: true");
  guard->_patrolPoints = {FindObject("A"), FindObject("B")};
  Play(4);
  EXPECT_EQ(guard->Self().Position(), Vec3(3, 3, 0));
}

TEST_F(AgentModes, KeysSlideAFlatAgent) {
  Grid();
  const auto hero = Agent({0, 0, 0}, "is3D: false, isPlayerControlled: true, rotationSpeed: 2");
  Hold(Key::W, 1);
  Hold(Key::A, 1);
  // W moves it up by 3 in a second. Sideways the speed is rotationSpeed, so a second of A gives x
  // = -2.
  EXPECT_LT(Off(hero->Self(), {-2, 3, 0}), 0.1f);
}

TEST_F(AgentModes, ASimpleMoveGoesAheadOrInTheFlatToItsTarget) {
  Grid();
  const auto solid = Agent({0, 0, 0}), flat = Agent({0, 0, 5}, "is3D: false");
  for (int frame = 0; frame < 60; ++frame) {
    Step();
    // The solid agent goes 2 units along its own facing and ignores the given point. The flat one
    // heads for the point's x and y, about 1.4 away, and ends at z = 0 although it started at 5.
    for (const auto& agent : {solid, flat}) agent->SimpleMove({1, 1, 9}, 2);
  }
  EXPECT_LT(Off(solid->Self(), {0, 0, 2}), 0.01f);
  EXPECT_EQ(flat->Self().Position(), Vec3(1, 1, 0));
}

TEST_F(AgentModes, ThePatrolStateHeadsForTheFirstPointOnceTheTreeIsOff) {
  Grid();
  const auto guard = Agent({0, 0, 0});
  guard->_patrolPoints = {Build("{position: [6, 0, 0]}")};
  Step();
  // With the tree off, the state machine is the only thing that moves the guard, and the loop
  // below updates it by hand. 120 frames at 3 units a second cover the 6 units to the point.
  guard->DisableBehaviourTree();
  guard->fsm.Start(CharacterStates::STATE_PATROL);
  for (int frame = 0; frame < 120; ++frame) {
    Step();
    guard->fsm.Update();
  }
  EXPECT_TRUE(guard->isMoving);
  EXPECT_LT(Off(guard->Self(), {6, 0, 0}), 0.5f);
}

TEST_F(AgentModes, ARagdollStiffensAgain) {
  Grid();
  const auto runner =
      Build("{use: Agents/Runner, TavrinAIController: {enableRagdoll: true}}")->Get<TavrinAIController>();
  const Ref<Rigidbody> hips = FindObject("Hips")->Get<Rigidbody>();
  // Adds up four conditions as 0 or 1: the hips move freely, their collider is on, the animator is
  // off and the runner's own collider is off. 4 means wholly limp and 0 wholly stiff, so a
  // half-done switch shows as a number in between.
  const auto limpParts = [&] {
    return !hips->IsKinematic() + hips->Get<Collider>()->Enabled() + !runner->Get<Animator>()->Enabled() +
           !runner->Get<Collider>()->Enabled();
  };
  Step();
  EXPECT_EQ(limpParts(), 4);
  runner->DisableRagdoll();
  EXPECT_EQ(limpParts(), 0);
}

TEST_F(AgentModes, TurnsGoRoundThePlayersEvenWithNothingSelected) {
  Build(R"(
- {name: A, TacticsPlayer: {}}
- {name: B, TacticsPlayer: {}}
- {name: C, TacticsPlayer: {}}
- {TavrinAIManager: {}, TurnManager: {players: [/A, /B, /C]}})");
  Step(3);
  std::string round;
  for (int turn = 0; turn < 4; ++turn) {
    round += TurnManager::currentPlayer->Self().name;
    TurnManager::currentPlayer->EndTurn();
  }
  // The fourth turn wraps round to the first player. The end of the game is logged once, not once
  // for each turn.
  EXPECT_EQ(round, "ABCA");
  EXPECT_EQ(Logged("Game Over."), 1) << "they have no units";
}

TEST_F(AgentModes, TheLastStageLeadsBackToTheFirstSceneAndARestartToItsOwn) {
  const auto stage = [](int score) {
    return Build(fmt::format(
        "{{Text: {{}}, GameManager: {{stageText: ., subText: ., gameInfoPanel: ., stageNumber: 3, "
        "scenes: [Empty, Tile Tactics], sceneIndex: 1, score: {}}}}}",
        score));
  };
  // With a score of 4 nothing ends the stage, so the restart loads the scene at sceneIndex 1.
  stage(4)->Send("Restart");
  Play(1);
  EXPECT_EQ(Scenes::Current(), "Tile Tactics");
  stage(5);
  Play(2.9f);
  // The game is frozen while the result is shown. The change of scene still comes during the next
  // second, so its wait cannot depend on scaled time, and the scale must be back at 1 afterwards.
  EXPECT_EQ(Time::Scale(), 0);
  Play(1);
  EXPECT_EQ(Scenes::Current(), "Empty");
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(AgentModes, AClickSendsAnAgentRoundAWallToItsMarkAndAKeyAttacksThePointer) {
  Wall({0, -0.5f, 0}, {30, 1, 30});
  // The wall lies across the straight line to the mark at z = 7, so the agent has to find a way
  // round it.
  Wall({0, 1, 3}, {4, 2, 1});
  Build(R"(
- {TavrinAIManager: {}, NavMeshSurface: {size: [30, 10, 30]}}
- {tag: MainCamera, position: [0, 30, 0], rotation: [89, 0, 0], Camera: {}}
- {name: movePoint, layer: $layer.ignoreRaycast, position: [0, 0, 7], SphereCollider: {isTrigger: true, radius: 0.3}})");
  const auto hero = Figure(
      "isPlayerControlled: true, clickToMove: true, clickToAttack: true, keyAttack: Space, autoAttack: "
      "false, "
      "pathfindSource: Navmesh",
      "NavMeshAgent: {}");
  Step();
  PointAt({0, 0, 7});
  Hold(Key::MouseLeft, 0.5f);
  EXPECT_EQ(Playing(hero), "walk");
  Play(6);
  EXPECT_LT(Off(hero->Self(), {0, 0, 7}), 1);
  EXPECT_EQ(Playing(hero), "idle");

  // The pointer is put due right of the agent, at its own z, so turning towards it must end with a
  // facing along x.
  PointAt({9, 0, hero->Self().Position().z});
  Hold(Key::Space, 0.1f);
  EXPECT_EQ(Playing(hero), "attack");
  EXPECT_GT(hero->Self().Forward().x, 0.99f);
  // Called by hand, this ends the attack. The clip was still playing after the key had been
  // released.
  hero->FinishAttack();
  EXPECT_EQ(hero->fsm.GetCurrentState()->Name(), "IdleState");
}

TEST_F(AgentModes, AHeldAttackKeyLetsTheBlowLand) {
  Grid();
  Figure("isPlayerControlled: true, keyAttack: Space, enemyTags: [Player]");
  const auto victim = Victim({0, 0, 2});
  Hold(Key::Space, 1);
  // Exactly one blow lands in the second: holding the key neither restarts the pending blow before
  // it lands nor adds another.
  EXPECT_EQ(victim->currentHP, 80);
}

TEST_F(AgentModes, AnAgentThatNamesItsAnimationsWalksStrikesAgainAndAgainAndFalls) {
  Grid();
  const auto hunter = Figure("enemyTags: [Player]", "DefaultBehaviourTree: {}");
  Play(0.5f);
  EXPECT_EQ(Playing(hunter), "idle");
  const auto victim = Victim({0, 0, 6});
  Play(0.5f);
  EXPECT_EQ(Playing(hunter), "walk");
  Play(4);
  // At least two blows have landed, so the attack repeats while the enemy stays in reach.
  EXPECT_LE(victim->currentHP, 60);
  hunter->ReceiveDamage(100);
  Play(3);
  EXPECT_EQ(Playing(hunter), "dead");
  EXPECT_EQ(Logged("Character Dead"), 1);
}

TEST_F(AgentModes, TheHeadFollowsItsTargetWhileThereIsOne) {
  Grid();
  const auto watcher = Figure("enableHeadLook: true");
  const Ref<Object> head = FindObject("Head");
  watcher->headLookTarget = Build("{position: [5, 1.6, 5]}");
  Play(0.5f);
  // The target stands 45 degrees to the right at about head height, and the sine of 45 degrees is
  // roughly 0.7.
  EXPECT_NEAR(head->Forward().x, 0.7f, 0.15f);
  // The watcher still holds its reference, which becomes empty, and the head must then turn back
  // to the front.
  Destroy(watcher->headLookTarget);
  Play(0.5f);
  EXPECT_NEAR(head->Forward().x, 0, 0.3f);
}

TEST_F(AgentModes, ProjectilesSpinOrbitSeekAndExpire) {
  const Ref<Object> target = Build("{position: [6, 2, 0]}");
  const auto spinner = Shot("rotate: true, orbit: true, speed: 0", target);
  const auto orbiter = Shot("orbit: true, speed: 0", target);
  const auto seeker = Shot("followTarget: true, speed: 6, stoppingDistance: 1", target);
  // Never fired, so its expiry has to work without that. It must still exist after 85 frames and
  // be gone after 95.
  const auto brief = Shot("destroyAfterDelay: true, pointIncPerSec: 2", target, false);
  Step(85);
  EXPECT_TRUE(brief);
  Step(5);
  EXPECT_NEAR(spinner->Self().Right().y, 1, 0.01f);
  EXPECT_EQ(spinner->Self().Position(), Vec3(0)) << "only the first mode runs";
  // The orbit takes its height from the target, but its x and z are the plain cosine and sine of
  // the angle, a circle of radius 1 round the origin's axis.
  EXPECT_LT(Off(orbiter->Self(), {std::cos(2.67f), 2, std::sin(2.67f)}), 0.05f);
  // At speed 6 a frame covers 0.1. The seeker stops with the first step that brings it within 1,
  // so it rests between 0.9 and 1.
  EXPECT_NEAR(Off(seeker->Self(), target->Position()), 0.95f, 0.06f);
  Step(5);
  EXPECT_FALSE(brief);

  // The remaining shots lose their target here and must get through two more frames without it.
  Destroy(target);
  Step(2);
}

TEST_F(AgentModes, ProjectilesSteerRoundAPillar) {
  // The pillar reaches from x = -0.5 to 3.5, so the straight way along x = 0 runs through it, and
  // its height rules out passing above.
  const Ref<Collider> pillar =
      Build("{position: [1.5, 0, 8], CapsuleCollider: {radius: 2, height: 80}}")->Get<Collider>();
  const Ref<Object> target = Build("{position: [0, 0, 20]}");
  const auto byMode = Shot("obstacleAvoidance: true, speed: 4, oaDistance: 4", target);
  // This one is not fired. The loop calls its avoidance each frame, while the other shot is driven
  // by its own mode.
  const auto byScript = Shot("", target, false);
  for (int frame = 0; frame < 360; ++frame) {
    Step();
    byScript->ObstacleAvoidance(*target);
    for (const auto& shot : {byMode, byScript})
      ASSERT_NE(pillar->ClosestPoint(shot->Self().Position()), shot->Self().Position());
  }
  EXPECT_LT(Off(byMode->Self(), target->Position()), 1);
  EXPECT_GT(byScript->Self().Position().z, 12);
}

TEST_F(AgentModes, AFlatProjectileIsPushedOffAWallWithoutTurning) {
  Wall({3, 0, 0}, {1, 4, 1});
  const Ref<Object> target = Build("{position: [8, 0, 0], SphereCollider: {}}");
  const auto shot = Shot("obstacleAvoidance: true, is3D: false, speed: 1", target);
  Play(4);
  EXPECT_GT(Logged("OA 2D"), 0);
  // The near face of the wall is at x = 2.5. Unhindered, four seconds at speed 1 would have
  // brought the shot to 4.
  EXPECT_LT(shot->Self().Position().x, 2.5f);
  EXPECT_GT(shot->Self().Forward().x, 0.99f);
}

}  // namespace
}  // namespace Korvan::Drellmoor::AI
