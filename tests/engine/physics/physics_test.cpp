/*
 * Checks ray, sphere and box queries, contact callbacks and moving bodies in small scenes built
 * from text. The fixture lays a ground with its top at y 0, and tests add shapes, walkers and
 * Diary components that record what they are told. Simulated time passes in Step and Play, so a
 * query made straight after a move shows what is found without a step.
 */
#include "engine/physics/physics.h"

#include "engine/content/theme.h"
#include "engine/physics/module.h"
#include "engine/physics/rigidbody.h"
#include "support/world_test.h"

namespace Korvan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Prints the actual vector on failure. The tolerance is a distance of 1 cm, not a limit for each
// axis.
MATCHER_P(IsNear, expected, "") {
  *result_listener << "(" << arg.x << ", " << arg.y << ", " << arg.z << ")";
  return glm::distance(arg, expected) < 0.01f;
}

// Keeps callbacks in the order they arrive, named after the other collider's object. Stays repeat,
// so they are merely counted.
class Diary : public Component, public ContactListener {
 public:
  void OnTriggerEnter(Collider& other) override {
    lines.push_back("enter " + other.Self().name);
    // This switches the object off from inside the callback, while the step's contacts are still
    // being reported.
    if (vanishes) Self().SetActive(false);
  }
  void OnTriggerStay(Collider&) override { ++stays; }
  void OnTriggerExit(Collider& other) override { lines.push_back("exit " + other.Self().name); }
  void OnCollisionEnter(Collider& other) override { lines.push_back("touch " + other.Self().name); }

  std::vector<std::string> lines;
  int stays = 0;
  bool vanishes = false;
};

class PhysicsTest : public WorldTest {
 protected:
  PhysicsTest() {
    InstallOnce(InstallPhysics);
    Build("{name: Ground, position: [0, -0.5, 0], BoxCollider: {size: [400, 1, 400]}}");
  }

  // The collider sits on a child, so hits and diaries name "AnnBody", while filters and movement
  // use the parent that owns the body.
  static Ref<Object> Walker(const std::string& name) {
    return Build("{name: " + name + R"(, Rigidbody: {isKinematic: true}, children: [
      {name: )" + name +
                 "Body, layer: $layer.character, CapsuleCollider: {center: [0, 1, 0]}}]}");
  }
};

TEST_F(PhysicsTest, RaysAndSpheresFindEveryShapeWhereItsObjectPutsIt) {
  // The number is the z at which a shape is first met. Objects stand at z 10, doubled in size and
  // turned so that local x points to -z: the box is 4 m deep and starts at 10 - 2 = 8, and the
  // sphere has its centre at 8 and radius 2, so it starts at 6.
  const std::pair<const char*, float> shapes[] = {
      {"BoxCollider: {size: [2, 1, 1]}", 8},
      {"SphereCollider: {radius: 1, center: [1, 0, 0]}", 6},
      {"CapsuleCollider: {radius: 0.5}", 9},
      {"MeshCollider: {vertices: [[1, -1, -1], [1, -1, 1], [1, 2, 0], [0, 0, 0]]}", 8},
      {"MeshCollider: {vertices: [[1, -1, -1], [1, -1, 1], [1, 2, 0]], triangles: [0, 1, 2]}", 8},
  };
  for (const auto& [shape, distance] : shapes) {
    SCOPED_TRACE(shape);
    const auto object =
        Build(fmt::format("{{position: [0, 5, 10], rotation: [0, 90, 0], scale: 2, {}}}", shape));
    // The direction is 3 long on purpose: its length must neither scale nor limit the hit.
    const auto ray = Physics::Raycast({0, 5, 0}, kForward * 3.f);
    // The distance is how far the sphere's centre travels, so it ends one radius short: 7.5 for a
    // face at 8.
    const auto sphere = Physics::SphereCast({0, 5, 0}, 0.5f, kForward, 20);
    ASSERT_TRUE(ray && sphere);
    EXPECT_EQ(&ray->collider->Self(), object.Get());
    EXPECT_THAT(ray->point, IsNear(Vec3(0, 5, distance)));
    EXPECT_THAT(ray->normal, IsNear(-kForward));
    EXPECT_NEAR(sphere->distance, distance - 0.5f, 0.01f);
    EXPECT_THAT(ray->collider->ClosestPoint({0, 5, 0}), IsNear(ray->point));
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, kForward, distance - 0.1f));
    // The ground is 5 m below the centre and would be inside these radii, hence the filter.
    EXPECT_TRUE(Physics::CheckSphere({0, 5, 0}, distance + 0.05f, {.ignore = FindObject("Ground")}));
    EXPECT_FALSE(Physics::CheckSphere({0, 5, 0}, distance - 0.05f, {.ignore = FindObject("Ground")}));
    // The next shape takes the same place, so this one has to go at once.
    DestroyNow(object);
  }
  // Falling 0.05 per metre from 1.5, the ray lands after 30 m in x, at 180, still on a ground that
  // ends at 200.
  const auto far = Physics::Raycast({150, 1.5f, 150}, {1, -0.05f, 0});
  ASSERT_TRUE(far);
  EXPECT_THAT(far->point, IsNear(Vec3(180, 0, 150)));
  EXPECT_THAT(far->normal, IsNear(kUp));
  // A ray that starts inside a box does not hit that box, and one without a direction hits
  // nothing.
  EXPECT_FALSE(Physics::Raycast({0, -0.5f, 0}, kUp));
  EXPECT_FALSE(Physics::Raycast(kUp, Vec3(0)));
}

