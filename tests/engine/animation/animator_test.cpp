/*
 * Tests the animator on the game's own figures and weapons, by setting parameters, letting time
 * pass and measuring where the joints end up. Spawn fills the figure and the animator that the
 * other helpers use, so it comes first in a test that needs them. What is checked ranges from aim,
 * footing and fades to attack messages, controller swaps and the errors for bad data.
 */
#include "engine/animation/animator.h"

#include "engine/animation/module.h"
#include "engine/content/resources.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/module.h"
#include "support/world_test.h"

namespace Korvan {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Receives the zombie's attack, counts the blows and destroys whatever avenged refers to, at once
// and from within the call. That lets a test remove the attacker while its own blow is being
// delivered.
class Victim : public Component {
 public:
  static void Describe(Type<Victim>& type) { type.Operation("DealDamage", &Victim::DealDamage); }
  void DealDamage() {
    ++blows;
    DestroyNow(avenged);
  }

  int blows = 0;
  Ref<Object> avenged;
};

class AnimatorTest : public WorldTest {
 protected:
  AnimatorTest() {
    InstallOnce(InstallRender);
    InstallOnce(InstallAnimation);
  }

  void Spawn(std::string_view name, Ref<Object> parent = {}) {
    figure = Instantiate(Resources::Require<Template>(name), parent);
    animator = figure->Get<Animator>();
  }
  Ref<Object> Joint(std::string_view name) const { return figure->FindDescendant(name); }
  // Sets the weapon class along with the model, so that the pose fits what is in the hand. Each
  // call adds another object under GripRight, so the caller hides the previous gun before arming
  // the figure again.
  Ref<Object> Arm(std::string_view key, int weaponClass) const {
    animator->SetFloat("weapon", static_cast<float>(weaponClass));
    return Instantiate(Resources::Require<Template>("Weapons/" + std::string(key)), Joint("GripRight"));
  }

