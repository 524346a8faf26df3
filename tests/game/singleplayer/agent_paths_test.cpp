/*
 * Follows a path from the grid to the agent that walks it. The first tests compute paths and turn
 * boundaries directly and compare exact points, the next checks that the manager answers requests
 * in a later update, and the rest let agents hunt or patrol among obstacles. Walls must be built
 * before the Step that follows, and searches come after it. Where an agent must not touch an
 * obstacle, its position is checked in every frame and not just at the end.
 */
#include "engine/navigation/nav_mesh_agent.h"
#include "game/singleplayer/agents_test.h"

namespace Korvan::Drellmoor::AI {
namespace {

using AgentPaths = AgentsTest;
using testing::ElementsAre;
using testing::IsEmpty;

// A line of sight of 360 lets the hunter notice a victim in any direction, so the tests need not
// turn it first.
constexpr const char* kHunter =
    "enemyTags: [Player], _lineOfSight: 360, _detectionRadius: 30, _turnSpeed: 8, pathfindSource: Tavrin, "
    "hasAttackAnimation: false, rotationSpeed: 180";

TEST_F(AgentPaths, WaypointsComeAheadOfTurnsAndOfTheEnd) {
  const Ref<TavrinGrid> grid = Grid("obstacleProximityPenalty: 0");
  Wall({0, 0, 5}, {30, 2, 0.5f});
  Step();
  PathFinding finder(grid);
  EXPECT_THAT(finder.FindASTARPath({0, 0, 0}, {5, 0, 0}), ElementsAre(Vec3(4, 0, 0)));
  const auto bent = finder.FindASTARPath({0, 0, 0}, {7, 0, 3});
  // The way goes diagonally to (3, 0, 3) and then straight to (7, 0, 3). Each waypoint lies one
  // node before the turn or the end, hence (2, 0, 2) and (6, 0, 3).
  EXPECT_THAT(bent, ElementsAre(Vec3(2, 0, 2), Vec3(6, 0, 3)));

  // The same node, its neighbour, one in the wall and one behind it.
  for (const float z : {0.f, 1.f, 5.f, 8.f})
    EXPECT_THAT(finder.FindASTARPath({0, 0, 0}, {0, 0, z}), IsEmpty());
  EXPECT_EQ(finder.FindASTARPath({0, 0, 0}, {7, 0, 3}), bent) << "earlier searches leave nothing that counts";
  // A point outside the grid gives the nearest edge node, and its height is ignored.
  EXPECT_EQ(grid->NodeFromWorldPoint({99, 7, -99}).worldPosition, Vec3(10, 0, -10));

  const Node* const row[] = {&grid->At(10, 10), &grid->At(11, 10), &grid->At(12, 10)};
  EXPECT_THAT(PathFinding::ConvertPath(row), ElementsAre(Vec3(1, 0, 0), Vec3(2, 0, 0)));
}

TEST_F(AgentPaths, PenaltiesAreBlurredAndBendTheWay) {
  const Ref<TavrinGrid> grid =
      Grid("obstacleProximityPenalty: 98, walkableRegions: [{terrainMask: [8], terrainPenalty: 200}]");
  Wall({7, 0, 7}, Vec3(0.5f));
  Wall({-4, -1, -4}, {2.9f, 1, 2.9f})->layer = Layers::kGround;
  Step();
  EXPECT_FALSE(grid->NodeFromWorldPoint({7, 0, 7}).walkable);
  // The blur averages over 7 by 7 nodes. The blocked node's 98 spread over 49 gives 2 at three
  // nodes' distance, and 0 at four, as the next check shows.
  EXPECT_EQ(grid->NodeFromWorldPoint({4, 0, 10}).movementPenalty, 2);
  EXPECT_EQ(grid->NodeFromWorldPoint({3, 0, 7}).movementPenalty, 0);
  // The mud covers 3 by 3 nodes of 200 each: 1800 / 49 is 36.7, rounded to 37.
  EXPECT_EQ(grid->NodeFromWorldPoint({-4, 0, -4}).movementPenalty, 37);
  EXPECT_GT(PathFinding(grid).FindASTARPath({-10, 0, -4}, {3, 0, -4}).size(), 1u) << "round the mud";
}

TEST_F(AgentPaths, TinyAndEmptyGridsAreHarmless) {
  for (const int size : {0, 2, 6}) {
    // Both ends of the search lie outside even the largest of these grids and are moved to its
    // edges.
    const auto grid = Build(fmt::format("{{TavrinGrid: {{gridWorldSize: {}}}}}", size))->Get<TavrinGrid>();
    Step();
    EXPECT_EQ(PathFinding(grid).FindASTARPath({-9, 0, 0}, {9, 0, 0}).size(), size == 6 ? 1u : 0u);
  }
}

TEST_F(AgentPaths, BoundariesLieAheadOfTheirPoints) {
  const Path path({{0, 0, 10}, {20, 0, 9}, {30, 0, 9}}, {0, 0, 0}, 1, 12);
  // The first boundary lies the turning distance of 1 before its point, at z = 9. The last lies at
  // its point itself, x = 30. The two coordinates of a tested position are x and z.
  EXPECT_FALSE(path.turnBoundaries[0].HasCrossedLine({3, 8.9f}));
  EXPECT_TRUE(path.turnBoundaries[0].HasCrossedLine({3, 9.1f}));
  EXPECT_FALSE(path.turnBoundaries[2].HasCrossedLine({29.9f, 5}));
  EXPECT_TRUE(path.turnBoundaries[2].HasCrossedLine({30.1f, 5}));
  EXPECT_NEAR(path.turnBoundaries[2].DistanceFromPoint({27, 2}), 3, 1e-3);
  // Counted back from the end, the last stretch is 10, less than the stopping distance of 12. The
  // one before brings it to about 30, so slowing begins at index 1.
  EXPECT_EQ(path.slowDownIndex, 1);
}

TEST_F(AgentPaths, TheManagerAnswersInItsNextUpdateAndOnlyTheLiving) {
  Grid();
  const auto first = Agent({0, 0, 0}), second = Agent({3, 0, 0});
  Step(2);
  EXPECT_EQ(first->_agentID, 1);
  EXPECT_EQ(second->_agentID, 2);

  int answers = 0;
  for (const auto& agent : {first, second}) {
    TavrinAIManager::getInstance().RequestASTARPath(
        {{0, 0, 0}, {5, 0, 5}, agent, [&](auto, bool) { ++answers; }});
  }
  // No callback may run inside the request itself. The second agent is destroyed while its request
  // waits, so one answer comes instead of two.
  EXPECT_EQ(answers, 0);
  DestroyNow(second->Self());
  Step();
  EXPECT_EQ(answers, 1);
}

TEST_F(AgentPaths, AHunterGoesRoundAWallAndStrikes) {
  Grid("obstacleProximityPenalty: 100");
  const Ref<Collider> wall = Wall({0, 0, 0}, {9, 2, 1})->Get<Collider>();
  const auto hunter = Agent({0, 0, -6}, kHunter), victim = Victim({0, 0, 6});
  for (int frame = 0; frame < 900 && victim->currentHP == 100; ++frame) {
    Step();
    // A closest point equal to the position would mean that the hunter is inside the wall.
    ASSERT_NE(wall->ClosestPoint(hunter->Self().Position()), hunter->Self().Position());
  }
  EXPECT_EQ(victim->currentHP, 80);
}

TEST_F(AgentPaths, AHunterStopsWhenItDiesOrItsTargetGoes) {
  Grid();
  for (const bool dies : {true, false}) {
    const auto hunter = Agent({0, 0, -9}, kHunter), victim = Victim({-9, 0, 9});
    Play(1);
    ASSERT_GT(hunter->Self().Position().z, -8);
    // Destroy takes effect later, so the victim can still be moved in the line after it.
    dies ? hunter->ReceiveDamage(100) : Destroy(victim->Self());
    // A last request is still made for a target that has moved.
    victim->Self().SetPosition({9, 0, 9});
    Play(0.5f);
    // The half second before this lets an answer still under way arrive. From here on the hunter
    // must not move at all.
    const Vec3 rest = hunter->Self().Position();
    Play(1);
    EXPECT_EQ(hunter->Self().Position(), rest);
    // A victim left over from the first round would give the second hunter another target.
    if (victim) Destroy(victim->Self());
  }
}

TEST_F(AgentPaths, AHunterCanUseTheNavigationMeshInstead) {
  Wall({0, -0.5f, 0}, {30, 1, 30});
  Wall({0, 1, 0}, {9, 2, 1});
  Build("{TavrinAIManager: {}, NavMeshSurface: {size: [30, 10, 30]}}");
  const auto hunter = Agent({0, 0, -6}, kHunter), victim = Victim({0, 0, 6});
  hunter->pathfindSource = PathfindSource::Navmesh;
  // The agent component has to stop close enough for a blow to reach the victim.
  hunter->Self().Add<NavMeshAgent>()->stoppingDistance = 1.5f;
  Play(8);
  EXPECT_LT(victim->currentHP, 100);
}

TEST_F(AgentPaths, SteeringBendsRoundAnObstacle) {
  Grid();
  // The pillar reaches to x = -0.5 and so blocks the straight line along x = 0.
  const Ref<Collider> pillar =
      Build("{position: [1.5, 0, 0], CapsuleCollider: {radius: 2, height: 8}}")->Get<Collider>();
  const auto runner =
      Agent({0, 0, -6}, "enemyTags: [Player], _lineOfSight: 360, _detectionRadius: 30, moveType: DYNAMIC");
  const auto victim = Victim({0, 0, 7});
  for (int frame = 0; frame < 600; ++frame) {
    Step();
    ASSERT_NE(pillar->ClosestPoint(runner->Self().Position()), runner->Self().Position());
  }
  EXPECT_LE(Apart(runner, victim), 3);
}

TEST_F(AgentPaths, PatrolsGoRoundTheirPointsOrAlongTheirWaypoints) {
  Grid();
  Build(R"(
- {name: A, tag: Patrol Point, position: [0, 0, 4], SphereCollider: {isTrigger: true}, Waypoint: {nextWaypoint: /B}}
- {name: B, tag: Patrol Point, position: [4, 0, 4], SphereCollider: {isTrigger: true}, Waypoint: {nextWaypoint: /C}}
- {name: C, tag: Patrol Point, position: [4, 0, 0], SphereCollider: {isTrigger: true}, Waypoint: {nextWaypoint: /A}})");
  for (const PatrolType type : {PatrolType::PatrolPoints, PatrolType::Waypoints}) {
    const auto guard = Agent({0, 0, -1}, "_isPatrolling: true, rotationSpeed: 360");
    guard->_patrolType = type;
    guard->_patrolPoints = {FindObject("A"), FindObject("B"), FindObject("C")};
    guard->_waypoint = FindObject("A")->Get<Waypoint>();
    std::string round;
    for (int frame = 0; frame < 900 && round.size() < 5; ++frame) {
      Step();
      // A name is added only when the target changes, so frames spent on the way to one point
      // count once. Five letters cover a full lap and the start of the next.
      if (!round.ends_with(guard->moveTarget->name)) round += guard->moveTarget->name;
    }
    EXPECT_EQ(round, "ABCAB");
  }
}

}  // namespace
}  // namespace Korvan::Drellmoor::AI
