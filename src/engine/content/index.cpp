/*
 * Keeps one process-wide table from resource names to files, filled by mounting folders and read
 * by the lookups. Mounting turns each path into a name and merges theme files into the constants
 * as it meets them. Files whose name holds a {column} wait until the end, when each row of their
 * table makes one entry. A file is parsed on first demand and kept by path, so the entries made
 * from one file share one document.
 */
#include "engine/content/index.h"

#include <algorithm>
#include <filesystem>

#include "engine/content/expand.h"
#include "engine/content/yaml.h"
#include "engine/core/strings.h"

namespace Korvan::Index {
namespace {

namespace fs = std::filesystem;

struct State {
  std::vector<std::string> folders;
  Files files;
  // By path. A map's nodes do not move, so references that Parsed gave stay valid while other
  // files are added.
  std::map<std::string, Json> parsed;
  Json constants = Json::Map();
};

// Never destroyed: assets may hold what is gone by the time statics are.
State& state = *new State;

// With content/ mounted, content/resources/Prefabs/Options.yaml becomes "Prefabs/Options". Only
// the last extension goes: a.b.yaml gives "a.b".
std::string NameOf(const fs::path& file, const fs::path& folder) {
  constexpr std::string_view kResources = "resources/";
  const std::string name = file.lexically_relative(folder).replace_extension().generic_string();
  return name.starts_with(kResources) ? name.substr(kResources.size()) : name;
}

// For the pattern "icons/{id}", a row whose id is 3 adds "icons/3". Columns that the name does not
// mention are skipped.
void AddRows(const std::string& pattern, File file) {
  for (Json::Map& row : RowsOf(file.Parsed())) {
    std::string name = pattern;
    for (const auto& [column, value] : row) {
      const std::string placeholder = '{' + column + '}';
      if (name.find(placeholder) != name.npos) name = ReplaceAll(name, placeholder, value.AsString());
    }
    if (name == pattern) file.Parsed().Fail("no column of the table stands in the file's name");
    file.row = std::move(row);
    state.files[name].push_back(file);
  }
}

}  // namespace

const Json& File::Parsed() const {
  auto found = state.parsed.find(path);
  if (found == state.parsed.end()) found = state.parsed.emplace(path, ParseYaml(ReadFile(path), path)).first;
  return found->second;
}

void Mount(const std::string& folder) {
  if (!fs::is_directory(folder) || std::ranges::count(state.folders, folder) > 0) return;
  state.folders.push_back(folder);

  // Sorted by path, because a directory is listed in no fixed order and a theme entry sees only
  // the constants merged before it.
  std::map<std::string, std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) names.emplace(entry.path().string(), NameOf(entry.path(), folder));
  }
  std::vector<std::pair<std::string, File>> patterns;
  for (const auto& [path, name] : names) {
    const File file{path, fs::path(path).extension().string()};
    if (name.find('{') != name.npos) {
      patterns.emplace_back(name, file);
      continue;
    }
    state.files[name].push_back(file);
    if (name.starts_with("themes/") && file.IsYaml()) AddConstants(state.constants, file.Parsed());
  }
  // Last, since their tables are other files.
  for (const auto& [pattern, file] : patterns) AddRows(pattern, file);
}

Files& All() { return state.files; }

// The pointer leads into the table's own vector, so a later mount that adds a file under this name
// can invalidate it.
File* FindYaml(std::string_view name) {
  const auto found = state.files.find(name);
  if (found == state.files.end()) return nullptr;
  const auto file = std::ranges::find_if(found->second, &File::IsYaml);
  return file == found->second.end() ? nullptr : &*file;
}

const Json::Map& Constants() { return state.constants.AsMap(); }

}  // namespace Korvan::Index
