/*
 * Gives each test a world with the game's content mounted and a known random seed, and clears it
 * afterwards. Time in the world passes here only through Step and Play. Log lines are collected
 * from construction on, for Logged to search.
 */
#include "support/world_test.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/content/folders.h"
#include "engine/content/module.h"
#include "engine/content/resources.h"
#include "engine/core/fault.h"
#include "engine/core/random.h"
#include "engine/core/world.h"

namespace Korvan {

namespace fs = std::filesystem;

WorldTest::WorldTest()
    : expectedFaults(Faults::Count()),
      tap([this](Log::Level, std::string_view line) { lines.emplace_back(line); }) {
  InstallOnce(InstallContent);
  MountGameContent();
  Resources::Mount(ProjectFolder() + "/tests/content");
  // Keeps the draws of one test from depending on the tests before it.
  Random::Seed(1);
}

WorldTest::~WorldTest() {
  World::Clear();
  Resources::ReleaseAll();
  World::Clear();
  // Compared last, so that faults during the clearing count too. Those of earlier tests are part
  // of the starting count.
  EXPECT_EQ(Faults::Count(), expectedFaults) << "see the log for the faults";
}

void WorldTest::InstallOnce(void (*install)()) {
  static std::set<void (*)()> installed;
  // insert reports true only for a function that is new to the set, so each runs once per process.
  if (installed.insert(install).second) install();
}

void WorldTest::Step(int frames) {
  for (int frame = 0; frame < frames; ++frame) World::Step(kFrame);
}

// Rounds, because a quotient just under a whole number would otherwise lose a frame.
void WorldTest::Play(float seconds) { Step(RoundToInt(seconds / kFrame)); }

int WorldTest::Logged(std::string_view text) const {
  return static_cast<int>(
      std::ranges::count_if(lines, [&](const auto& line) { return line.find(text) != line.npos; }));
}

TemporaryFolder::TemporaryFolder() : path(fs::temp_directory_path() / "korvan-XXXXXX") {
  // mkdtemp replaces the X's in `path` itself with the name it made.
  if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  fs::remove_all(path, ignored);
}

std::string TemporaryFolder::Write(const std::string& name, std::string_view text) const {
  const fs::path file = fs::path(path) / name;
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
  return file.string();
}

}  // namespace Korvan
