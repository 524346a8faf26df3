#include "engine/ui/inspect.h"
#include "game/shell/language/dil.h"
#include "game/shell/language/lang_text.h"
#include "game/shell/language/language_handler.h"
#include "game/shell/language/language_mark.h"
#include "game/shell/language/translate.h"
#include "game/shell/shell_test.h"

namespace Korvan {
namespace {

struct Languages : ShellTest {
  Languages() {
    language = 1;
    Build("{LanguageHandler: {LanguageDataText: ShellTest/language, thaiFonts: {Heading: Bold}}}");
  }
};

TEST_F(Languages, AScenesWholeTextsAreTranslatedAtItsStart) {
  Build(R"(
- {name: Hidden, active: false, Text: {text: Play}}
- {name: Blank, Text: {text: "Play "}}
- {name: Letter, Text: {text: X}}
- {name: SecondFile, Text: {text: Stop}}
- {tag: Verbatim, children: [{name: Nickname, Text: {text: Play}}]}
- {use: ui/dropdown, options: [Play, Stop]})");
  Step();
  EXPECT_EQ(TextOf("Hidden"), "Oyna") << "the first of two rows counts";
  EXPECT_EQ(TextOf("Blank"), "Play ");
  EXPECT_EQ(TextOf("Letter"), "X");
  EXPECT_EQ(TextOf("SecondFile"), "Dur");
  EXPECT_EQ(TextOf("Nickname"), "Play");
  EXPECT_EQ(On<Dropdown>("Dropdown")->Options()[1].text, "Dur");
}

TEST_F(Languages, ATemplateThatLoadsLaterIsTranslatedToo) {
  Step();
  const auto popup = Instantiate(Resources::Require<Template>("Prefabs/Popups/TestPopup"));
  EXPECT_EQ(popup->Get<Text>()->GetText(), "Oyna");
}

TEST_F(Languages, AShortRowOrAWrongLanguageLeavesEnglishAndSaysSo) {
  Build("{name: Label, Text: {text: Play, font: Heading}}");
  for (const int wrong : {12, -1, 99}) {
    LanguageHandler::Instance()->ChangeLanguage(static_cast<LanguageHandler::Language>(wrong), true);
    EXPECT_EQ(TextOf("Label"), "Play");
    EXPECT_EQ(Tr("Play"), "Play");
  }
  EXPECT_EQ(Logged("[LANG]  Translation Catche: Play"), 3);
  EXPECT_EQ(On<Text>("Label")->GetFont(), Font::Bold);
}

TEST_F(Languages, TheCheckNamesLinesOfAnotherWidth) {
  Build("{LanguageHandler: {LanguageDataText: ShellTest/ragged}}")->Get<LanguageHandler>()->CheckDataFile();
  EXPECT_EQ(Logged("sütunlu"), 1);
  EXPECT_EQ(Logged("[LANG] Dil Verisinde 2. satır, 2 sütunlu !!!"), 1);
  EXPECT_EQ(Logged("[LANG]  Checked: 3"), 1);
}

TEST_F(Languages, OnlyTheListedLanguagesStopATextFromShrinking) {
  Build(R"(
use: ui/canvas
children:
  - repeat: [1, 2]
    name: Label $item
    Rect: {size: [60, 24]}
    Text: {text: Unbelievable, size: 20, minSize: 6, wrap: false}
    BestFitControl: {languageIndex: [$item]})");
  EXPECT_THAT(Ui::TextProblems(), testing::ElementsAre(testing::HasSubstr("Label 1")));
}

TEST_F(Languages, ValuesAreFilledIntoTheTranslation) {
  EXPECT_EQ(Tr("{0} has {1} gold", "{bob}", 5), "5 altın: {bob}");
  language = 2;
  EXPECT_EQ(Tr("{0} has {1} gold", "bob", 5), "bob has 5 gold") << "the German row is broken";
}

TEST_F(Languages, LangTextKeepsToItsFirstTextUnlessToldNotTo) {
  for (const bool cached : {true, false}) {
    const auto label =
        Build(fmt::format("{{Text: {{text: Play}}, LangText: {{checkForCache: {}}}}}", cached));
    label->Get<Text>()->SetText("Stop");
    label->Get<LangText>()->Translate();
    EXPECT_EQ(label->Get<Text>()->GetText(), cached ? "Oyna" : "Dur");
  }
  Build("{ForceCleanToMemory: {}, children: [{name: Label, Text: {text: Stop}}]}");
  EXPECT_EQ(TextOf("Label"), "Dur");
}

TEST_F(Languages, DilReplacesTheLongestPhraseAndRestoresSizesExactly) {
  Build("{name: Label, Dil: {csvFile: ShellTest/dil}, Text: {text: Go to the big map!, size: 21}}");
  Step();
  EXPECT_EQ(TextOf("Label"), "Go to the büyük harita!");
  EXPECT_EQ(On<Text>("Label")->FontSize(), 18);
  for (const int id : {1, 1, 0}) Dil::Instance()->SetLang(id);
  EXPECT_EQ(TextOf("Label"), "Go to the big map!");
  EXPECT_EQ(On<Text>("Label")->FontSize(), 21);
}

TEST_F(Languages, OnlyTheButtonOfTheLanguageInUseIsMarked) {
  const auto marked = [&] {
    const auto flags = Build(R"(
children:
  - repeat: [{flag: US, id: 0, us: true}, {flag: UK, id: 0, us: false}, {flag: Japanese, id: 9, us: false}]
    name: $flag
    LanguageMark: {language: $id, america: $us, mark: ./InUse}
    children: [{name: InUse}])");
    std::vector<std::string> names;
    for (const Ref<Object>& card : flags->Children()) {
      if (card->FindChild("InUse")->IsActive()) names.push_back(card->name);
    }
    DestroyNow(flags);
    return names;
  };
  language = 0;
  EXPECT_THAT(marked(), testing::ElementsAre("UK")) << "a language's own flag, until another is chosen";
  LanguageMark::RememberFlag(/*america=*/true, /*brazil=*/false);
  EXPECT_THAT(marked(), testing::ElementsAre("US"));
  language = 9;
  LanguageMark::RememberFlag(false, false);
  EXPECT_THAT(marked(), testing::ElementsAre("Japanese"));
}

}  // namespace
}  // namespace Korvan
