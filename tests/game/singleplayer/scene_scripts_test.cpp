/*
 * Tries several small scene scripts, each in a little world of its own: two object pools, a camera
 * that follows, and a companion that walks after its leader. The tests build the objects from
 * text, play some time and compare positions, parents or destinations. The pools need a few frames
 * before the first request, and the walker needs a navigation surface under it.
 */
#include "game/singleplayer/scene_scripts.h"

#include "app/modules.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "game/shell/widgets/object_pooler.h"
#include "game/singleplayer/friendly_ai.h"
#include "support/world_test.h"

namespace Korvan {
namespace {

class SceneScripts : public WorldTest {
 protected:
  SceneScripts() { InstallModules(); }
};

TEST_F(SceneScripts, APoolHandsOutInRotation) {
  Build(
      "{ObjectPooler: {pools: [{tag: crates, prefab: props/crate, size: 2}, {tag: none, prefab: "
      "props/crate}]}}");
  Step();
  const auto spawn = [](const char* tag) { return ObjectPooler::instance->SpawnFromPool(tag, kUp, {}); };
  // With a size of 2 the third request gets the first crate again, although it is still in use. A
  // pool without a size and an unknown tag both give nothing, but the unknown tag is also logged.
  const Ref<Object> first = spawn("crates");
  EXPECT_TRUE(first->IsActive() && first->Position() == kUp);
  EXPECT_NE(spawn("crates"), first);
  EXPECT_EQ(spawn("crates"), first);
  EXPECT_FALSE(spawn("none"));
  EXPECT_FALSE(spawn("barrels"));
  EXPECT_EQ(Logged("Pool with tag barrels doesn't exist"), 1);
}

TEST_F(SceneScripts, ARowGoesBackToItsPoolWhenSwitchedOff) {
  const Ref<Object> pools =
      Build("{DvObjectPooler: {pools: [{name: Rows, templateObject: Agents/row, size: 1}]}}");
  const Ref<Object> list = Build("{name: List}");
  Step(3);
  const Ref<Object> row = DvObjectPooler::Instance()->Instantiate("Rows", list);
  Step(5);
  EXPECT_EQ(row->Parent(), list);
  // The list is switched off and not the row, so the row must also notice when a parent takes it
  // out of sight.
  list->SetActive(false);
  Step(5);
  EXPECT_EQ(row->Parent(), pools);
}

TEST_F(SceneScripts, TheCameraSwingsBehindItsTargetTheShorterWay) {
  const Ref<Object> camera = Build(R"(
- {CameraFollow: {target: /Target}}
- {name: Target, position: [0, 1, 0], rotation: [0, 270, 0]})");
  Play(0.1f);
  // A target turned to 270 faces -x, so the camera belongs on the +x side, 10 behind and 5 above
  // it. The shorter way is a quarter turn through positive x; the longer way would start with
  // negative x.
  EXPECT_GT(camera->Position().x, 0);
  Play(5);
  EXPECT_LT(glm::distance(camera->Position(), Vec3(10, 6, 0)), 0.01f);
}

TEST_F(SceneScripts, AFollowerReAimsEverySecondUntilClosed) {
  const Ref<Object> leader = Build(R"(
- {position: [0, 0, 5]}
- {BoxCollider: {size: [30, 1, 30], center: [0, -0.5, 0]}}
- {NavMeshSurface: {size: [30, 10, 30]}})");
  const auto follower = Build("{NavMeshAgent: {}, FriendlyAI: {}}")->Get<FriendlyAI>();
  follower->player = leader;
  follower->UpdateDestination();
  Play(0.5f);
  leader->SetPosition({5, 0, 5});
  Play(0.3f);
  // At 0.8 s the first aim still holds. The next comes at 1 s, so by 1.1 s it has taken in (5, 0,
  // 5), and closing then keeps it from seeing the leader move to -9.
  EXPECT_EQ(follower->agent->Destination(), Vec3(0, 0, 5));
  Play(0.3f);
  follower->CloseAI();
  leader->SetPosition({-9, 0, 0});
  Play(4);
  EXPECT_LT(glm::distance(follower->Self().Position(), Vec3(5, 0, 5)), 0.5f);

  // A leader who is gone leaves it going where he was last seen, without a fault.
  follower->UpdateDestination();
  DestroyNow(leader);
  // Long enough for two more re-aims with the leader gone.
  Play(2.5f);
  EXPECT_EQ(follower->agent->Destination(), Vec3(-9, 0, 0));
}

}  // namespace
}  // namespace Korvan
