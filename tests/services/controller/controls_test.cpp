#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/inspect.h"
#include "services/controller/input/cursor.h"
#include "services/controller/input/virtual_controls.h"
#include "services/controller/yard_test.h"

namespace Korvan {
namespace {

class Controls : public YardTest {
 protected:
  static void Touch(int finger, Vec2 point, bool down = true) {
    Input::Inject(Input::Touch{finger, point, down});
    Step();
  }
};

TEST_F(Controls, TheStickSprintsBeyondItsRadiusWhileOtherFingersLookAndFire) {
  const auto rifle = Arm<UsableItem>("Rifle", {{"Bullets", 30}});
  std::vector<bool> signals;
  VirtualJoystick::characterSprintEvent.Add(player, [&](bool on) { signals.push_back(on); });
  const Vec2 stick = Ui::FlipY(Ui::TapPoint("Joystick")), pad{700, 300};
  Touch(0, stick);
  Touch(0, stick - Vec2(0, 38));
  Play(0.6f);
  EXPECT_NEAR(locomotion->Velocity().z, 2.3f, 0.01f);
  EXPECT_TRUE(signals.empty());
  Touch(0, stick - Vec2(0, 39));

  Touch(1, pad);
  for (int i = 1; i <= 20; ++i) Touch(1, pad + Vec2(5 * i, 0));
  Touch(2, Ui::FlipY(Ui::TapPoint("Fire")));
  EXPECT_EQ(rifle->LoadedRounds(), 29) << "in the frame of the touch";
  Touch(2, Ui::FlipY(Ui::TapPoint("Fire")), false);
  Touch(0, stick - Vec2(0, 39), false);
  Play(1);
  EXPECT_NEAR(locomotion->Look().x, 20, 0.1f);
  EXPECT_THAT(signals, testing::ElementsAre(true, false));
  EXPECT_FALSE(locomotion->IsMoving());
}

TEST_F(Controls, KeysObeyTheLockPanelAndTheDisabledPanel) {
  const auto rifle = Arm<UsableItem>("Rifle", {{"Bullets", 30}});
  Arm<Item>("Axe");
  const Ref<Object> lock = FindObject("Controls")->FindChild("Lock");
  const auto moves = [&] {
    StandAt({-30, 0, 0});
    Hold(Key::W, 0.2f);
    return Position().z > 0.01f;
  };
  lock->SetActive(true);
  EXPECT_FALSE(moves());
  Hold(Key::Digit1);
  EXPECT_EQ(inventory->ActiveItem()->identifier, "RuntimeFireAxe_01");

  lock->SetActive(false);
  Step();
  Hold(Key::Digit1, 0.5f);
  EXPECT_EQ(inventory->ActiveItem()->Usable(), rifle);

  // As when downed: the stick above the lock, the buttons below.
  lock->SetActive(true);
  FindObject("Joystick")->SetAsLastSibling();
  EXPECT_TRUE(moves());
  Hold(Key::MouseLeft);
  EXPECT_EQ(rifle->LoadedRounds(), 30);

  VirtualControls::Current()->SetEnabled(false);
  EXPECT_FALSE(moves());
}

TEST_F(Controls, EscapeAndPanelsFreeTheCursorAndTheClickThatTakesItBackDoesNotFire) {
  const auto rifle = Arm<UsableItem>("Rifle", {{"Bullets", 30}});
  EXPECT_TRUE(Input::CursorCaptured());
  Hold(Key::Escape);
  EXPECT_FALSE(Input::CursorCaptured());
  Input::Inject(Input::MouseMove{{700, 300}});
  Hold(Key::MouseLeft, 0.1f);
  EXPECT_TRUE(Input::CursorCaptured());
  EXPECT_EQ(rifle->LoadedRounds(), 30);

  const Ref<Object> panel = Build("{FreeCursor: {}}");
  Step();
  EXPECT_FALSE(Input::CursorCaptured());
  panel->SetActive(false);
  Step();
  EXPECT_TRUE(Input::CursorCaptured());
  FindObject("Hud")->Get<Canvas>()->SetEnabled(false);
  Step();
  EXPECT_FALSE(Input::CursorCaptured());
  FindObject("Hud")->Get<Canvas>()->SetEnabled(true);
  Step();
  EXPECT_TRUE(Input::CursorCaptured());
  DestroyNow(player);
  EXPECT_FALSE(Input::CursorCaptured());
  Step();
}

}  // namespace
}  // namespace Korvan