  Ref<Object> figure;
  Ref<Animator> animator;
};

TEST_F(AnimatorTest, BothHandsHoldTheGunAndItPointsWhereTheFigureAims) {
  const std::pair<const char*, int> guns[] = {
      {"RuntimePistol_01", 1}, {"RuntimeMachineGun_02", 2}, {"RuntimeRocketLauncher_01", 3}};
  for (const char* character : {"Figures/Character_Gabriel", "Figures/Character_Michelle"}) {
    Spawn(character);
    // The figure is turned away from the axes, so the gun has to follow its yaw as well as the
    // pitch. The expected direction below carries the same 130 degrees.
    figure->SetRotation(Euler({0, 130, 0}));
    animator->SetFloat("moveX", 2.3f);
    for (const auto& [key, weaponClass] : guns) {
      const Ref<Object> gun = Arm(key, weaponClass);
      animator->SetBool("aim", true);
      for (const float pitch : {-60.f, 0.f, 60.f}) {
        SCOPED_TRACE(fmt::format("{} with {} at {}", character, key, pitch));
        animator->SetFloat("aimPitch", pitch);
        // Leaves the pose time to settle at the new pitch before it is measured.
        Play(0.3f);
        EXPECT_LT(Angle(gun->FindChild("Muzzle")->Forward(), Euler({pitch, 130, 0}) * kForward), 0.5f);
        EXPECT_LT(glm::distance(Joint("GripLeft")->Position(), gun->FindChild("Foregrip")->Position()),
                  0.035f);
      }
      // Lowers the gun again: the left hand must stay on the foregrip when the gun is only
      // carried.
      animator->SetBool("aim", false);
      animator->SetFloat("aimPitch", 0);
      Play(0.4f);
      EXPECT_LT(glm::distance(Joint("GripLeft")->Position(), gun->FindChild("Foregrip")->Position()), 0.035f)
          << character << " carrying " << key;
      gun->SetActive(false);
    }
  }
}

TEST_F(AnimatorTest, APlantedFootKeepsItsPlaceWhicheverWayTheFigureMoves) {
  for (const Vec2& velocity :
       {Vec2(0, 1.2f), Vec2(0, 2.3f), Vec2(0, 5.4f), Vec2(2.3f, 0), Vec2(-1.6f, -1.6f)}) {
    Spawn("Figures/Character_Alex");
    animator->SetFloat("moveX", velocity.x);
    animator->SetFloat("moveZ", velocity.y);
    Play(0.5f);
    float slid = 0;
    int planted = 0;
    for (int frame = 0; frame < 120; ++frame) {
      const Vec3 before = Joint("SoleLeft")->Position();
      // The test moves the figure itself, at the velocity that the animator was told. A foot on
      // the ground keeps its place only if the stride carries it back just as fast.
      figure->SetPosition(figure->Position() + Vec3(velocity.x, 0, velocity.y) * kFrame);
      Step();
      const Vec3 after = Joint("SoleLeft")->Position();
      ASSERT_GT(after.y, -0.005f);
      // Only frames with the sole within 1 cm of the ground before and after count, since a
      // swinging foot is meant to move.
      if (std::max(before.y, after.y) > 0.01f) continue;
      slid += glm::distance(before, after);
      ++planted;
    }
    // Without enough planted frames the average below would mean nothing, and with none it would
    // divide by zero.
    ASSERT_GT(planted, 10);
    // The mean speed of the slide may reach 15% of the figure's: 0.18 for a speed of 1.2.
    EXPECT_LT(slid / (planted * kFrame), 0.15f * glm::length(velocity)) << velocity.x << ", " << velocity.y;
  }
}

TEST_F(AnimatorTest, ATriggerPlaysOnceOverTheLegsAndDeathCutsItShort) {
  Spawn("Figures/Character_Alex");
  Arm("RuntimeAxe_01", 4);
  animator->SetFloat("moveZ", 2.3f);
  // Makes the swing last one second, so it still plays after 0.9 s and has given way to carry
  // after 1.1 s.
  animator->SetFloat("useSeconds", 1);
  animator->SetTrigger("swing");
  Play(0.9f);
  EXPECT_EQ(animator->CurrentClipName(0), "move");
  EXPECT_EQ(animator->CurrentClipName(1), "swing");
  Play(0.2f);
  EXPECT_EQ(animator->CurrentClipName(1), "carry");

  animator->SetTrigger("swing");
  // Only one frame into the second swing, so death has to interrupt it.
  Step();
  animator->SetBool("dead", true);
  Play(3);
  EXPECT_LT(Joint("Head")->Position().y, 0.3f);
  animator->SetBool("dead", false);
  Play(0.5f);
  EXPECT_GT(Joint("Head")->Position().y, 1.3f);
}

TEST_F(AnimatorTest, StatesThatChangeEveryFrameFadeWithoutJumps) {
  Spawn("Figures/Character_Alex");
  animator->SetBool("crouch", true);
  Play(0.5f);
  for (int frame = 0; frame < 60; ++frame) {
    const Vec3 before = Joint("Hips")->Position();
    // Turns back every frame, long before a fade can finish. Each new fade has to start from the
    // pose shown at that moment, or the hips would jump.
    animator->SetBool("crouch", frame % 2 == 1);
    Step();
    ASSERT_LT(glm::distance(before, Joint("Hips")->Position()), 0.06f) << frame;
  }
}

TEST_F(AnimatorTest, APlayedStateStaysUntilTheParametersAskForAnother) {
  Spawn("Figures/Zombie");
  animator->SetController(animator->Controller());
  // An unknown state is reported by the result and leaves the animator usable.
  EXPECT_FALSE(animator->Play("dance"));
  EXPECT_TRUE(animator->Play("walk"));
  Play(2);
  EXPECT_EQ(animator->CurrentClipName(), "walk");
  animator->Play("attack");
  Play(0.5f);
  EXPECT_EQ(animator->CurrentClipName(), "attack");
  Play(1);
  // The attack has run out, so the parameters decide again, and as none was set they ask for idle.
  EXPECT_EQ(animator->CurrentClipName(), "idle");
  animator->Play("attack");
  Play(0.2f);
  animator->Play("walk");
  Play(0.5f);
  EXPECT_EQ(animator->CurrentClipName(), "walk") << "cutting the attack short asks for nothing new";
  animator->SetBool("dead", true);
  Step();
  EXPECT_EQ(animator->CurrentClipName(), "dead");
}

TEST_F(AnimatorTest, AnAttackSendsOneBlowAndItsReceiverMayDestroyTheFigure) {
  const Ref<Victim> victim = Object::Create("Agent")->Add<Victim>();
  // The victim is the figure's parent, which is how the blow finds its receiver.
  Spawn("Figures/Zombie", victim->Self());
  animator->SetTrigger("Attack");
  Play(0.4f);
  EXPECT_EQ(victim->blows, 0);
  // Long enough for the whole attack, so a second blow from the same swing would show.
  Play(2);
  EXPECT_EQ(victim->blows, 1);

  // From now on the blow destroys the figure in the middle of its animator's work, and the test's
  // reference must then read as empty.
  victim->avenged = figure;
  animator->SetTrigger("Attack");
  Play(1);
  EXPECT_EQ(victim->blows, 2);
  EXPECT_FALSE(figure);
}

TEST_F(AnimatorTest, SwappingTheControllerDisablingAndLookingAt) {
  Spawn("Figures/Character_Lily");
  animator->SetController(Resources::Require<AnimatorController>("Animation/FriendCrawling"));
  animator->SetBool("moving", true);
  Step();
  EXPECT_FALSE(animator->GetBool("moving"));
  EXPECT_LT(Joint("Hips")->Position().y, 0.3f);

  // A disabled animator takes the new controller but leaves the pose alone: the hips stay low
  // until it is enabled again.
  animator->SetEnabled(false);
  animator->SetController(Resources::Require<AnimatorController>("Animation/FriendWalking"));
  Step();
  EXPECT_LT(Joint("Hips")->Position().y, 0.3f);

  animator->SetEnabled(true);
  animator->SetLookAtPosition({5, 3, 5});
  animator->SetLookAtWeight(1);
  Step();
  EXPECT_GT(Joint("Hips")->Position().y, 0.8f);
  // Measured from where the head is after the step, since the new pose has raised it.
  EXPECT_LT(Angle(Joint("Head")->Forward(), Vec3(5, 3, 5) - Joint("Head")->Position()), 1);
}

TEST_F(AnimatorTest, ABrokenControllerOrClipSaysWhatIsWrong) {
  const std::pair<const char*, const char*> cases[] = {
      {"{given: [flying]}", "unknown animator parameter \"flying\""},
      {"{given: [speed ~ 2]}", "is no condition"},
      {"{gaits: [{speed: 1}]}", "gaits need a clip"},
      {"{clip: {times: [0, 0], turn: {Head: [1, 2]}}}", "times must rise"},
  };
  for (const auto& [state, message] : cases) {
    // Doubled braces are fmt's way to write single ones. Each case becomes the only state of a
    // controller whose one parameter is speed, which is why flying is unknown.
    const std::string yaml = fmt::format(
        "Animator: {{controller: {{parameters: {{speed: 0}}, layers: [{{states: [{}]}}]}}}}", state);
    EXPECT_THAT([&] { Build(yaml); }, ThrowsMessage<DataError>(HasSubstr(message)));
  }
}

TEST_F(AnimatorTest, BodiesKeepToTheirTriangleBudgets) {
  for (const auto& [folder, budget] :
       {std::pair("Meshes/People", 1400u), std::pair("Meshes/Zombies", 500u)}) {
    const auto meshes = Resources::LoadAll<Mesh>(folder);
    // An empty folder would otherwise pass, as the loop would have nothing to check.
    EXPECT_GE(meshes.size(), 5u);
    for (const auto& mesh : meshes) EXPECT_LE(mesh->Data().indices.size() / 3, budget) << mesh->Name();
  }
}

}  // namespace
}  // namespace Korvan
