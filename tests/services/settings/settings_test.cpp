/*
 * Loads settings from a temporary home and checks which value wins, where folders lie and what is
 * refused. The fixture empties the environment, so a test sets just the variables and files it
 * needs before it calls Settings::Load. The last test covers the salted digests of passwords.
 */
#include "services/settings/settings.h"

#include <sys/stat.h>

#include <future>
#include <latch>

#include "services/settings/secrets.h"
#include "support/world_test.h"

namespace Korvan {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class SettingsTest : public testing::Test {
 protected:
  SettingsTest() {
    // Comes first and takes HOME with it, so nothing from the developer's shell reaches Load.
    clearenv();
    setenv("KORVAN_HOME", home.Path().c_str(), 1);
  }

  static void ExpectRefusal(const Settings::Options& options, const std::string& message) {
    EXPECT_THAT([&] { Settings::Load(options); }, ThrowsMessage<DataError>(HasSubstr(message)));
  }

  TemporaryFolder home;
};

TEST_F(SettingsTest, OptionsBeatTheEnvironmentWhichBeatsTheFile) {
  home.Write("settings.json",
             R"({"server": "file:1", "relay": "file:2", "ntp": "[::1]:3", "answer_name": "n"})");
  setenv("KORVAN_SERVER", "environment:1", 1);
  setenv("KORVAN_RELAY", "environment:2", 1);
  setenv("KORVAN_NTP", "", 1);
  setenv("KORVAN_HANDSHAKE_KEY", "key", 1);
  // The server is given in three places and the relay in two. The empty KORVAN_NTP counts as
  // unset, so ntp comes from the file, and [::1]:3 gives the host ::1 without its brackets.
  const Settings settings = Settings::Load({{"server", "option:1"}});
  EXPECT_EQ(settings.server.Text(), "option:1");
  EXPECT_EQ(settings.relay.Text(), "environment:2");
  EXPECT_EQ(settings.ntp, (Address{"::1", 3}));
  EXPECT_EQ(settings.handshakeKey, "key");
  EXPECT_EQ(settings.answerName, "n");
}

TEST_F(SettingsTest, WithoutAHomeOfItsOwnItUsesTheXdgFolders) {
  unsetenv("KORVAN_HOME");
  ExpectRefusal({}, "set HOME or KORVAN_HOME");
  setenv("HOME", home.Path().c_str(), 1);
  setenv("XDG_CONFIG_HOME", (home.Path() + "/etc").c_str(), 1);
  const Settings settings = Settings::Load({{"profile", "bob"}});
  EXPECT_EQ(settings.configFolder, home.Path() + "/etc/korvan");
  // XDG_DATA_HOME is unset, so profiles fall back to .local/share below HOME.
  EXPECT_EQ(settings.ProfileFolder(), home.Path() + "/.local/share/korvan/profiles/bob");
}

TEST_F(SettingsTest, FirstStartsThatRaceAgreeOnOnePrivateKey) {
  constexpr int kStarts = 8;
  std::latch line(kStarts);
  std::vector<std::future<std::string>> keys;
  for (int i = 0; i < kStarts; ++i) {
    // The latch holds all eight until the last arrives, so that their loads overlap. A deferred
    // call would start only in get() and wait there for others that never come, hence
    // launch::async.
    keys.push_back(std::async(std::launch::async,
                              [&] { return line.arrive_and_wait(), Settings::Load().handshakeKey; }));
  }
  const std::string key = keys.front().get();
  for (int i = 1; i < kStarts; ++i) EXPECT_EQ(keys[i].get(), key);

  struct stat file{};
  ASSERT_EQ(stat((home.Path() + "/handshake.json").c_str(), &file), 0);
  EXPECT_EQ(file.st_mode & 0777, 0600u);

  const TemporaryFolder elsewhere;
  setenv("KORVAN_HOME", elsewhere.Path().c_str(), 1);
  EXPECT_NE(Settings::Load().handshakeKey, key);
}

TEST_F(SettingsTest, ABadValueIsRefusedWithItsOrigin) {
  // The last name has only plain letters and digits but is 36 long.
  for (const char* name : {"..", "a/b", "a b", ".hidden", "abcdefghijklmnopqrstuvwxyz0123456789"}) {
    ExpectRefusal({{"profile", name}}, "--profile");
  }
  for (const char* address :
       {"host", "1111", "host:", ":1", "host:0", "host:65536", "host:1x", "::1", "ws://host:1"}) {
    ExpectRefusal({{"server", address}}, "is no address");
  }
  setenv("KORVAN_RELAY", "nowhere", 1);
  ExpectRefusal({}, "KORVAN_RELAY");
  for (const char* text : {"{", "[]", R"({"sever": "host:1"})"}) {
    home.Write("settings.json", text);
    ExpectRefusal({}, "settings.json");
  }
  // The bad relay and settings.json are still in place, yet the message has to name this file.
  home.Write("handshake.json", "{}");
  ExpectRefusal({}, "handshake.json is incomplete");
}

TEST(Secrets, ASaltedDigestMatchesOnlyItsOwnPassword) {
  const std::string digest = SaltedDigest("open sesame");
  // Equal passwords give different digests, so comparing two digests tells nothing.
  EXPECT_NE(digest, SaltedDigest("open sesame"));
  EXPECT_TRUE(MatchesSaltedDigest("open sesame", digest));
  for (const std::string_view other : {"open sesame ", "", "Open sesame"})
    EXPECT_FALSE(MatchesSaltedDigest(std::string(other), digest)) << other;
  // A malformed digest matches nothing and does not throw.
  for (const std::string_view bad : {"", "no colon", "salt:", ":"})
    EXPECT_FALSE(MatchesSaltedDigest("open sesame", bad)) << bad;
}

}  // namespace
}  // namespace Korvan
