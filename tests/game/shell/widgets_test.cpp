/*
 * Drives the shell's widgets through small scenes written as YAML and compares sizes, texts,
 * colours and activity after a given number of frames or seconds. The list tests share a canvas
 * with a row pool and a scrolling list, while the others build just the widget they need. Step
 * advances by frames and Play by seconds, and the expected values hold only at those moments, so a
 * changed wait means new numbers.
 */
#include <set>

#include "engine/audio/audio.h"
#include "engine/ui/inspect.h"
#include "game/shell/shell_test.h"
#include "game/shell/widgets/credits.h"
#include "game/shell/widgets/grid_layout_size_fitter.h"
#include "game/shell/widgets/money_labels.h"
#include "game/shell/widgets/object_pooler.h"
#include "game/shell/widgets/text_fade_anim.h"

namespace Korvan {
namespace {

using testing::Contains;

struct Lists : ShellTest {
  Lists() {
    Build(R"(
use: ui/canvas
children:
  - {name: Pools, DvObjectPooler: {pools: [{name: Row, size: 2, templateObject: Prefabs/UIElements/TestRow}]}}
  - {use: widgets/pooled_list, emptyText: Nothing here, Rect: {size: [400, 330]}})");
    list = On<GridLayoutSizeFitterComponent>("Content");
    Step(3);
  }

  // Numbering starts at 1 in each call, so a second call adds rows whose texts repeat the first
  // ones.
  void Fill(int rows) {
    for (int i = 1; i <= rows; ++i) list->AddFromPool("Row")->Get<Text>()->SetText(fmt::format("Row {}", i));
  }

