/*
 * Checks how player names are compared, cleaned and numbered, first on the name functions alone,
 * then through a running server and last on a database in the older format. Names are compared by
 * a key, so spellings that look alike collide while each player keeps the letters he typed. The
 * server tests sign players up through Newcomer, which reads back the name that was really given,
 * and one fills the table directly first.
 */
#include "server/names.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include "server/schema.h"
#include "support/server_peer.h"
#include "support/world_test.h"

namespace Korvan::Server {
namespace {

constexpr std::string_view kZeroWidthSpace = "\u200B", kRightToLeftOverride = "\u202E";

TEST(Names, ThatLookAlikeShareAKeyAndHiddenCharactersAreNotPlain) {
  // The key drops zero-width and direction characters but keeps control characters such as a
  // newline, and a name with either kind isn't plain. Full-width letters and the ligature turn
  // into ordinary ones, and ß folds to "ss", so "Straße" and "strasse" are the same name.
  const struct {
    std::string name, key;
    bool plain;
  } cases[] = {
      {"alice", "alice", true},
      {" ALICE ", "alice", true},
      {"ａｌｉｃｅ", "alice", true},
      {"Straße", "strasse", true},
      {"ﬁre", "fire", true},
      {"Çağrı", "çağrı", true},
      {"al" + std::string(kZeroWidthSpace) + "ice", "alice", false},
      {std::string(kRightToLeftOverride) + "ecila", "ecila", false},
      {"alice\u2066", "alice", false},
      {"a\u200Db", "ab", false},
      {"a\nb", "a\nb", false},
      {"a\u0085b", "a\u0085b", false},
  };
  for (const auto& [name, key, plain] : cases) {
    EXPECT_EQ(NameKey(name), key) << name;
    EXPECT_EQ(IsPlainName(name), plain) << name;
    // Whatever goes in, the cleaned name must pass the check for plain names.
    EXPECT_TRUE(IsPlainName(PlainName(name))) << name;
  }
  EXPECT_EQ(PlainName("al" + std::string(kZeroWidthSpace) + "i\u202Ece\u0007"), "alice");
}

// A new player's account, and what the server named him.
struct Newcomer : ServerPeer {
  Newcomer(GameServer& server, std::string_view account, std::string_view wish) : ServerPeer(server) {
    Verify();
    // The account must be new to this server: one that already exists keeps its name and the wish
    // is ignored.
    Ask("SET_USER",
        {{"google_play_id", account}, {"save_number", 1}, {"game_data", "{}"}, {"username", wish}});
    // Read back from the server, since the wish may have been numbered or replaced.
    name = Ask("GET_USER", {{"google_play_id", account}})["username"].AsString();
  }
  Json Rename(std::string_view wanted) { return Ask("CHANGE_USERNAME", {{"new_username", wanted}}); }

  // Set once at creation; Rename doesn't update it.
  std::string name;
};

TEST(Names, ThatLookLikeATakenOneAreTakenAndHiddenCharactersAreRefused) {
  GameServer server(TestServerConfig());
  EXPECT_EQ(Newcomer(server, "1", "alice").name, "alice");
  // The number goes after the name as typed, but its key is "alice2". That is why the next wish,
  // "ALICE", gets 3 and not 2.
  EXPECT_EQ(Newcomer(server, "2", "ａｌｉｃｅ").name, "ａｌｉｃｅ2");
  EXPECT_EQ(Newcomer(server, "3", "ALICE").name, "ALICE3");
  EXPECT_EQ(Newcomer(server, "4", "al" + std::string(kZeroWidthSpace) + "ice").name, "Player");
  EXPECT_EQ(Newcomer(server, "5", std::string(kRightToLeftOverride) + "ecila").name, "Player2");

  Newcomer bob(server, "6", "bob");
  // The first two look like alice's name and the others hide a character. Bob's own name with a
  // hidden character is refused as well.
  const std::string refused[] = {"ａｌｉｃｅ",
                                 "Alice",
                                 "alice" + std::string(kZeroWidthSpace),
                                 std::string(kRightToLeftOverride) + "ecila",
                                 "bo\u200Cb",
                                 "bob\u2069"};
  for (const std::string& name : refused) {
    const Json reply = bob.Rename(name);
    EXPECT_EQ(reply["code"], 2) << name;
    EXPECT_EQ(reply["new_username"], Json()) << name;
  }
  EXPECT_EQ(bob.Rename("Ｂｏｂ")["new_username"], "Ｂｏｂ") << "his own name, in other letters";
}

TEST(Names, AWishThatManyHadTakesTheLowestFreeNumber) {
  GameServer server(TestServerConfig());
  Store& store = server.realm.store;
  // Writes rows straight into the table, past the limits that new accounts meet. The key has to
  // come from NameKey, or the server wouldn't see the name as taken.
  const auto take = [&](const std::string& name) {
    store.Change(
        "INSERT INTO players (idnumber, user_id, platform_digest, username, name_key) VALUES (?, '', ?, ?, "
        "?)",
        {name, name, name, NameKey(name)});
  };
  take("Zed");
  // Zed and zed2 to zed4000 are taken, and Zedd isn't part of the series, so 4001 is the lowest
  // free number. The next wish finds that one taken too, skips 4002 and gets 4003.
  for (int number = 2; number <= 4000; ++number) take(fmt::format("zed{}", number));
  take("Zedd");
  take("Zed4002");
  EXPECT_EQ(Newcomer(server, "a", "Zed").name, "Zed4001");
  EXPECT_EQ(Newcomer(server, "b", "ＺＥＤ").name, "ＺＥＤ4003");

  // The wish is cut to fifteen letters, number included: 14 letters leave room for 2 to 9, all
  // taken, and 13 for two digits. So the first player gets 10 and the second, as 11 is taken, 12.
  const std::string wish = "abcdefghijklmnopqrstu";
  take("abcdefghijklmno");
  for (int number = 2; number <= 9; ++number) take(fmt::format("abcdefghijklmn{}", number));
  take("abcdefghijklm11");
  EXPECT_EQ(Newcomer(server, "c", wish).name, "abcdefghijklm10");
  EXPECT_EQ(Newcomer(server, "d", wish).name, "abcdefghijklm12");
}

// A file from before names were compared in NFKC with case folding.
TEST(Names, OfAnOlderFileGetTheirNewKeysButForOneThatWouldBeTakenTwice) {
  const TemporaryFolder folder;
  const std::string path = folder.Path() + "/players.db";
  {
    sqlite3* file = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &file), SQLITE_OK);
    // Version 1 tells the store that only the first schema step has been applied. The keys in the
    // rows are lower-cased but still full-width, as the older comparison left them.
    const std::string script = fmt::format(
        "{} PRAGMA user_version = 1; INSERT INTO players (idnumber, user_id, platform_id, username, "
        "name_key) "
        "VALUES ('1', '', 'p1', 'ＡＮＮ', 'ａｎｎ'), ('2', '', 'p2', 'ann', 'ann'), ('3', '', 'p3', "
        "'ＢＯＢ', 'ｂｏｂ');",
        kSchemaSteps[0]);
    EXPECT_EQ(sqlite3_exec(file, script.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(file);
    sqlite3_close(file);
  }
  // Opening the store brings the file up to date. Player 1 keeps his old key because player 2
  // already holds "ann", and player 3 gets "bob".
  Store store(path);
  EXPECT_EQ(Json(store.Column("SELECT name_key FROM players ORDER BY idnumber")).Dump(),
            R"(["ａｎｎ","ann","bob"])");
}

}  // namespace
}  // namespace Korvan::Server
