/*
 * Checks where rectangles, rows, grids and columns described in YAML end up on screen. Tests show
 * a description through UiTest, may change the window, a rectangle or the objects, and compare
 * edges in whole pixels. A rectangle's own setters can be read back at once, but changes to the
 * window or to children need a Step first.
 */
#include "engine/ui/ui_test.h"

namespace Korvan {
namespace {

using testing::ElementsAre;
using LayoutTest = UiTest;

TEST_F(LayoutTest, RectanglesLieWhereContentPutsThem) {
  // Four margins go left, top, right, bottom, so 20 puts the top at 720 - 20 = 700. A share is
  // taken before the margin: 25% of 1280 less 10 on each side is 300. In the last case width
  // overrides size, and the pivot puts the lower right corner at (0 + 5, 360 + 10).
  const std::pair<std::string, std::vector<int>> cases[] = {
      {"{}", {0, 0, 1280, 720}},
      {"{margin: [10, 20, 30, 40]}", {10, 40, 1250, 700}},
      {"{size: [200, 100]}", {540, 310, 740, 410}},
      {"{at: top-right, margin: 24, size: [200, 48]}", {1056, 648, 1256, 696}},
      {"{at: bottom, size: [fill, 80], margin: [16, 8]}", {16, 8, 1264, 88}},
      {"{at: right, size: [25%, fill], margin: 10}", {970, 10, 1270, 710}},
      {"{at: left, size: 100, width: 40, offset: [5, 10], pivot: [1, 0]}", {-35, 370, 5, 470}},
  };
  for (const auto& [rect, expected] : cases) {
    Show("{name: A, Rect: " + rect + "}");
    EXPECT_EQ(Pixels("A"), expected) << rect;
  }
  EXPECT_THROW(Show("{Rect: {at: middle}}"), DataError);
}

TEST_F(LayoutTest, TheCanvasGrowsOneSideWithTheWindow) {
  Show("{name: A, Rect: {at: top-right, size: 100}}");
  // The smaller of 640 / 1280 and 480 / 720 is the scale, 0.5, so the height grows to 480 / 0.5 =
  // 960 units and 100 units cover 50 pixels.
  Screen::SetSize(640, 480);
  Step();
  EXPECT_EQ(canvas->Get<Rect>()->Size(), Vec2(1280, 960));
  EXPECT_THAT(Pixels("A"), ElementsAre(590, 430, 640, 480));
  Screen::SetSize(3360, 1440);
  Step();
  EXPECT_EQ(canvas->Get<Rect>()->Size(), Vec2(1680, 720));
}

TEST_F(LayoutTest, OffsetsPositionsAndCopiesAgree) {
  Show("{name: A, Rect: {at: top, size: [200, 100]}}");
  const Ref<Rect> rect = On<Rect>("A");
  // Only the lower edge moves, from 620 to 570; the top stays at 720.
  rect->SetOffsetMin(rect->OffsetMin() - Vec2(0, 50));
  EXPECT_EQ(rect->SizeDelta(), Vec2(200, 150));
  EXPECT_THAT(Pixels("A"), ElementsAre(540, 570, 740, 720));

  Named("A")->SetPosition(Named("A")->Position() + Vec3(30, -20, 0));
  EXPECT_EQ(rect->AnchoredPosition(), Vec2(30, -20));
  Instantiate(Named("A"), canvas);
  Step();
  EXPECT_THAT(Pixels("A"), ElementsAre(570, 550, 770, 700));
  EXPECT_EQ(Pixels("A(Clone)"), Pixels("A"));
}

TEST_F(LayoutTest, ARowSharesItsRoomAndSkipsInactiveChildren) {
  Show(R"(
    Rect: {at: bottom-left, size: [500, 100]}
    Row: {padding: 10, gap: 10}
    children:
      - {name: A, Rect: {size: [100, 40]}}
      - {name: B, Rect: {width: fill}}
      - {name: C, Rect: {width: fill, grow: 2}}
      - {name: Badge, Rect: {at: top-right, size: 10}})");
  // Padding, two gaps and A leave 500 - 20 - 20 - 100 = 360, shared 1 to 2 as 120 and 240. Badge
  // has its own `at`, so it takes no room in the row.
  EXPECT_THAT(Pixels("A"), ElementsAre(10, 30, 110, 70));
  EXPECT_THAT(Pixels("B"), ElementsAre(120, 10, 240, 90));
  EXPECT_THAT(Pixels("C"), ElementsAre(250, 10, 490, 90));
  EXPECT_THAT(Pixels("Badge"), ElementsAre(490, 90, 500, 100));

  Named("B")->SetActive(false);
  Named("A")->SetAsLastSibling();
  Step();
  EXPECT_THAT(Pixels("C"), ElementsAre(10, 10, 380, 90));
}

TEST_F(LayoutTest, AGridFitsItsRows) {
  Show(R"(
    name: Grid
    Rect: {at: top-left, width: 330}
    Grid: {cell: [100, 50], gap: 10}
    children: [{name: Cell$number, repeat: 5}])");
  // Three cells and two gaps take 320 of the 330, so five cells need two rows: 50 + 10 + 50 = 110
  // high.
  EXPECT_THAT(Pixels("Grid"), ElementsAre(0, 610, 330, 720));
  EXPECT_THAT(Pixels("Cell5"), ElementsAre(110, 610, 210, 660));
  EXPECT_EQ(On<Rect>("Cell1")->AnchoredPosition().x, On<Rect>("Cell4")->AnchoredPosition().x);
}

TEST_F(LayoutTest, AColumnGrowsWithItsWrappedText) {
  Show(
      "{name: Box, Rect: {size: [120, fit]}, Column: {padding: 10}, children: [{use: ui/label, text: one}]}");
  EXPECT_EQ(On<Rect>("Box")->Size().y, 45);
  Named("Box")->SetActive(false);
  // The text changes while the box is inactive, so the new height must be worked out once it is
  // active again: 20 of padding and three lines of 25.
  On<Text>("Label")->SetText("seventeen nineteen eighteen");
  Named("Box")->SetActive(true);
  Step();
  EXPECT_EQ(On<Rect>("Box")->Size().y, 95);
}

}  // namespace
}  // namespace Korvan
