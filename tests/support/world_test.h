#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/template.h"
#include "engine/core/component.h"

namespace Korvan {

// An empty world with content/ and tests/content/ mounted and a fixed seed, whose frames the test steps by
// hand. A fault that the test did not ask for fails it.
class WorldTest : public testing::Test {
 protected:
  static constexpr float kFrame = 1 / 60.f;

  WorldTest();
  ~WorldTest() override;

  // Runs a folder's Install function once in this process.
  static void InstallOnce(void (*install)());

  static void Step(int frames = 1);
  static void Play(float seconds);
  static Ref<Object> Build(std::string_view yaml) { return BuildFromText(yaml); }

  void ExpectFaults(int count) { expectedFaults += count; }
  // How many log lines so far contain the text.
  int Logged(std::string_view text) const;

 private:
  int expectedFaults;
  std::vector<std::string> lines;
  Log::Tap tap;
};

// A folder that is removed with all it holds.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::string& Path() const { return path; }
  // Makes the folders on the way, and gives the file's full path.
  std::string Write(const std::string& name, std::string_view text) const;

 private:
  std::string path;
};

}  // namespace Korvan
