/*
 * Feeds made-up events to the input module and checks what each frame then reports. Send injects a
 * batch and steps once. The module spreads events that would hide one another over later frames,
 * so the cases step again to see the rest of a batch.
 */
#include "engine/input/input.h"

#include "engine/input/inject.h"
#include "engine/input/module.h"
#include "support/world_test.h"

namespace Korvan::Input {
namespace {

class InputTest : public WorldTest {
 protected:
  InputTest() {
    InstallOnce(InstallInput);
    Reset();
  }

  static void Send(std::initializer_list<Happening> happenings) {
    for (const Happening& happening : happenings) Inject(happening);
    Step();
  }
};

TEST_F(InputTest, AClickWithinOneFrameIsSeenWholeAndWhereItHappened) {
  // The release waits for the second frame and the later move for the third, where the delta is
  // (99 - 10, 99 - 20).
  Send({MouseMove{{10, 20}}, KeyChange{Key::MouseLeft, true}, KeyChange{Key::MouseLeft, false},
        MouseMove{{99, 99}}});
  EXPECT_TRUE(Mouse().pressed && Mouse().held && AnyPressed());
  EXPECT_EQ(Mouse().position, Vec2(10, 20));
  Step();
  EXPECT_TRUE(Mouse().released && !Mouse().held && !AnyPressed());
  EXPECT_EQ(Mouse().position, Vec2(10, 20));
  Step();
  EXPECT_FALSE(Mouse().released);
  EXPECT_EQ(Mouse().delta, Vec2(89, 79));
}

TEST_F(InputTest, ARepeatStrikesWithoutPressingAgain) {
  Send({KeyChange{Key::Backspace, true}});
  // A second press with no release between them counts as a repeat.
  Send({KeyChange{Key::Backspace, true}});
  EXPECT_TRUE(Struck(Key::Backspace) && Held(Key::Backspace));
  EXPECT_FALSE(Pressed(Key::Backspace) || AnyPressed());
}

TEST_F(InputTest, TypingAndEditingKeepTheirOrder) {
  // The key between the letters splits the batch over three frames: ab, Backspace, c.
  Send({Typing{"a"}, Typing{"b"}, KeyChange{Key::Backspace, true}, Typing{"c"}});
  EXPECT_EQ(TypedText(), "ab");
  EXPECT_FALSE(Struck(Key::Backspace));
  Step();
  EXPECT_TRUE(TypedText().empty() && Struck(Key::Backspace));
  Step();
  EXPECT_EQ(TypedText(), "c");
}

TEST_F(InputTest, FingersAreSeparatePointersUntilTheFrameAfterTheyLift) {
  Send({Touch{4, {1, 1}, true}, Touch{7, {50, 50}, true}});
  Send({Touch{4, {1, 1}, false}, Touch{7, {55, 50}, true}});
  // Index 0 is the mouse, and a lifted finger stays listed for one frame with released set.
  ASSERT_EQ(Pointers().size(), 3u);
  EXPECT_TRUE(Pointers()[1].released);
  EXPECT_EQ(Pointers()[2].delta, Vec2(5, 0));
  Step();
  ASSERT_EQ(Pointers().size(), 2u);
  EXPECT_EQ(Pointers()[1].id, 7);
}

TEST_F(InputTest, ACapturedMouseLooksAndFiresButPointsAtNothing) {
  Send({Look{{3, 0}}, KeyChange{Key::MouseLeft, true}});
  EXPECT_EQ(LookDelta(), Vec2(0));
  SetCursorCaptured(true);
  Send({KeyChange{Key::MouseLeft, false}});
  ASSERT_EQ(Pointers().size(), 1u) << "the press from before the capture must end";

  Send({Look{{3, 0}}, Look{{1, 2}}, KeyChange{Key::MouseLeft, true}});
  // Movements within a frame add up, and the one sent before the capture does not count.
  EXPECT_EQ(LookDelta(), Vec2(4, 2));
  EXPECT_TRUE(Pressed(Key::MouseLeft));
  EXPECT_TRUE(Pointers().empty());
}

TEST_F(InputTest, LosingTheFocusLeavesNothingStuck) {
  // The presses are reported first and their release only in the next frame, which the extra step
  // reaches.
  Send({KeyChange{Key::W, true}, Touch{0, {1, 1}, true}, ReleaseAll{}});
  Step();
  EXPECT_TRUE(Released(Key::W) && !Held(Key::W));
  EXPECT_TRUE(Pointers().back().released);
}

}  // namespace
}  // namespace Korvan::Input
