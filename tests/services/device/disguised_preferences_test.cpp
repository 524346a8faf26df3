/*
 * Checks that values kept through DisguisedPreferences outlive a flush and reopen, cannot be read
 * in the file on disk, and come back null once their stored text is altered. The tests write
 * through that layer and then look beneath it: at the raw file, and at the entry in Preferences,
 * whose key is the name with "~" in front.
 */
#include "services/device/disguised_preferences.h"

#include "services/device/preferences.h"
#include "services/settings/files.h"
#include "support/world_test.h"

namespace Korvan {
namespace {

struct DisguisedPreferencesTest : WorldTest {
  ~DisguisedPreferencesTest() override { Preferences::Close(); }
};

TEST_F(DisguisedPreferencesTest, ValuesComeBackButCannotBeReadInTheFile) {
  const TemporaryFolder folder;
  Preferences::Open(folder.Path());
  for (const Json& value : {Json(-123456789), Json(0.4f), Json(""), Json("çok gizli")}) {
    DisguisedPreferences::Set("Key", value);
    Preferences::Flush();
    // Stays in memory only, so the value read after reopening must be the flushed one.
    DisguisedPreferences::Set("Key", "never flushed");
    Preferences::Open(folder.Path());
    EXPECT_EQ(DisguisedPreferences::Get("Key"), value);
    EXPECT_THAT(*Files::Read(folder.Path() + "/preferences.json"),
                testing::Not(testing::ContainsRegex("123456789|gizli")));
  }
  Preferences::Clear();
  EXPECT_TRUE(DisguisedPreferences::Get("Key").IsNull());
}

TEST_F(DisguisedPreferencesTest, AnEditedOrTransplantedEntryReadsAsMissing) {
  DisguisedPreferences::Set("Cash", 9000);
  DisguisedPreferences::Set("Gold", 25);
  const std::string genuine = Preferences::GetString("~Gold");
  std::vector<std::string> forgeries{"9000", "=", Preferences::GetString("~Cash"), genuine.substr(4)};
  // emplace_back returns the new copy, so each pass adds the genuine text with the low bit of one
  // character flipped.
  for (std::size_t i = 0; i < genuine.size(); ++i) forgeries.emplace_back(genuine)[i] ^= 1;

  for (const std::string& forgery : forgeries) {
    Preferences::SetString("~Gold", forgery);
    EXPECT_TRUE(DisguisedPreferences::Get("Gold").IsNull()) << forgery;
  }
  EXPECT_EQ(Logged("\"Gold\" was tampered with"), std::ssize(forgeries));
  Preferences::SetString("~Gold", genuine);
  EXPECT_EQ(DisguisedPreferences::Get("Gold"), Json(25));
}

}  // namespace
}  // namespace Korvan
