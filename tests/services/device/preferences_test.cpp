/*
 * Tests how preferences are kept on disk: exact types, recovery from a spare copy, transactions,
 * one process at a time, and survival of a kill in the middle of saving. The fixture opens them in
 * a temporary folder, and tests reopen that folder to see what was really flushed, or write into
 * it to damage the files. Two tests fork a second process, with Fork returning when the child is
 * ready and Kill ending and reaping it.
 */
#include "services/device/preferences.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <filesystem>

#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "services/device/device.h"
#include "services/settings/files.h"
#include "support/world_test.h"

namespace Korvan::Preferences {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class PreferencesTest : public WorldTest {
 protected:
  PreferencesTest() { Reopen(); }
  ~PreferencesTest() override { Close(); }

  void Reopen() { Open(folder.Path()); }
  std::string Text(const std::string& name) const { return Files::Read(folder.Path() + '/' + name).value(); }

  // Runs `work` in a second process, and returns once that has called the function it is given.
  int Fork(const std::function<void(const std::function<void()>& ready)>& work) {
    int signal[2];
    EXPECT_EQ(pipe(signal), 0);
    const int child = fork();
    if (child == 0) {
      Reopen();
      work([&] { close(signal[1]); });
      // Reached only when the work returns by itself; Kill then finds a normal exit and fails the
      // test.
      _exit(1);
    }
    // While this end stays open here too, the read below could not see the end of the pipe when
    // the child closes its own.
    close(signal[1]);
    char byte;
    EXPECT_EQ(read(signal[0], &byte, 1), 0);
    close(signal[0]);
    return child;
  }

  static void Kill(int child) {
    int status = 0;
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status));
  }

  // Members go after the destructor body, so Close runs while the folder still exists.
  TemporaryFolder folder;
};

TEST_F(PreferencesTest, FlushedValuesComeBackExactlyAndWithTheirTypes) {
  const float floats[] = {0.1f, 3, -1e-40f, 3.4e38f, INFINITY};
  for (const float value : floats) SetFloat(fmt::format("float {}", value), value);
  // Kept out of the array, since NaN never equals itself.
  SetFloat("nan", NAN);
  SetInt("int", -2147483648);
  // The length is given because of the zero byte: 2 quotes, 9 bytes of Thai, newline, zero and
  // full stop make 14.
  SetString("text", std::string("\"ไทย\"\n\0.", 14));
  SetString("digits", "5");
  SetString("stray", "a\xFF");
  ASSERT_TRUE(Flush());
  SetInt("unflushed", 1);
  Reopen();

  for (const float value : floats) EXPECT_EQ(GetFloat(fmt::format("float {}", value)), value);
  EXPECT_TRUE(std::isnan(GetFloat("nan")));
  EXPECT_EQ(GetInt("int"), -2147483648);
  EXPECT_EQ(GetString("text"), std::string("\"ไทย\"\n\0.", 14));
  EXPECT_EQ(GetString("stray"), "a\uFFFD");
  EXPECT_EQ(GetInt("digits", -7), -7);
  EXPECT_FALSE(Has("unflushed"));
}

TEST_F(PreferencesTest, ClearingLastsButSparesTheDeviceId) {
  Device::OpenProfile(folder.Path());
  const auto id = std::string(Device::Id());
  SetInt("gold", 25);
  Flush();
  Clear();
  Flush();

  const TemporaryFolder other;
  Device::OpenProfile(other.Path());
  EXPECT_NE(Device::Id(), id);
  Device::OpenProfile(folder.Path());
  EXPECT_EQ(Device::Id(), id);
  EXPECT_FALSE(Has("gold"));
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndTheLastGoodCopyUsed) {
  SetInt("gold", 2500);
  Flush();
  const std::string good = Text("preferences.json");
  // The last one is still well-formed JSON with one digit changed, so parsing alone cannot tell
  // that it is damaged.
  const std::string damages[] = {"",   good.substr(0, good.size() / 2), std::string(4096, '\0'),         "[]",
                                 "{}", std::string(9999, '['),          ReplaceAll(good, "2500", "2501")};
  int count = 0;
  for (const std::string& damaged : damages) {
    folder.Write("preferences.json", damaged);
    Reopen();
    EXPECT_EQ(GetInt("gold"), 2500) << damaged;
    EXPECT_EQ(Logged("is damaged"), ++count);
    EXPECT_EQ(Logged("last good copy"), count);
    EXPECT_TRUE(FoundDamage().recovered);
    EXPECT_THAT(FoundDamage().setAside,
                testing::ElementsAre(folder.Path() + fmt::format("/preferences.json.damaged-{}", count)));
  }
  Reopen();
  EXPECT_THAT(FoundDamage().setAside, testing::IsEmpty());
  for (int i = 0; i < count; ++i)
    EXPECT_EQ(Text(fmt::format("preferences.json.damaged-{}", i + 1)), damages[i]);
}