TEST_F(PhysicsTest, FiltersChooseByLayerTriggerAndOwner) {
  const auto walker = Walker("Ann");
  Build("{name: Zone, position: [0, 1, 3], SphereCollider: {isTrigger: true}}");
  Build("{name: Wall, position: [0, 1, 6], BoxCollider: {}}");
  // Returns names in the order RaycastAll gives them; the expectations need that to be nearest
  // first.
  const auto seen = [](const QueryFilter& filter) {
    std::vector<RaycastHit> hits;
    Physics::RaycastAll({0, 1, -5}, kForward, 50, hits, filter);
    std::vector<std::string> names;
    for (const RaycastHit& hit : hits) names.push_back(hit.collider->Self().name);
    return names;
  };
  EXPECT_THAT(seen({.triggers = true}), ElementsAre("AnnBody", "Zone", "Wall"));
  EXPECT_THAT(seen({.layers = Layers::kScenery}), ElementsAre("Wall"));
  // Ignoring the parent also leaves out the collider on its child.
  EXPECT_THAT(seen({.ignore = walker}), ElementsAre("Wall"));

  Step(3);
  walker->SetPosition({0, 0, 9});
  EXPECT_THAT(seen({}), ElementsAre("Wall", "AnnBody")) << "a body is found where it is, without a step";
  FindObject("Wall")->SetPosition({0, 1, 12});
  Step(2);
  EXPECT_THAT(seen({}), ElementsAre("AnnBody", "Wall"));

  std::vector<Ref<Collider>> found;
  // The last vector holds half sizes: z runs from 9.4 to 11.6 to reach walker and wall, and y from
  // 0.5 to 1.5 to stay off the ground.
  Physics::OverlapBox({0, 1, 10.5f}, {1, 0.5f, 1.1f}, found);
  EXPECT_EQ(found.size(), 2);
}

TEST_F(PhysicsTest, TriggersReportEnterStayAndExitToBothSides) {
  const auto walker = Walker("Ann");
  // The zone starts switched off, so that it appears around a walker who is already there. The
  // enter must come although nobody moves.
  const auto zone = Build("{name: Zone, active: false, SphereCollider: {radius: 2, isTrigger: true}}");
  const auto heard = zone->Add<Diary>(), felt = walker->Add<Diary>();
  Play(0.1f);
  zone->SetActive(true);
  Play(0.2f);
  EXPECT_THAT(heard->lines, ElementsAre("enter AnnBody")) << "standing still, and not the ground";
  EXPECT_GE(heard->stays, 8);

  walker->SetPosition({5, 0, 0});
  Play(0.1f);
  Build("{name: Aura, SphereCollider: {radius: 4, isTrigger: true}}")->SetParent(walker);
  // The aura is rebuilt once it hangs under the walker. The second "enter Zone" the walker feels
  // comes through it.
  walker->GetInChildren<SphereCollider>()->Rebuild();
  Play(0.1f);
  // The two sides differ here: the walker is told of the exit, but the zone that was switched off
  // gets no "exit Aura".
  zone->SetActive(false);
  Play(0.1f);
  EXPECT_THAT(heard->lines, ElementsAre("enter AnnBody", "exit AnnBody", "enter Aura"));
  // The aura reaches the ground as well, which is not what this test is about.
  std::erase(felt->lines, "enter Ground");
  EXPECT_THAT(felt->lines, ElementsAre("enter Zone", "exit Zone", "enter Zone", "exit Zone"));
}

