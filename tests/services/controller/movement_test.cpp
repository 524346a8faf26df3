#include "engine/core/random.h"
#include "engine/core/world.h"
#include "services/controller/health/health_events.h"
#include "services/controller/movement/abilities.h"
#include "services/controller/movement/respawner.h"
#include "services/controller/yard_test.h"

namespace Korvan {
namespace {

using Movement = YardTest;

TEST_F(Movement, TheStatsGiveTheSpeeds) {
  locomotion->motorAcceleration = {0.229f, 0, 0.229f};
  player->Get<SpeedChangeAbility>()->multiplier = 0.982f;
  StandAt({-30, 0, 0});
  Press(Key::W);
  Press(Key::D);
  Play(0.2f);
  EXPECT_GT(glm::length(locomotion->Velocity()), 2.1f) << "up to speed in a fifth of a second";
  Play(0.5f);
  EXPECT_NEAR(glm::length(locomotion->Velocity()), 2.29f, 0.01f) << "and no faster diagonally";
  Hold(Key::Shift, 0.7f);
  EXPECT_GT(glm::length(locomotion->Velocity()), 4.5f);
  locomotion->motorAcceleration *= 0.25f;
  Play(0.7f);
  EXPECT_NEAR(glm::length(locomotion->Velocity()), 0.57f, 0.01f);
  Input::Inject(Input::ReleaseAll{});
  Play(0.3f);
  EXPECT_FALSE(locomotion->IsMoving());
}

TEST_F(Movement, IsTheSameAndSmoothAtAnyFrameRate) {
  std::vector<Vec2> reaches;
  for (const int rate : {20, 60, 144}) {
    StandAt({-30, 0, 0});
    Press(Key::W);
    float apex = 0;
    for (int frame = 0; frame < 2 * rate; ++frame) {
      if (frame == rate) Press(Key::Space);
      const float before = Position().z;
      World::Step(1.f / static_cast<float>(rate));
      if (frame > rate / 2) EXPECT_NEAR((Position().z - before) * static_cast<float>(rate), 2.3f, 0.02f);
      apex = std::max(apex, Position().y);
    }
    EXPECT_NEAR(Position().y, 0, 0.01f);
    reaches.emplace_back(Position().z, apex);
    Input::Inject(Input::ReleaseAll{});
  }
  EXPECT_NEAR(reaches[0].y, 0.76f, 0.02f);
  for (const Vec2& reach : reaches) EXPECT_LT(glm::distance(reach, reaches[0]), 0.02f);
}

TEST_F(Movement, RunsUpTheStepsAndDownTheRampWithoutLeavingTheGround) {
  for (const float yaw : {0.f, 180.f}) {
    StandAt({-10, 0, yaw == 0 ? 4 : 18}, yaw);
    Press(Key::W);
    Press(Key::Shift);
    float top = 0;
    for (int frame = 0; frame < 160; ++frame) {
      const float before = Position().y;
      Step();
      ASSERT_TRUE(locomotion->IsGrounded()) << Position().z;
      ASSERT_LT(std::abs(Position().y - before), 0.13f);
      top = std::max(top, Position().y);
    }
    EXPECT_NEAR(top, 1.2f, 0.03f);
    EXPECT_GT(std::abs(Position().z - 11), 6.5f) << "nothing held it up";
    EXPECT_NEAR(Position().y, 0, 0.01f);
  }
}

TEST_F(Movement, WallsCliffsAndPeopleStopIt) {
  Press(Key::W);
  Press(Key::Shift);
  StandAt({-1, 0, -5}, 160);
  Play(2);
  EXPECT_NEAR(Position().z, -7 + 0.225f + Motor::kRadius, 0.02f);
  EXPECT_GT(Position().x, 1.5f) << "it slides along, past the joints";

  StandAt({12, 0, 0});
  for (int i = 0; i < 6; ++i) Hold(Key::Space, 0.5f);
  Play(1);
  EXPECT_LT(Position().y, 0.4f) << "jumping does not climb a cliff";
  EXPECT_TRUE(locomotion->IsGrounded());

  StandAt({-3, 0, 9});
  Play(1.5f);
  EXPECT_NEAR(Position().z, 11.3f, 0.05f);
  FindObject("Target 1")->Get<Health>()->Damage(1000);
  Play(0.5f);
  EXPECT_GT(Position().z, 12.5f) << "the dead stop nobody";
}

TEST_F(Movement, ACrowdCannotPressItThroughAWall) {
  StandAt({2, 0, -6.3f});
  const Ref<Health> zombie = TargetAt({2, 0, -5});
  for (int frame = 0; frame < 60; ++frame) {
    zombie->Self().SetPosition(MoveTowards(zombie->Self().Position(), Position(), 0.2f));
    Step();
    ASSERT_GT(Position().z, -6.45f);
  }
}

TEST_F(Movement, CrouchingPassesUnderABeamAndStaysDownThere) {
  StandAt({-10, 0, -6});
  Hold(Key::W, 1.5f);
  EXPECT_LT(Position().z, -4.2f);
  Hold(Key::C);
  Hold(Key::W, 0.9f);
  EXPECT_GT(Position().z, -3.5f);
  Hold(Key::C);
  EXPECT_LT(locomotion->Height(), 1.4f);
  Hold(Key::W, 1.5f);
  Hold(Key::C);
  EXPECT_FLOAT_EQ(locomotion->Height(), 1.8f);
}

TEST_F(Movement, TheCameraNeverEntersAWall) {
  const Ref<Object> camera = FindObject("Main Camera");
  for (const Vec3& place :
       {Vec3(2, 0, -6.3f), Vec3(-8, 0, 9), Vec3(-10.9f, 0, -4.5f), Vec3(12, 0, 3), Vec3(9, 0, 18)}) {
    StandAt(place);
    for (int frame = 0; frame < 400; ++frame) {
      locomotion->Turn({Random::Range(-15.f, 25.f), Random::Range(-20.f, 20.f)});
      locomotion->Move({Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f)});
      if (frame % 70 == 0) player->Get<HeightChangeAbility>()->Toggle();
      Step();
      ASSERT_FALSE(Physics::CheckSphere(camera->Position(), 0.19f, {Layers::kScenery}))
          << place.x << ' ' << frame;
      ASSERT_FALSE(Physics::Linecast(locomotion->Chest(), locomotion->AimOrigin(), {Layers::kScenery}));
      ASSERT_LT(glm::length(glm::cross(locomotion->AimOrigin() - camera->Position(), camera->Forward())),
                0.001f);
    }
  }
  camera->Get<CameraController>()->SetEnabled(false);
  camera->SetPosition({0, 30, 0});
  Step();
  EXPECT_EQ(camera->Position(), Vec3(0, 30, 0));
}

TEST_F(Movement, DyingBlocksEverythingUntilARespawn) {
  Arm<UsableItem>("Rifle", {{"Bullets", 30}});
  const auto die = locomotion->GetAbility<DieAbility>();
  Hold(Key::C);
  health->Damage(500);
  ASSERT_TRUE(die->TryStart(true));
  EXPECT_FALSE(die->TryStart(true, true));
  EXPECT_FALSE(die->TryStop());
  EXPECT_FALSE(player->Get<HeightChangeAbility>()->IsActive());
  EXPECT_FALSE(player->Get<JumpAbility>()->TryStart());
  EXPECT_FALSE(inventory->ActiveItem()->Model()->IsActive());
  Press(Key::MouseLeft);
  Hold(Key::W, 0.5f);
  EXPECT_FALSE(locomotion->IsMoving());
  EXPECT_EQ(inventory->ActiveItem()->Usable()->LoadedRounds(), 30);

  Build("{position: [-30, 0, 0], SpawnPoint: {group: 2}}");
  Build("{position: [-40, 0, 0], SpawnPoint: {group: 2}}");
  TargetAt({-30, 0, 0});
  int respawns = 0;
  Events::OnRespawn.Of(player).Add(player, [&] { ++respawns; });
  player->Get<Respawner>()->group = 2;
  for (int i = 0; i < 5; ++i) {
    player->Get<Respawner>()->Respawn();
    EXPECT_EQ(Position(), Vec3(-40, 0, 0)) << "the free point of its group";
  }
  EXPECT_EQ(respawns, 5);
  EXPECT_FALSE(die->IsActive());
  EXPECT_EQ(health->HealthValue() + health->ShieldValue(), 120);
  EXPECT_TRUE(inventory->ActiveItem()->Model()->IsActive());

  // Leaving the scene dead is no fault.
  die->TryStart();
  DestroyNow(player);
  Step();
}

TEST_F(Movement, AbilitiesAreReportedAndDisablingStopsThem) {
  std::vector<std::string> reports;
  locomotion->abilityActive.Add(player, [&](const Ref<Ability>& ability, bool active) {
    reports.push_back(ability->stateName + (active ? " on" : " off"));
  });
  Press(Key::MouseRight);
  Step();
  const auto aim = locomotion->GetAbility<AimAbility>();
  aim->SetEnabled(false);
  EXPECT_FALSE(aim->TryStart(true, true));
  EXPECT_THAT(reports, testing::ElementsAre("Aim on", "Aim off"));
}

}  // namespace
}  // namespace Korvan