  Ref<GridLayoutSizeFitterComponent> list;
};

// The pool is set up with 2 rows and has to grow to 200.
TEST_F(Lists, TwoHundredRowsScrollToTheLastEmptyAndRefillWithoutNewObjects) {
  std::set<std::uint64_t> objects;
  for (int round = 0; round < 2; ++round) {
    Fill(200);
    Step();
    On<ScrollView>("List")->SetVerticalPosition(0);
    Step();
    EXPECT_THAT(Ui::VisibleTexts(), Contains("Row 200"));
    // The last row's corner must not lie below the same corner of the viewport, so the row is in
    // view in full and not cut off at the bottom.
    const auto last = Rect::Of(list->Self().Children().back());
    EXPECT_GE(last->WorldCorners()[0].y, Rect::Of(Named("Viewport"))->WorldCorners()[0].y);
    for (const auto& row : list->Self().Children()) objects.insert(row.Id());

    list->Clean(true, "Row");
    Step(2);
    EXPECT_THAT(Ui::VisibleTexts(), testing::ElementsAre("Nothing here"));
    EXPECT_EQ(Rect::Of(list->Self())->SizeDelta().y, 0);
  }
  // Both rounds put their ids into one set. 400 insertions that leave 200 distinct ids mean that
  // the second round was served entirely with rows of the first.
  EXPECT_EQ(objects.size(), 200u);
}

TEST_F(Lists, RemovingTwiceInAFrameOfAHiddenPanelReturnsEachRowOnce) {
  Fill(3);
  list->RemoveObj(list->Self().Child(0), "Row");
  // A removed row is still child 0 within the same frame, so this names the same row again. The
  // count must drop from 3 to 2 and not to 1.
  list->RemoveObj(list->Self().Child(0), "Row");
  EXPECT_EQ(list->Count(), 2);
  list->Clean(true, "Row");
  list->Clean(true, "Row");
  Fill(1);
  Named("List")->SetActive(false);
  Step();
  EXPECT_EQ(list->Count(), 1);
  Fill(6);
  // One row is left and six are added. Had a row gone back to the pool twice, it could be handed
  // out twice, and one object under the list would count as one child, giving fewer than 7.
  EXPECT_EQ(list->Self().ChildCount(), 7);
}

// An unknown name is treated in two ways: taking from it logs and returns nothing, giving back to
// it throws.
TEST_F(Lists, APoolServesOnceItIsFilledAndTakesAMovedRowBackLate) {
  const auto pooler = DvObjectPooler::Instance();
  EXPECT_FALSE(pooler->Instantiate("Unknown"));
  EXPECT_EQ(Logged("Pool with Name Unknowndoeesn't exists."), 1);
  const auto row = pooler->Instantiate("Row", list->Self());
  EXPECT_THROW(pooler->RemoveToPool("Unknown", row), std::out_of_range);
  // The return is delayed: the row is still active after two frames and inactive after the third.
  pooler->Move("Row", row);
  Step(2);
  EXPECT_TRUE(row->IsActive());
  Step();
  EXPECT_FALSE(row->IsActive());
}

using Widgets = ShellTest;

TEST_F(Widgets, AGridGrowsAndShrinksACellAtATime) {
  // The text passed in lands inside the open Grid braces, so it has to close them itself before it
  // names the next component. The last brace of that component comes from the closing part here.
  const auto build = [](const std::string& fields) {
    Build("{use: ui/canvas, children: [{name: Grid, Rect: {size: 330}, Grid: {cell: 100, gap: 10" + fields +
          "}}]}");
    return On<GridLayoutSizeFitterComponent>("Grid");
  };
  const auto tall = build("}, GridLayoutSizeFitterComponent: {objName: TestRow");
  // Up to four cells the height stays at its initial 330. The fifth and the sixth add 110 each, a
  // cell of 100 and a gap of 10, and removal goes back through the same heights.
  for (const float height : {330, 330, 330, 330, 440, 550}) {
    tall->AddObj();
    EXPECT_EQ(Rect::Of(tall->Self())->SizeDelta().y, height);
  }
  for (const float height : {440, 330, 330}) {
    tall->RemoveObj({}, "");
    EXPECT_EQ(Rect::Of(tall->Self())->SizeDelta().y, height);
  }
  Step();
  EXPECT_EQ(tall->Self().ChildCount(), 3);
  // The next grid has the same name, and the lookup returns the first match, so the old one must
  // be gone at once and not at the end of the frame.
  DestroyNow(tall->Self().Root());

  const auto wide = build(", rows: 3}, GridLayoutSizeFitterComponent: {type: Horizontal");
  // Three rows of three columns hold nine cells, so seven of them leave the width at 330.
  for (int cell = 0; cell < 7; ++cell, Play(0.1f)) wide->AddBlank();
  EXPECT_EQ(Logged("column = 3row = 3"), 1);
  EXPECT_EQ(Rect::Of(wide->Self())->SizeDelta().x, 330) << "there is room for another row";
}

TEST_F(Widgets, AStripWithoutRoomForASecondRowGrowsSideways) {
  Build(R"(
use: ui/canvas
children:
  - {name: Strip, Rect: {size: [330, 100]}, Grid: {cell: 100, gap: 10, rows: 1}, GridLayoutSizeFitterComponent: {type: Horizontal}})");
  const auto strip = On<GridLayoutSizeFitterComponent>("Strip");
  // With a single row the third cell already needs more width: 330 + 110 = 440, then 550 for the
  // fourth.
  for (const float width : {330, 330, 440, 550}) {
    strip->AddBlank();
    Play(0.1f);
    EXPECT_EQ(Rect::Of(strip->Self())->SizeDelta().x, width);
  }
  strip->RemoveObj({}, "");
  EXPECT_EQ(Rect::Of(strip->Self())->SizeDelta().x, 440);
}

TEST_F(Widgets, MoneyCountsUpWithItsSoundAndArrivesAtAnySize) {
  Build("{use: ui/canvas, children: [{use: menu/money}]}");
  const auto shown = [](const char* name) { return Named(name)->GetInChildren<Text>()->GetText(); };
  EXPECT_EQ(shown("Gold"), "05");
  EXPECT_EQ(shown("Cash"), "350");
  // The balances run one after the other, so the third has to count from 2,000,000,000 to
  // 2,000,000,003. Near that size a float moves in steps of 128 and could not land on the last 3.
  // The final entry counts down, and zero is shown with two digits.
  for (const auto& [balance, text] : {std::pair{1350, "1,350"},
                                      {2'000'000'000, "2,000,000,000"},
                                      {2'000'000'003, "2,000,000,003"},
                                      {0, "00"}}) {
    cash = balance;
    CashGoldSlider::Instance()->UpdateCashGold();
    Play(0.7f);
    EXPECT_NE(shown("Cash"), text);
    EXPECT_TRUE(Audio::IsPlaying("sounds/counting"));
    Play(0.8f);
    EXPECT_EQ(shown("Cash"), text);
    EXPECT_FALSE(Audio::IsPlaying("sounds/counting"));
  }
}

TEST_F(Widgets, ANoticeHoldsFadesAndClosesAndASecondCallStartsItOver) {
  const auto notice = Build("{Text: {text: Wrong id}, TextFadeAnim: {}}");
  // The second call comes while the text is half faded. Full alpha 0.9 seconds later shows that
  // the hold began again and that the old fade no longer runs.
  for (int call = 0; call < 2; ++call) {
    notice->Get<TextFadeAnim>()->OnClick_Fade(true);
    Play(0.9f);
    EXPECT_EQ(notice->Get<Text>()->GetColor().a, 1);
    Play(0.6f);
    EXPECT_NEAR(notice->Get<Text>()->GetColor().a, 0.5f, 0.05f);
  }
  Play(0.8f);
  EXPECT_FALSE(notice->IsActive());
}

TEST_F(Widgets, ANoticeWithAPositiveSpeedComesStaysAndGoes) {
  const auto notice = Build("{Text: {text: Saved}, TextFadeAnim: {speed: 0.02}}");
  notice->Get<TextFadeAnim>()->OpenClose_Fade();
  // The waits add up, so the alphas are those at 0.5, 2.5 and 4 seconds. The middle one goes past
  // 1.
  for (const auto& [seconds, alpha] : {std::pair{0.5f, 0.5f}, {2.f, 1.2f}, {1.5f, 0.f}}) {
    Play(seconds);
    EXPECT_NEAR(notice->Get<Text>()->GetColor().a, alpha, 0.05f);
  }
}

TEST_F(Widgets, CreditsTurnAtTheirEndsAndWaitAfterATouch) {
  const auto roll = Build("{creditres: {speed: 100, target: [0, 60, 0]}}");
  Play(1.5f);
  // 1.5 seconds at speed 100 make 150 units: 60 up, 60 down and 30 up again.
  EXPECT_NEAR(roll->LocalPosition().y, 30, 2);
  roll->Get<creditres>()->OnPointerDown({});
  roll->Get<creditres>()->OnPointerUp({});
  Play(2.5f);
  // Without a pause, 250 more units would end at 40: 30 up, 60 down, 60 up, 60 down, 40 up. Being
  // near 0 instead shows that the touch held the roll back.
  EXPECT_NEAR(roll->LocalPosition().y, 0, 3);
}

TEST_F(Widgets, TheSmallBehavioursDoTheirOneThing) {
  Build(R"(
- {name: Hint, ShowOneTime: {UniqueId: hint}}
- {name: HintAgain, ShowOneTime: {UniqueId: hint}}
- {name: Sign, LookAt: {}}
- {name: Wheel, RotateSelf: {rotateSpeed: 45}}
- {position: [3, 0, 4], Camera: {}}
- name: Tabs
  ChangeUIElementColor: {selectedColor: "#F00", stringTextPair: {a: A}, stringImagePair: {b: B}, notSelectedColor: "#00F"}
  children: [{name: A, Text: {}}, {name: B, Image: {}}])");
  // The wheel turns by 45 degrees a frame, so two frames bring its right side to point straight
  // up. A different number of frames here would break that check.
  Step(2);
  Named("Tabs")->Send("OnGameObjectEnable", std::string("a"));
  EXPECT_TRUE(Named("Hint")->IsActive());
  EXPECT_FALSE(Named("HintAgain")->IsActive());
  EXPECT_LT(Angle(Named("Sign")->Forward(), {3, 0, 4}), 0.1f);
  EXPECT_LT(Angle(Named("Wheel")->Right(), kUp), 0.1f);
  EXPECT_EQ(On<Text>("A")->GetColor(), (Color{1, 0, 0}));
  EXPECT_EQ(On<Image>("B")->GetColor(), (Color{0, 0, 1}));
}

}  // namespace
}  // namespace Korvan
