#include "engine/content/folders.h"

#include <filesystem>

#include "engine/content/resources.h"

namespace Korvan {
namespace {

namespace fs = std::filesystem;

// Every program lies somewhere below the build folder, which records where it was configured from.
fs::path BuildFolder() {
  for (fs::path folder = fs::read_symlink("/proc/self/exe"); folder.has_relative_path();) {
    folder = folder.parent_path();
    if (fs::is_symlink(folder / "project")) return folder;
  }
  throw DataError("the content was not found: run this program from the folder it was built in");
}

}  // namespace

std::string ProjectFolder() { return fs::read_symlink(BuildFolder() / "project").string(); }

void MountGameContent() {
  Resources::Mount(ProjectFolder() + "/content");
  Resources::Mount((BuildFolder() / "content").string());
}

}  // namespace Korvan
