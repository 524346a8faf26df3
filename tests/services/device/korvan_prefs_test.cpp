/*
 * Puts KorvanPrefs through a round trip to disk and through tampering with what it stored. Entries
 * live in Preferences under "~" plus the name, which lets the tests swap their text directly and
 * expect a null value with one log line for each swap.
 */
#include "services/device/korvan_prefs.h"

#include "services/device/preferences.h"
#include "services/settings/files.h"
#include "support/world_test.h"

namespace Korvan {
namespace {

struct KorvanPrefsTest : WorldTest {
  ~KorvanPrefsTest() override { Preferences::Close(); }
};

TEST_F(KorvanPrefsTest, ValuesComeBackButCannotBeReadInTheFile) {
  const TemporaryFolder folder;
  Preferences::Open(folder.Path());
  for (const Json& value : {Json(-123456789), Json(0.4f), Json(""), Json("çok gizli")}) {
    KorvanPrefs::Set("Key", value);
    Preferences::Flush();
    KorvanPrefs::Set("Key", "never flushed");
    Preferences::Open(folder.Path());
    EXPECT_EQ(KorvanPrefs::Get("Key"), value);
    EXPECT_THAT(*Files::Read(folder.Path() + "/preferences.json"),
                testing::Not(testing::ContainsRegex("123456789|gizli")));
  }
  Preferences::Clear();
  EXPECT_TRUE(KorvanPrefs::Get("Key").IsNull());
}

TEST_F(KorvanPrefsTest, AnEditedOrTransplantedEntryReadsAsMissing) {
  KorvanPrefs::Set("Cash", 9000);
  KorvanPrefs::Set("Gold", 25);
  const std::string genuine = Preferences::GetString("~Gold");
  // The text stored for Cash is intact, but under Gold it must be refused, so an entry is tied to
  // its key.
  std::vector<std::string> forgeries{"9000", "=", Preferences::GetString("~Cash"), genuine.substr(4)};
  for (std::size_t i = 0; i < genuine.size(); ++i) forgeries.emplace_back(genuine)[i] ^= 1;

  for (const std::string& forgery : forgeries) {
    Preferences::SetString("~Gold", forgery);
    EXPECT_TRUE(KorvanPrefs::Get("Gold").IsNull()) << forgery;
  }
  EXPECT_EQ(Logged("\"Gold\" was tampered with"), std::ssize(forgeries));
  // Refused reads must not spoil the key: the genuine text still gives 25.
  Preferences::SetString("~Gold", genuine);
  EXPECT_EQ(KorvanPrefs::Get("Gold"), Json(25));
}

}  // namespace
}  // namespace Korvan
