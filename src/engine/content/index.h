#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/json.h"

// The mounted files by resource name. Only the engine's own loading looks here; see resources.h.
namespace Korvan::Index {

struct File {
  std::string path;
  std::string extension;
  // The row of its table that this name stands for, when one file makes several resources.
  Json::Map row;
  // Some other file has taken this one in with `use` or `repeat`.
  bool used = false;
  // Null inside for a file that is no asset.
  std::optional<Shared<Asset>> loaded;

  bool IsYaml() const { return extension == ".yaml"; }
  // As written, parsed once.
  const Json& Parsed() const;
};

// A name has several files when they differ only in their extension.
using Files = std::map<std::string, std::vector<File>, std::less<>>;

void Mount(const std::string& folder);
Files& All();
File* FindYaml(std::string_view name);
// The merged files of themes/.
const Json::Map& Constants();

}  // namespace Korvan::Index
