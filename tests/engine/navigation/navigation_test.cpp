/*
 * Sends agents across a navigation mesh baked from box colliders and measures where they stand
 * after simulated time. The fixture builds the map and keeps its surface; tests place agents on
 * it, set a destination and then advance the world with Step or Play before checking positions.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/navigation/module.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/module.h"
#include "engine/physics/physics.h"
#include "support/world_test.h"

namespace Korvan {
namespace {

// A floor with a house in the middle and a kerb in the north.
class Navigation : public WorldTest {
 protected:
  // The floor's top lies at y 0. The house covers x -6 to 6 and z -3 to 3, and the kerb starts at
  // z 8 with its top at 0.15, the height the first test expects under the agent.
  Navigation() {
    InstallOnce(InstallPhysics);
    InstallOnce(InstallNavigation);
    surface = Build(R"(
      name: Map
      NavMeshSurface: {size: [40, 10, 40]}
      children:
        - {name: Floor, BoxCollider: {size: [40, 1, 40], center: [0, -0.5, 0]}}
        - {name: House, BoxCollider: {size: [12, 3, 6], center: [0, 1.5, 0]}}
        - {name: Kerb, BoxCollider: {size: [40, 0.3, 10], center: [0, 0, 13]}}
    )")
                  ->Get<NavMeshSurface>();
  }

  static Ref<NavMeshAgent> AgentAt(Vec3 position) {
    const Ref<Object> object = Object::Create("Walker");
    object->SetPosition(position);
    return object->Add<NavMeshAgent>();
  }
  static float Gap(const Ref<NavMeshAgent>& agent, Vec3 point) {
    return glm::distance(agent->Self().Position(), point);
  }

  Ref<NavMeshSurface> surface;
};

TEST_F(Navigation, AnAgentGoesAroundAHouseAndUpAKerbAtItsSpeed) {
  const Vec3 goal{0, 0.15f, 12};
  const auto agent = AgentAt({0, 0, -8});
  agent->SetDestination(goal);
  // The frame limit turns an agent that never arrives into a failed distance check instead of an
  // endless loop.
  for (int frame = 0; frame < 600 && !agent->HasArrived(); ++frame) {
    const Vec3 before = agent->Self().Position();
    Step();
    const Vec3 now = agent->Self().Position();
    // The house reaches 6 by 3 m from the origin, so this also demands 0.2 m of clearance for the
    // agent's centre.
    ASSERT_FALSE(std::abs(now.x) < 6.2f && std::abs(now.z) < 3.2f) << "in the house at frame " << frame;
    // Height is left out, so that stepping up the kerb does not count as speeding.
    ASSERT_LE(std::hypot(now.x - before.x, now.z - before.z), agent->speed * kFrame * 1.05f);
  }
  Play(1);
  EXPECT_LT(Gap(agent, goal), 0.3f);
  EXPECT_NEAR(agent->Self().Position().y, goal.y, 0.02f);
  EXPECT_GT(agent->Self().Forward().z, 0.5f);
}

TEST_F(Navigation, RoofsAndInsidesAreNoPartOfTheMeshAndLaterWallsCountAfterARebake) {
  EXPECT_FALSE(surface->Nearest({0, 0, 0}));
  EXPECT_FALSE(surface->Nearest({0, 3, 0}));
  const Vec3 west{-10, 0, -10}, east{10, 0, -10};
  // Two points are just start and end, a straight line past the house.
  EXPECT_EQ(surface->FindPath(west, east).size(), 2u);

  const auto agent = AgentAt(west);
  agent->SetDestination(east);
  Step();
  // The wall crosses the line at z -10 after the agent has set out. The agent gets no second
  // SetDestination, so it must find its way over the rebaked mesh by itself.
  Build("{name: Wall, BoxCollider: {size: [1, 3, 8], center: [0, 1.5, -10]}}");
  surface->Rebake();
  EXPECT_GT(surface->FindPath(west, east).size(), 2u);
  Play(10);
  EXPECT_LT(Gap(agent, east), 0.3f);
}

TEST_F(Navigation, StoppingKeepsTheDestinationAndDisablingForgetsIt) {
  const Vec3 goal{15, 0, -10};
  const auto agent = AgentAt({-15, 0, -10});
  agent->SetDestination(goal);
  Play(1);
  agent->isStopped = true;
  Play(0.5f);
  const Vec3 halted = agent->Self().Position();
  Play(1);
  EXPECT_LT(Gap(agent, halted), 0.01f);

  agent->isStopped = false;
  agent->Self().SetPosition({10, 0, -10});
  Play(3);
  EXPECT_LT(Gap(agent, goal), 0.3f) << "a move by hand teleports";

  // Had the destination survived being disabled, the agent would walk off towards it in the next
  // second.
  agent->SetDestination(halted);
  agent->SetEnabled(false);
  agent->SetEnabled(true);
  Play(1);
  EXPECT_LT(Gap(agent, goal), 0.3f);

  agent->Warp({0, -50, 0});
  Step();
  EXPECT_FALSE(agent->IsOnMesh());
  EXPECT_EQ(agent->Self().Position().y, -50);
}

TEST_F(Navigation, AgentsFromOneSpotComeApartAndRingTheirGoalWithoutTramplingIt) {
  const Vec3 goal{10, 0, -10};
  std::vector<Ref<NavMeshAgent>> agents;
  for (int i = 0; i < 12; ++i) {
    agents.push_back(AgentAt({-10, 0, -10}));
    // Others may push an agent inwards or keep it outside, hence the wide range of 0.6 to 4 m
    // around this distance.
    agents.back()->stoppingDistance = 1.2f;
    agents.back()->SetDestination(goal);
  }
  Play(15);
  for (const auto& agent : agents) {
    EXPECT_GT(Gap(agent, goal), 0.6f);
    EXPECT_LT(Gap(agent, goal), 4);
    for (const auto& other : agents)
      EXPECT_TRUE(other == agent || Gap(agent, other->Self().Position()) > 0.5f);
  }
}

TEST_F(Navigation, AgentsOutliveTheirSurface) {
  const auto agent = AgentAt({0, 0, -10});
  agent->SetDestination({10, 0, -10});
  Step(10);
  Destroy(surface->Self());
  Step(2);
  EXPECT_FALSE(agent->IsOnMesh());
}

}  // namespace
}  // namespace Korvan