TEST_F(PhysicsTest, ATriggerSwitchedOffInAStepReportsNoFurtherEnters) {
  Walker("Ann");
  const auto second = Walker("Bob")->Add<Diary>();
  // Ann, Bob and the pickup share one spot, so both enters fall due in the same step. Ann's comes
  // first and switches the pickup off, after which Bob must hear nothing.
  const auto pickup = Build("{name: Pickup, BoxCollider: {isTrigger: true}}")->Add<Diary>();
  pickup->vanishes = true;
  Play(0.1f);
  EXPECT_THAT(pickup->lines, ElementsAre("enter AnnBody"));
  EXPECT_THAT(second->lines, IsEmpty());
}

TEST_F(PhysicsTest, ABodyFallsSmoothlyLandsAndCanBePlacedAndThrown) {
  const auto ball = Build("{name: Ball, position: [0, 3, 0], Rigidbody: {}, SphereCollider: {radius: 0.1}}");
  const auto diary = ball->Add<Diary>();
  Step(4);
  float height = ball->Position().y;
  for (int frame = 0; frame < 20; ++frame) {
    Step();
    // std::exchange hands back the previous height while storing the new one, so the ball must
    // sink in every frame, not just overall.
    EXPECT_LT(ball->Position().y, std::exchange(height, ball->Position().y))
        << "also in frames without a step";
  }
  Play(2);
  // The ball rests with its centre one radius, 0.1, above the ground.
  EXPECT_THAT(ball->Position(), IsNear(Vec3(0, 0.1f, 0)));
  EXPECT_THAT(diary->lines, testing::Contains("touch Ground"));

  // The pane is 5 cm thick. A fast ball must be stopped by it rather than pass from one side to
  // the other between two steps.
  Build("{name: Pane, position: [5, 5, 10], BoxCollider: {size: [4, 10, 0.05]}}");
  ball->SetPosition({5, 2, 0});
  ball->Get<Rigidbody>()->AddImpulse({0, 0, 60});
  Play(1);
  EXPECT_NEAR(ball->Position().x, 5, 0.01f);
  EXPECT_THAT(ball->Position().z, testing::AllOf(testing::Gt(5), testing::Lt(10)));

  // Takes the collider from a live body and runs on; there is no further expectation than getting
  // through.
  ball->Get<SphereCollider>()->SetEnabled(false);
  Play(0.1f);
}

TEST_F(PhysicsTest, StaticTrianglesFaceOutAndLeaveOutBodiesAndTriggers) {
  // The ground is static too and would add its own triangles to the count.
  DestroyNow(FindObject("Ground"));
  Walker("Ann");
  Build("{BoxCollider: {isTrigger: true}}");
  Build("{position: [0, 9, 0], rotation: [0, 30, 0], BoxCollider: {size: [1, 2, 3]}}");
  const std::vector<Vec3> corners = Physics::StaticTriangles();
  // One box gives 6 faces of 2 triangles with 3 corners, 36 in all, so the walker and the trigger
  // added none.
  ASSERT_EQ(corners.size(), 36);
  float area = 0;
  for (std::size_t i = 0; i < corners.size(); i += 3) {
    // The winding decides where the cross product points, and its length is twice the triangle's
    // area.
    const Vec3 normal = glm::cross(corners[i + 1] - corners[i], corners[i + 2] - corners[i]);
    EXPECT_GT(glm::dot(normal, corners[i] - Vec3(0, 9, 0)), 0);
    area += glm::length(normal) / 2;
  }
  // A 1 by 2 by 3 box has a surface of 2 * (2 + 6 + 3) = 22.
  EXPECT_NEAR(area, 22, 0.01f);
}

TEST_F(PhysicsTest, CodeAndContentAgreeOnTheLayers) {
  using namespace Layers;
  // Content picks layers by name, as Walker does with $layer.character, and code by constant. If
  // the numbers drifted apart, filters would miss their objects.
  const std::pair<const char*, int> layers[] = {{"ignoreRaycast", kIgnoreRaycast},
                                                {"ground", kGround},
                                                {"barrier", kBarrier},
                                                {"character", kCharacter},
                                                {"enemy", kEnemy},
                                                {"hitbox", kHitbox},
                                                {"corpse", kCorpse}};
  for (const auto& [name, layer] : layers)
    EXPECT_EQ(Theme::Get<int>(std::string("layer.") + name), layer) << name;
}

}  // namespace
}  // namespace Korvan
