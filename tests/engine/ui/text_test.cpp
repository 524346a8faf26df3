/*
 * Checks how text is broken into lines, styled, shrunk and reported on. Line breaking is tested on
 * Ui::Paragraph directly, through Lines, and markup first on Ui::StyledText. The other tests show
 * labels and buttons through UiTest and ask Ui::TextProblems what is wrong with them or
 * Ui::VisibleTexts what can be read.
 */
#include "engine/core/strings.h"
#include "engine/ui/paragraph.h"
#include "engine/ui/ui_test.h"

namespace Korvan {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using TextTest = UiTest;

// Shapes the text, fits it to a box and gives back its lines as UTF-8. The box is 20 units wide
// for each em, so 4.5 gives 90, and 1000 high, so that width alone decides the breaks.
std::vector<std::string> Lines(std::string_view text, float ems) {
  Ui::Paragraph paragraph;
  paragraph.Shape(text, Font::Body, true);
  paragraph.Fit({{ems * 20, 1000}, 20, 20, true});
  std::vector<std::string> lines;
  for (const auto& [begin, end, width] : paragraph.Lines()) {
    lines.emplace_back();
    // A line is a range of characters whose end is not part of it. The space at which a line
    // breaks stays in it, as in "hold the ", but a newline does not.
    for (int i = begin; i < end; ++i) AppendCharacter(lines.back(), paragraph.Content().characters[i]);
  }
  return lines;
}

TEST_F(TextTest, LinesBreakBetweenWordsAsEachScriptDoes) {
  const struct {
    std::string_view text;
    float ems;
    std::vector<std::string> lines;
  } cases[] = {
      {"hold the street\nnow", 4, {"hold the ", "street", "now"}},
      {"坚守街道，直到", 4.5f, {"坚守", "街道，", "直到"}},
      {"初めてならチュートリアルから。", 10, {"初めてなら", "チュートリアルから。"}},
      {"オンラインでプレイ", 6, {"オンラインで", "プレイ"}},
      {"새벽까지 거리를", 5.5f, {"새벽까지 ", "거리를"}},
      {"ป้องกันถนน", 4.2f, {"ป้องกัน", "ถนน"}},
      // A word too long for any line is split where it must be.
      {"WWWW", 2, {"WW", "WW"}},
  };
  for (const auto& [text, ems, lines] : cases) EXPECT_EQ(Lines(text, ems), lines) << text;
}

TEST_F(TextTest, ALoneCharacterTakesTheLastWordOfTheLineBefore) {
  // Filling the first line would leave B alone on the second, so "plan " moves down with it.
  EXPECT_THAT(Lines("We need a plan B", 7), ElementsAre("We need a ", "plan B"));
  // Nine full-width characters fit into 9.2 ems, which would leave one character and its full
  // stop. Punctuation doesn't count as company, so the word before comes along.
  EXPECT_THAT(Lines("初来乍到？先玩教程吧。", 9.2f), ElementsAre("初来乍到？先玩", "教程吧。"));
  EXPECT_THAT(Lines("Hold on\nA", 3), ElementsAre("Hold ", "on", "A")) << "a line of its own is meant";
}

TEST_F(TextTest, MarkUpNestsAndCanBeEscaped) {
  Ui::StyledText styled;
  styled.Parse("<b><color=\"red\">a<color=#00FF00>b</color>c</color></b>d", true);
  ASSERT_EQ(styled.characters, U"abcd");
  // Styles go by character: b has the inner color, c gets the outer one back when the inner tag
  // closes, and d has neither color nor weight.
  EXPECT_EQ(styled.styles[1].color, (Color{0, 1, 0}));
  EXPECT_EQ(styled.styles[2].color, Color::Parse("red"));
  EXPECT_TRUE(styled.styles[2].bold);
  EXPECT_FALSE(styled.styles[3].bold || styled.styles[3].color);

  Show("use: ui/label");
  // A tag that is unknown, unmatched or has a bad value is shown as written. An icon adds no text,
  // and the space after it is left out too.
  const std::pair<std::string, std::string> cases[] = {
      {"1 < 2 <i> </b> <color=nope>", "1 < 2 <i> </b> <color=nope>"},
      {"<icon=coin> 50", "50"},
      {"<b>" + Text::Escape("</b><color=red>hi") + "</b>", "</b><color=red>hi"}};
  for (const auto& [text, shown] : cases) {
    On<Text>("Label")->SetText(text);
    EXPECT_THAT(Ui::VisibleTexts(), ElementsAre(shown));
  }
}

TEST_F(TextTest, TextShrinksToFitAndReportsWhenItCannot) {
  Show("{use: ui/primary_button, text: Spielfortschritt, Rect: {size: [140, 40]}}");
  EXPECT_THAT(Ui::TextProblems(), ElementsAre());
  EXPECT_LE(On<Text>("Label")->InkBox().Size().x, 100.1f);
  EXPECT_LT(On<Text>("Label")->InkBox().Size().y, 22);

  On<Text>("Label")->SetText("キャラクター");
  // The text has no spaces and counts as one word, so a smaller size is preferred to a second
  // line.
  EXPECT_THAT(Ui::TextProblems(), ElementsAre()) << "shrinks rather than split the word";
  EXPECT_LT(On<Text>("Label")->InkBox().Size().y, 22);

  // Too long even at the smallest size. Contains allows for other problems reported along with the
  // overflow.
  On<Text>("Label")->SetText(std::string(200, 'w'));
  EXPECT_THAT(Ui::TextProblems(), Contains(HasSubstr("overflows")));
  // The character is from a private use plane, so no font is expected to have it.
  On<Text>("Label")->SetText("\U000F7777");
  EXPECT_THAT(Ui::TextProblems(), ElementsAre(HasSubstr("no glyph")));
  On<Text>("Label")->SetText("OK");
  // Half the canvas's width to the side, which takes part of the button off the screen.
  On<Rect>("Button")->SetAnchoredPosition({640, 0});
  EXPECT_THAT(Ui::TextProblems(), ElementsAre(HasSubstr("cut off")));
  EXPECT_THROW(Show("{use: ui/icon, icon: no-such-icon}"), DataError);
}

TEST_F(TextTest, ABoxThatCannotShrinkReportsASplitWordAndALoneCharacter) {
  // With minSize equal to size the text can't shrink, and 60 units hold three full-width
  // characters of 20, so this word of six must be split.
  Show("{use: ui/label, text: インベントリ, size: 20, Text: {minSize: 20}, Rect: {size: [60, 200]}}");
  EXPECT_THAT(Ui::TextProblems(), ElementsAre(HasSubstr("breaks a line inside a word")));
  On<Text>("Label")->SetText("a street");
  EXPECT_THAT(Ui::TextProblems(), ElementsAre(HasSubstr("leaves a character alone")));
  On<Text>("Label")->SetText("a bc");
  EXPECT_THAT(Ui::TextProblems(), ElementsAre());
}

TEST_F(TextTest, OnlyWhatShowsIsVisible) {
  Show(R"(
    - {use: ui/label, text: behind}
    - use: ui/page
      title: page
      children:
        - {Group: {alpha: 0}, children: [{Group: {}, children: [{use: ui/label, text: faded}]}]}
        - {use: ui/label, text: inactive, active: false})");
  EXPECT_THAT(Ui::VisibleTexts(), ElementsAre("page"));
  EXPECT_TRUE(Ui::IsWindowOpen());
  Tap("Back");
  EXPECT_THAT(Ui::VisibleTexts(), ElementsAre("behind"));
  EXPECT_FALSE(Ui::IsWindowOpen());
}

}  // namespace
}  // namespace Korvan
