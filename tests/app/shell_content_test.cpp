// What docs/screens.md asks of every feature's content.
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "app/modules.h"
#include "engine/content/builder.h"
#include "engine/content/expand.h"
#include "engine/content/folders.h"
#include "engine/core/strings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/element.h"
#include "game/shell/flow/scene_loader.h"
#include "game/shell/language/language_handler.h"
#include "game/shell/language/translate.h"
#include "game/shell/panels/open_panel.h"
#include "support/world_test.h"

namespace Korvan {
namespace {

std::string Contents(const std::filesystem::path& file) {
  return (std::ostringstream() << std::ifstream(file).rdbuf()).str();
}

// The "{0}", "{1}"... of a text.
std::set<std::string> Placeholders(std::string_view text) {
  // "Wave {0} of {1}" gives "{0" and "{1", without the closing brace. Being a set, it ignores
  // order and repetition, so a translation may move its placeholders about.
  std::set<std::string> found;
  for (std::size_t at = 0; (at = text.find('{', at)) != text.npos; ++at) {
    found.emplace(text.substr(at, text.find('}', at) - at));
  }
  return found;
}

// Takes the string literals that stand side by side off the start of some code.
std::string PopLiterals(std::string_view& code) {
  // The view is advanced past what was read: from "Open " "door") it gives Open door and leaves
  // the bracket. Code that does not start with a quote gives an empty text.
  std::string text;
  while ((code = Trim(code)).starts_with('"')) {
    for (code.remove_prefix(1); code.front() != '"'; code.remove_prefix(1)) {
      // A backslash is dropped and the character after it kept, so an escaped quote does not end
      // the literal.
      code.remove_prefix(code.front() == '\\');
      text += code.front();
    }
    code.remove_prefix(1);
  }
  return text;
}

// Whether a key of an object names a component that is laid out or drawn on a screen.
bool IsScreenElement(const std::string& key) {
  // Telling what a type is means making one, so the answer is kept, for unknown names too.
  static std::map<std::string, bool, std::less<>> known;
  // The type is the part of the key before the first blank: "Text title" is looked up as "Text".
  const std::string type = key.substr(0, key.find(' '));
  if (const auto found = known.find(type); found != known.end()) return found->second;
  const TypeInfo* info = std::isupper(static_cast<unsigned char>(type[0])) ? Types::Find(type) : nullptr;
  // The instance serves only the casts below and is destroyed on return. A type that cannot be
  // created counts as no screen element.
  const std::unique_ptr<Reflected> made(info && info->create ? info->create() : nullptr);
  return known[type] = dynamic_cast<Element*>(made.get()) || dynamic_cast<Canvas*>(made.get());
}

// Goes by the file in which the value was written, not by the screen that it ended up in.
bool IsTheThemes(const Json& value) {
  return value.source.file &&
         std::string_view(value.source.file).find("content/themes/") != std::string_view::npos;
}

// The colours written as "#RRGGBB" or "#RRGGBBAA" on objects of a screen, and on all below them, rather than
// taken from content/themes/: as "file:line: colour". The world's models and effects keep their own.
void FindWrittenColours(const Json& node, bool onScreen, std::vector<std::string>& found) {
  if (node.IsList()) {
    for (const Json& item : node.AsList()) FindWrittenColours(item, onScreen, found);
  } else if (node.IsMap()) {
    // One screen element among the keys puts the whole map on the screen, its other entries
    // included, and nothing further down takes that back.
    onScreen = onScreen || std::ranges::any_of(
                               node.AsMap(), [](const auto& entry) { return IsScreenElement(entry.first); });
    for (const auto& [key, value] : node.AsMap()) FindWrittenColours(value, onScreen, found);
  } else if (onScreen && node.IsString() && node.AsString().starts_with('#') &&
             Color::Parse(node.AsString()) && !IsTheThemes(node)) {
    found.push_back(fmt::format("{}:{}: {}", node.source.file ? node.source.file : "?", node.source.line,
                                node.AsString()));
  }
}

// Lets a test visit the built content file by file and check texts against the joined language
// table.
class ShellContent : public WorldTest {
 protected:
  ShellContent() { InstallModules(); }

  // Builds each scene and template of the game in turn, without waking it. A file that others use is seen in
  // those.
  static void ForEachFile(const std::function<void(const std::string& name, const Json& document)>& visit) {
    // Expanding everything comes first, because the second loop asks whether a file is used by
    // others, and that can be answered only when all of them have been expanded.
    std::map<std::string, Json> documents;
    for (const auto& [name, files] : Index::All()) {
      const Index::File& file = files.front();
      if (!file.IsYaml() || file.path.find("tests/content/") != std::string::npos) continue;
      try {
        // A file that needs a parameter cannot be expanded alone, and one that fails to expand is
        // left out instead of ending the test.
        if (!HasRequiredParameter(file.Parsed())) documents[name] = Expand(file);
      } catch (const DataError&) {
      }
    }
    for (const auto& [name, document] : documents) {
      const bool isScene = name.starts_with("scenes/");
      if (!isScene && (Index::FindYaml(name)->used || document.Find("asset") || !IsObject(document)))
        continue;
      // The draft lives for one turn of the loop, so a visitor finds the objects of this file
      // only. They are templates, which is why visitors search with Include::Templates.
      Draft draft(Draft::Kind::Template);
      BuildObjects(isScene ? SceneObjects(document) : document, draft);
      visit(name, document);
    }
  }

  void ExpectRow(const std::string& text, const std::string& where) const {
    // The failure does not stop the test, so one run lists every missing row.
    if (IsTranslatable(text) && !table.Find(text)) {
      ADD_FAILURE() << where << ": content/language/ has no row for \"" << text << '"';
    }
  }

