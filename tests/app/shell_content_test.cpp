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
#include "engine/ui/dropdown.h"
#include "game/shell/flow/scene_loader.h"
#include "game/shell/language/lang_text.h"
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
  std::set<std::string> found;
  for (std::size_t at = 0; (at = text.find('{', at)) != text.npos; ++at) {
    found.emplace(text.substr(at, text.find('}', at) - at));
  }
  return found;
}

// Takes the string literals that stand side by side off the start of some code.
std::string PopLiterals(std::string_view& code) {
  std::string text;
  while ((code = Trim(code)).starts_with('"')) {
    for (code.remove_prefix(1); code.front() != '"'; code.remove_prefix(1)) {
      code.remove_prefix(code.front() == '\\');
      text += code.front();
    }
    code.remove_prefix(1);
  }
  return text;
}

class ShellContent : public WorldTest {
 protected:
  ShellContent() { InstallModules(); }

  // Builds each scene and template of the game without waking it. Files that others use are seen in those.
  static void ForEachTree(const auto& visit) {
    std::map<std::string, Ref<Object>> trees;
    for (const auto& [name, files] : Index::All()) {
      if (!files.front().IsYaml() || files.front().path.find("tests/content") != std::string::npos) continue;
      try {
        if (name.starts_with("scenes/")) {
          Draft draft(Draft::Kind::Template);
          BuildObjects(SceneObjects(Expand(files.front())), draft);
          const std::size_t before = FindAll<Component>(Include::Templates).size();
          (void)before;
        }
      } catch (const DataError&) {
      }
    }
  }
};

}  // namespace
}  // namespace Korvan
