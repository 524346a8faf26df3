/*
 * Plays taps, touches, keys and typing against controls built from text and compares what they
 * report and which texts are visible. Tests subscribe to events with Hear or HearValues, which
 * append to one shared list, so the order across several controls can be checked. Points are in
 * pixels from the bottom left of the screen.
 */
#include "engine/ui/ui_test.h"

namespace Korvan {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class ControlsTest : public UiTest {
 protected:
  // Drops the event's arguments and notes a word instead, so that events of different types fit in
  // one list.
  template <class... Args>
  void Hear(Event<Args...>& event, std::string word) {
    event.Add(Owner::Forever(), [this, word](const Args&...) { heard.push_back(word); });
  }
  template <class T>
  void HearValues(Event<T>& event) {
    event.Add(Owner::Forever(), [this](const T& value) { heard.push_back(fmt::format("{}", value)); });
  }

  std::vector<std::string> heard;
};

TEST_F(ControlsTest, TheFrontmostUsableButtonGetsTheTap) {
  // Both buttons lie in the middle of the screen, with Front on top. Its z scale of 0 must not
  // stop it from being hit.
  Show(R"(
    - {use: ui/button, name: Back, text: back}
    - {name: Layer, Group: {}, children: [{use: ui/button, name: Front, text: front, scale: [1, 1, 0]}]})");
  Hear(On<Button>("Back")->onClick, "back");
  Hear(On<Button>("Front")->onClick, "front");
  const Vec2 middle(640, 360);
  Tap(middle);
  EXPECT_THAT([] { Ui::TapPoint("back"); }, ThrowsMessage<std::runtime_error>(HasSubstr("covered")));

  // A disabled button still takes the tap and does not let it through: "back" is heard just once,
  // from the later tap.
  On<Group>("Layer")->SetInteractable(false);
  Tap(middle);
  EXPECT_THAT([] { Ui::TapPoint("front"); }, ThrowsMessage<std::runtime_error>(HasSubstr("disabled")));
  EXPECT_THAT(Ui::Tappable(), ElementsAre());

  Named("Back")->SetAsLastSibling();
  Tap(middle);
  // Pressed on the button but let go elsewhere, which must not count as a click.
  Touch(0, middle, true);
  EXPECT_TRUE(Ui::IsPointerOverUi());
  Touch(0, {5, 5}, false);
  EXPECT_THAT(heard, ElementsAre("front", "back"));
  EXPECT_FALSE(On<Button>("Back")->IsPressed() || Ui::IsPointerOverUi());
}

TEST_F(ControlsTest, HitsFollowRotationScaleAndCanvasOrder) {
  // Turned and doubled, the bar covers x 630 to 650 and y 260 to 460.
  Show("{name: Bar, rotation: [0, 0, 90], scale: 2, Rect: {size: [100, 10]}, Image: {}}");
  EXPECT_EQ(Ui::HitTest({640, 450}), Named("Bar"));
  EXPECT_FALSE(Ui::HitTest({680, 360}));
  const Ref<Object> other = Build("{use: ui/canvas, order: -1, Image: {}}");
  EXPECT_EQ(Ui::HitTest({640, 450}), Named("Bar"));
  other->Get<Canvas>()->SetOrder(0);
  EXPECT_EQ(Ui::HitTest({640, 450}), other);
}

TEST_F(ControlsTest, EachTouchKeepsWhatItPressed) {
  Show(R"(
    - {name: Stick, Rect: {at: left, size: 200}, PointerEvents: {}}
    - {name: Fire, Rect: {at: right, size: 200}, PointerEvents: {}})");
  Hear(On<PointerEvents>("Stick")->onDrag, "drag");
  Hear(On<PointerEvents>("Stick")->onExit, "exit");
  Hear(On<PointerEvents>("Stick")->onUp, "rest");
  Hear(On<PointerEvents>("Fire")->onDown, "fire");
  Hear(On<PointerEvents>("Fire")->onUp, "cease");
  Touch(0, {100, 360}, true);
  Touch(1, {1200, 360}, true);
  // Touch 0 slides from Stick onto Fire. Stick hears the exit and goes on being dragged, and Fire
  // gets no second press.
  Touch(0, {1200, 300}, true);
  // Fire is switched off while held and must still hear its release, or it would remain pressed.
  Named("Fire")->SetActive(false);
  Touch(1, {1200, 360}, false);
  Touch(0, {1200, 300}, false);
  EXPECT_THAT(heard, ElementsAre("fire", "exit", "drag", "cease", "rest"));
}

TEST_F(ControlsTest, AClickMayDestroyItsWholeCanvas) {
  Show("{use: ui/toggle, text: go}");
  // The canvas goes while its own toggle is still handling the tap. The last tap then checks that
  // nothing of it is left to hit.
  On<Toggle>("Toggle")->onValueChanged.Add(canvas, [this] { DestroyNow(canvas); });
  Tap("go");
  EXPECT_FALSE(canvas);
  Tap({640, 360});
}

TEST_F(ControlsTest, ASliderClampsAndNotifiesOnlyOfChanges) {
  Show("{use: ui/slider, min: 10, max: 20, value: 10, wholeNumbers: true, Rect: {width: 226}}");
  const Ref<Slider> slider = On<Slider>("Slider");
  HearValues(slider->onValueChanged);
  // 3 is clamped to 10, the value already set, so it stays silent; 12.2 rounds to 12 and is
  // reported, and the following 12 is no change. 99 becomes 20, and 20 again is silent.
  for (const float value : {3.f, 12.2f, 12.f, 99.f, 20.f}) slider->SetValue(value);
  Touch(0, {640, 360}, true);
  // Dragging far off to the left holds the slider at its minimum.
  Touch(0, {0, 0}, true);
  EXPECT_THAT(heard, ElementsAre("12", "20", "15", "10"));
}

TEST_F(ControlsTest, AListScrollsUnderItsMaskInPlaceOfClicking) {
  Show(R"(
    use: ui/scroll_list
    emptyText: nothing
    Rect: {at: bottom-left, size: [200, 120]}
    children: [{use: ui/button, name: Row$number, text: row $number, repeat: 5}])");
  const Ref<ScrollView> view = On<ScrollView>("List");
  Hear(On<Button>("Row2")->onClick, "click");
  EXPECT_THAT(Ui::VisibleTexts(), ElementsAre("row 1", "row 2"));

  Touch(0, {100, 20}, true);
  // A drag of 48 pixels is a quarter of the way the content can scroll, which takes the position
  // from 1, the top, to 0.75.
  Touch(0, {100, 68}, true);
  EXPECT_NEAR(view->NormalizedPosition().y, 0.75f, 1e-3f);
  // Rows scrolled above the list's 120 pixels are hidden and must not be hit there either.
  EXPECT_FALSE(Ui::HitTest({100, 140}));
  Touch(0, {100, 68}, false);
  Play(3);
  EXPECT_THAT(heard, ElementsAre());

  view->SetVerticalPosition(0);
  EXPECT_THAT(Ui::VisibleTexts(), ElementsAre("row 4", "row 5"));
  // Mouse positions count from the top, unlike the points in these tests.
  Do(Input::MouseMove{Ui::FlipY({100, 50})});
  Do(Input::Scroll{{0, 50}});
  EXPECT_EQ(view->NormalizedPosition().y, 1);

  view->SetVerticalPosition(0);
  for (const Ref<Object>& row : Named("Content")->Children()) row->SetActive(false);
  EXPECT_THAT(Ui::VisibleTexts(), ElementsAre("nothing"));
  // While waiting, the list shows its waiting sign and not the text for an empty list.
  On<ListStates>("List")->SetWaiting(true);
  EXPECT_THAT(Ui::VisibleTexts(), ElementsAre());
  EXPECT_TRUE(Named("Waiting")->IsActive());
  EXPECT_EQ(Pixels("Content")[3], 120);
}

TEST_F(ControlsTest, ADropdownOpensAboveWhenItMustAndClosesWithItsButton) {
  // There are three options, so value 7 falls back to the last, "c".
  Show("{use: ui/dropdown, options: [a, b, c], value: 7, Rect: {at: bottom}}");
  HearValues(On<Dropdown>("Dropdown")->onValueChanged);
  Tap("c");
  Tap("b");
  // Opens the list a second time; the tap elsewhere closes it without choosing, so no second value
  // is heard.
  Tap("b");
  Tap({5, 700});
  EXPECT_THAT(heard, ElementsAre("1"));
  EXPECT_THAT(Ui::VisibleTexts(), ElementsAre("b"));
  Tap("b");
  // Switching the canvas off must take the open list along.
  canvas->SetActive(false);
  EXPECT_THAT(Ui::VisibleTexts(), ElementsAre());
}

TEST_F(ControlsTest, AnInputFieldEditsByCharacters) {
  Show("{use: ui/input_field, placeholder: name, limit: 6}");
  const Ref<InputField> field = On<InputField>("Input");
  HearValues(field->onSubmit);
  // The field has not been tapped yet, so this text goes nowhere.
  Do(Input::Typing{"lost"});
  Tap("name");
  EXPECT_TRUE(Ui::IsTyping());
  // The limit of 6 cuts off the last letter. Left and Backspace then remove 語, and Home and Delete
  // remove ğ. Several of these letters take more than one byte, so an edit by bytes would break
  // them.
  Do(Input::Typing{"ğ<b>語яя"});
  Press(Key::Left);
  Press(Key::Backspace);
  Press(Key::Home);
  Press(Key::Delete);
  Press(Key::Enter);
  EXPECT_THAT(heard, ElementsAre("<b>я"));
  // The tag shows as typed and is not read as markup.
  EXPECT_THAT(Ui::VisibleTexts(), ElementsAre("<b>я"));
  EXPECT_FALSE(Ui::IsTyping());

  Show("{use: ui/input_field, kind: Password}");
  Tap("Input");
  Do(Input::Typing{"ab"});
  EXPECT_EQ(Ui::VisibleTexts().back(), "••");
  canvas->SetActive(false);
  EXPECT_FALSE(Ui::IsTyping());
}

}  // namespace
}  // namespace Korvan