  const LanguageTable table{LanguageTable::Join("language")};
};

TEST_F(ShellContent, EveryRowIsWholeAndNoTwoDisagree) {
  for (const std::string& file : Resources::Names("language")) {
    for (const auto& row : LanguageTable::Rows(Resources::Require<TextAsset>(file)->text)) {
      SCOPED_TRACE(file + ": " + row.front());
      // This has to stop the test, since the columns are read by index below.
      ASSERT_EQ(std::ssize(row), LanguageHandler::kLanguageCount);
      // Repeating a row is allowed as long as every column agrees.
      EXPECT_TRUE(row == *table.Find(row.front())) << "an earlier row translates it otherwise";
      // Column 0 is the key itself.
      for (std::size_t language = 1; language < row.size(); ++language) {
        const std::string& translation = row[language];
        EXPECT_FALSE(IsBlank(translation));
        EXPECT_EQ(Placeholders(translation), Placeholders(row.front())) << translation;
        // A text may be looked up again after it has been translated.
        if (const auto* other = table.Find(translation)) {
          // If the translation is also a key, that row must give the same word back in this
          // language, so that a second lookup changes nothing.
          EXPECT_EQ(other->at(language), translation) << "the translation is another row's key";
        }
      }
    }
  }
}

TEST_F(ShellContent, EveryAuthoredTextHasARow) {
  int seen = 0;
  ForEachFile([&](const std::string& file, const Json&) {
    for (const Ref<Text>& text : FindAll<Text>(Include::Templates)) {
      ++seen;
      // Mark-up alone needs no translation.
      if (IsVerbatim(text->Self()) || !IsTranslatable(text->PlainText())) continue;
      ExpectRow(text->GetText(), file + ' ' + text->Path());
    }
    for (const Ref<Dropdown>& dropdown : FindAll<Dropdown>(Include::Templates)) {
      if (IsVerbatim(dropdown->Self())) continue;
      for (const DropdownOption& option : dropdown->Options()) ExpectRow(option.text, file);
    }
  });
  // Without this, the test would pass even if no file had been built or no text found.
  EXPECT_GT(seen, 20);

  // Tips and scene names are kept in the manager's lists, so no Text found above need hold them.
  const auto list = zs_SceneLoaderUtils::GetSceneLoaderManager();
  for (const std::string& tip : list->tipsList) ExpectRow(tip, "the tips");
  for (const auto& entry : list->sceneList) {
    for (const std::string& text : {entry.displayName, entry.description})
      ExpectRow(text, "SceneLoaderManager");
  }
}

TEST_F(ShellContent, EveryTextThatCodeTranslatesHasARow) {
  for (const auto& file : std::filesystem::recursive_directory_iterator(ProjectFolder() + "/src")) {
    if (file.path().extension() != ".cpp") continue;
    const std::string source = Contents(file.path());
    // Starting at 1 keeps source[at - 1] inside the string. The search is over plain text, so a
    // call inside a comment counts as well.
    for (std::size_t at = 1; (at = source.find("Tr(", at)) != source.npos; ++at) {
      std::string_view code = std::string_view(source).substr(at + 3);
      // A letter or digit before it means the end of a longer name, such as Str(. A call given a
      // variable instead of a literal yields an empty text.
      if (!std::isalnum(source[at - 1])) ExpectRow(PopLiterals(code), file.path());
    }
  }
}

TEST_F(ShellContent, EverySceneCanBeReachedAndLeft) {
  const auto list = zs_SceneLoaderUtils::GetSceneLoaderManager();
  // The check runs both ways: each listed scene must exist, and below, each scene file must be
  // listed.
  for (const auto& entry : list->sceneList) EXPECT_TRUE(Scenes::Exists(entry.sceneName)) << entry.sceneName;
  ForEachFile([&](const std::string& file, const Json&) {
    if (!file.starts_with("scenes/")) return;
    // The list has names without the folder: "scenes/Town" is looked up as "Town".
    EXPECT_TRUE(list->GetSceneInfo(file.substr(file.find('/') + 1)))
        << file << " is not in SceneLoaderManager";
    EXPECT_EQ(FindAll<zs_SceneLoader>(Include::Templates).size(), 1u) << file;
    EXPECT_TRUE(Find<Component>(Include::Templates).As<LanguageHandler>())
        << file << " must start with scene/services";
  });
}

TEST_F(ShellContent, ScreensTakeEveryColourFromTheTheme) {
  // A shared file turns up in many screens, and the set reports each of its colours once.
  std::set<std::string> written;
  ForEachFile([&](const std::string&, const Json& document) {
    std::vector<std::string> found;
    FindWrittenColours(document, false, found);
    written.insert(found.begin(), found.end());
  });
  for (const std::string& colour : written) {
    ADD_FAILURE() << colour
                  << " is written on a screen: take a colour of content/themes/, such as $color.line/50%";
  }
}

TEST_F(ShellContent, NoPanelButtonLeadsNowhere) {
  ForEachFile([](const std::string& file, const Json&) {
    for (const Ref<PanelButton>& button : FindAll<PanelButton>(Include::Templates)) {
      // A popup goes before a panel. A button that names neither passes, since it opens nothing.
      const std::string name = button->popup.empty() ? button->panel : "Popups/" + button->popup;
      EXPECT_TRUE(name.empty() || Index::FindYaml("Prefabs/" + name)) << file << " opens " << name;
    }
  });
}

}  // namespace
}  // namespace Korvan
