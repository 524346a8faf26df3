/*
 * Checks the town's map against its physics and its navigation surface, so that things placed by
 * the data tables can be reached. One helper examines a point: the height of the ground, the free
 * space around it and the path from the square. The tests feed it sites, spawn points, goals and
 * tutorial lanes, each with the clearance its use needs. The outer wall is probed separately, from
 * inside and all the way round.
 */
#include <gtest/gtest.h>

#include "app/modules.h"
#include "engine/content/expand.h"
#include "engine/content/index.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/physics.h"
#include "support/world_test.h"

namespace Korvan {
namespace {

class VuzadTown : public WorldTest {
 protected:
  VuzadTown() {
    InstallModules();
    surface = Build("use: vuzad/town")->Get<NavMeshSurface>();
    Step(2);
  }

  static Json::List Table(const std::string& name) {
    return Expand(*Index::FindYaml("vuzad/sites/" + name)).AsList();
  }

  // On the ground, with nothing standing that near, and within a walk of the square.
  void ExpectOpen(Vec3 point, float radius) {
    SCOPED_TRACE(ToJson(point).Dump());
    // The ray starts one unit above the point and goes down. A failed assertion leaves only this
    // helper, so the caller goes on with its next point.
    const auto ground = Physics::Raycast(point + kUp, -kUp);
    ASSERT_TRUE(ground);
    EXPECT_NEAR(ground->point.y, point.y, 0.01f);
    std::vector<Ref<Collider>> near;
    // The ground layer is taken out of the mask, because the sphere sits half a unit up and would
    // otherwise touch the floor itself.
    Physics::OverlapSphere(point + kUp / 2.f, radius, near,
                           {Layers::kSolid & ~LayerMask::Of(Layers::kGround)});
    for (const auto& collider : near) ADD_FAILURE() << collider->Path() << " is in the way";
    const auto way = surface->FindPath({0, 0, -11}, point);
    ASSERT_FALSE(way.empty());
    // A path may stop at the nearest place that can be reached, so its last corner has to lie
    // close to the point.
    EXPECT_LT(glm::distance(way.back(), point), 0.4f);
  }

  Ref<NavMeshSurface> surface;
};

TEST_F(VuzadTown, EverySiteIsOpenAndCanBeWalkedTo) {
  for (const auto& [name, point] : Index::Constants().At("site").AsMap())
    ExpectOpen(FromJson<Vec3>(point), 1.3f);
  for (const char* table : {"players", "zombies", "pickups", "quests"}) {
    for (const Json& row : Table(table)) ExpectOpen(FromJson<Vec3>(row["at"]), 0.8f);
  }
  for (const Json& row : Table("quests")) {
    // Only a goal given as a list is a point that can be checked.
    if (row["goal"].IsList()) ExpectOpen(FromJson<Vec3>(row["goal"]), 3);
  }
  for (const Json& row : Table("areas")) {
    const auto area = FromJson<Vec3>(row["at"]);
    ExpectOpen(area, row["place"] == Json("TownHall") ? 3 : 4);
    // Its zombies look 50 m ahead, and must not lose it on a detour.
    for (const Json& spawn : row["spawns"].AsList()) {
      // Looking at the corners is enough: along a straight leg the distance to the area is
      // greatest at one of its ends. The limit of 48 keeps 2 m in hand.
      for (const Vec3& corner : surface->FindPath(FromJson<Vec3>(spawn), area))
        EXPECT_LT(glm::distance(corner, area), 48) << row["place"].AsString();
    }
  }
  for (const Json& row : Table("tutorials")) {
    const Vec3 ahead = Euler({0, FromJson<float>(row["yaw"]), 0}) * kForward;
    // Takes 37 points a metre apart along the start's heading. With a radius of 1.5 the spheres
    // overlap, so nothing can stand between two of them.
    for (int metres = 0; metres <= 36; ++metres)
      ExpectOpen(FromJson<Vec3>(row["start"]) + ahead * static_cast<float>(metres), 1.5f);
  }
}

TEST_F(VuzadTown, ScrapLiesOnlyWhereItCanBePickedUp) {
  // Built inactive, since only the places of the spots are wanted and not a running quest.
  const Ref<Object> game = Build("{use: quests/quests, active: false}")->FindChild("ScrapGame");
  for (const std::string area : {"Scrapyard", "Depot"}) {
    for (const Ref<Object>& spot : game->FindChild(area + "/Spots")->Children())
      ExpectOpen(spot->Position(), 0.9f);
  }
}

TEST_F(VuzadTown, TheWallHasNoGapEvenForOneWhoClimbs) {
  for (int degrees = 0; degrees < 360; ++degrees) {
    const Vec3 outward = Euler({0, degrees, 0}) * kForward;
    // Dividing by the larger part turns the circle into a square that reaches 66 along each axis:
    // 0 degrees gives (0, 66), and 45 degrees gives (66, 66).
    const Vec3 atTheWall = outward * 66.f / std::max(std::abs(outward.x), std::abs(outward.z));
    // The wall must stop a ray 12 up within 5 units. Beyond it there must be no walkable surface
    // either.
    EXPECT_TRUE(Physics::Raycast(atTheWall + kUp * 12.f, outward, 5, {Layers::kSolid})) << degrees;
    EXPECT_FALSE(surface->Nearest(atTheWall + outward * 5.f, 1)) << degrees;
  }
}

}  // namespace
}  // namespace Korvan
