/*
 * Connects content loading to the engine and checks the content as a whole. Installing registers
 * the text loaders and the release of assets at quit. Checking goes through the index by name,
 * gathers what each name throws, and turns that into sorted messages without duplicates.
 */
#include "engine/content/module.h"

#include <set>

#include "engine/content/builder.h"
#include "engine/content/expand.h"
#include "engine/content/resources.h"
#include "engine/content/template.h"
#include "engine/content/yaml.h"
#include "engine/core/world.h"

namespace Korvan {
namespace {

Shared<Asset> LoadText(const std::string& file) {
  auto asset = std::make_shared<TextAsset>();
  asset->text = ReadFile(file);
  return asset;
}

// Loading a template only reads its document, so Root is called to build the objects too. A scene
// is built into a draft that is never launched.
void Check(const std::string& name, const Index::File& file) {
  if (name.starts_with("scenes/")) {
    Draft draft(Draft::Kind::Template);
    BuildObjects(SceneObjects(Expand(file)), draft);
  } else if (const auto found = Resources::Load<Template>(name)) {
    found->Root();
  }
}

}  // namespace

void InstallContent() {
  Resources::AddLoader(".txt", LoadText);
  Resources::AddLoader(".glsl", LoadText);
  World::At(World::QuitStage::ReleaseResources).Add(Owner::Forever(), Resources::ReleaseAll);
}

std::vector<std::string> CheckContent() {
  std::vector<std::pair<const Index::File*, std::string>> failures;
  for (const auto& [name, files] : Index::All()) {
    try {
      Check(name, files.front());
    } catch (const std::exception& error) {
      failures.emplace_back(&files.front(), error.what());
    }
  }
  // A file that others use may need their objects around it, and has been checked as a part of them.
  std::set<std::string> errors;
  // Sorted out only now, since the file that uses another may come later in the index. The path is
  // added where the message lacks it, and the set merges equal messages from several rows of one
  // table.
  for (const auto& [file, error] : failures) {
    if (!file->used)
      errors.insert(error.find(file->path) == error.npos ? error + " (in " + file->path + ')' : error);
  }
  return {errors.begin(), errors.end()};
}

}  // namespace Korvan