TEST_F(PreferencesTest, WithBothCopiesDamagedItStartsEmptyAndKeepsThem) {
  folder.Write("preferences.json", "one");
  folder.Write("preferences.spare.json", "two");
  Reopen();
  SetInt("gold", 1);
  ASSERT_TRUE(Flush());
  EXPECT_EQ(Text("preferences.json.damaged-1"), "one");
  EXPECT_EQ(Text("preferences.spare.json.damaged-1"), "two");
  EXPECT_FALSE(FoundDamage().recovered);
  EXPECT_EQ(FoundDamage().setAside.size(), 2);
}

TEST_F(PreferencesTest, AFailedFlushSaysSoAndIsMadeUpFor) {
  const std::string obstacle = folder.Path() + "/preferences.json.new";
  Files::MakeFolder(obstacle);
  SetInt("gold", 1);
  EXPECT_FALSE(Flush());
  EXPECT_EQ(Logged("could not be saved"), 1);
  // No value is set again: the change that failed to save must still be pending.
  std::filesystem::remove(obstacle);
  EXPECT_TRUE(Flush());
  Reopen();
  EXPECT_EQ(GetInt("gold"), 1);
}

TEST_F(PreferencesTest, ATransactionReachesTheDiskWholeOrNotAtAll) {
  for (const bool finished : {false, true}) {
    {
      const Transaction outer;
      {
        const Transaction inner;
        SetInt("receipt", 1);
        Flush();
      }
      // The receipt is set and a flush was asked for, but the outer transaction is still open, so
      // neither value may be found afterwards.
      if (!finished) Close();
      SetInt("goods", 1);
    }
    Reopen();
    EXPECT_EQ(Has("receipt"), finished);
    EXPECT_EQ(Has("goods"), finished);
  }
}

TEST_F(PreferencesTest, ASecondProcessIsRefusedUntilTheFirstIsGone) {
  Close();
  const int child = Fork([](const auto& ready) {
    ready();
    pause();
  });
  EXPECT_THAT([&] { Reopen(); }, ThrowsMessage<std::runtime_error>(HasSubstr("in use by another game")));
  Kill(child);
  EXPECT_NO_THROW(Reopen());
}

TEST_F(PreferencesTest, AKillAtAnyMomentLeavesAWholeSaveAndLosesNoFlush) {
  // The text follows from the number, 27 giving all 'b', so a file mixing two saves shows.
  const auto padding = [](int number) { return std::string(20'000, static_cast<char>('a' + number % 26)); };
  int flushed = 0;
  for (int round = 0; round < 60; ++round) {
    Close();
    const int child = Fork([&](const auto& ready) {
      for (int number = flushed + 1;; ++number) {
        SetInt("number", number);
        SetString("padding", padding(number));
        if (!Flush()) return;
        // Signals after the first new flush, so that the kill comes when there is a higher number
        // to find.
        if (number == flushed + 1) ready();
      }
    });
    usleep(Random::Range(0, 8000));
    Kill(child);

    Reopen();
    ASSERT_GT(GetInt("number"), flushed);
    flushed = GetInt("number");
    ASSERT_EQ(GetString("padding"), padding(flushed));
  }
  // Each kill must leave the main file sound, without help from the spare copy.
  EXPECT_EQ(Logged("damaged") + Logged("last good copy"), 0);
}

}  // namespace
}  // namespace Korvan::Preferences
