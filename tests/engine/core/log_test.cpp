/*
 * Checks that the log holds lines until its file opens, keeps a limited number of earlier runs,
 * passes only alerts on to the terminal, and names the path when it cannot write there.
 */
#include "engine/core/log.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "support/world_test.h"

namespace Korvan {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

std::string Read(const std::string& path) {
  std::ifstream file(path);
  return {std::istreambuf_iterator<char>(file), {}};
}

// Each case runs in a process of its own, so this one may send the log to a file for good.
TEST(LogFile, TakesEveryLineKeepsTheLastRunsAndLeavesTheTerminalTheAlerts) {
  const TemporaryFolder folder;
  const std::string path = folder.Path() + "/game.log";
  const auto kept = [&](int number) { return folder.Path() + "/game." + std::to_string(number) + ".log"; };
  std::vector<std::string> heard;
  const Log::Tap tap([&](Log::Level, std::string_view line) { heard.emplace_back(line); });

  testing::internal::CaptureStderr();
  Log::HoldForFile("game", false);
  Log::Info("held for the file");
  Log::Alert(Log::Level::Warning, "the disk is <b>full</b>");
  Log::OpenFile(path, 3);
  Log::Error("run 1");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "game: the disk is full\n");
  EXPECT_THAT(Read(path),
              testing::ContainsRegex("I held for the file\n.* W the disk is full\n.* E run 1\n$"));
  EXPECT_EQ(heard.size(), 3U);

  // Each opening moves the older files up by one. With a limit of 3, run 4 ends in game.log, run 3
  // in game.1.log and run 2 in game.2.log, while run 1 is dropped.
  for (int run = 2; run <= 4; ++run) {
    Log::OpenFile(path, 3);
    Log::Info("run {}", run);
  }
  EXPECT_THAT(Read(path), AllOf(HasSubstr("run 4"), Not(HasSubstr("run 3"))));
  EXPECT_THAT(Read(kept(1)), HasSubstr("run 3"));
  EXPECT_THAT(Read(kept(2)), HasSubstr("run 2"));
  EXPECT_FALSE(std::filesystem::exists(kept(3)));
}

TEST(LogFile, SaysWhereItCannotBeWritten) {
  const TemporaryFolder folder;
  // A plain file stands where the path needs a folder, so opening must fail.
  const std::string blocked = folder.Write("file", "") + "/game.log";
  EXPECT_THROW(
      {
        try {
          Log::OpenFile(blocked, 5);
        } catch (const std::runtime_error& error) {
          EXPECT_THAT(error.what(), HasSubstr(blocked));
          // Thrown again so that EXPECT_THROW can check the type after the message has been
          // checked.
          throw;
        }
      },
      std::runtime_error);
}

}  // namespace
}  // namespace Korvan
