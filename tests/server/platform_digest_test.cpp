/*
 * Checks that the player database keeps platform ids only as SHA-256 digests, both for a player
 * carried over from an old file and for a new one. It writes an old file, lets a GameServer open
 * it and signs players in, then searches the raw bytes on disk for the ids.
 */
#include <gmock/gmock.h>
#include <sqlite3.h>

#include <fstream>
#include <sstream>

#include "server/schema.h"
#include "services/settings/secrets.h"
#include "support/server_peer.h"
#include "support/world_test.h"

namespace Korvan::Server {
namespace {

// A file as the first server wrote it, before platform ids were kept as digests.
void WriteFirstSchema(const std::string& path, const std::string& platformId) {
  sqlite3* file = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &file), SQLITE_OK);
  const std::string script = fmt::format(
      "{} PRAGMA user_version = 1; INSERT INTO players (idnumber, user_id, platform_id, username, "
      "name_key) VALUES ('123456789', 'u1', '{}', 'ann', 'ann');",
      kSchemaSteps[0], platformId);
  EXPECT_EQ(sqlite3_exec(file, script.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(file);
  sqlite3_close(file);
}

// A file that isn't there gives an empty string, so the caller needn't know whether SQLite left a
// log behind.
std::string ReadWhole(const std::string& path) {
  std::ostringstream text;
  text << std::ifstream(path, std::ios::binary).rdbuf();
  return text.str();
}

// Signs in on a fresh connection, so nothing from an earlier sign-in can help to find the account.
Json Load(GameServer& server, std::string_view account) {
  ServerPeer peer(server);
  peer.Verify();
  return peer.Ask("GET_USER", {{"google_play_id", account}});
}

TEST(PlatformIds, AreKeptOnlyAsDigestsInANewAndAMigratedFileWhichSignsNobodyIn) {
  const TemporaryFolder folder;
  const std::string path = folder.Path() + "/players.db";
  // The stored id carries the kind of platform as a prefix, while the client below sends only
  // "ann-secret".
  WriteFirstSchema(path, "google_play_id:ann-secret");
  Config config = TestServerConfig();
  config.storePath = path;
  std::string digests;
  {
    // The block closes the server before the files are read.
    GameServer server(config);
    EXPECT_EQ(Load(server, "ann-secret")["idnumber"], "123456789");
    ServerPeer cy(server);
    cy.Verify();
    EXPECT_EQ(cy.Ask("SET_USER",
                     {{"google_play_id", "cy-secret"}, {"save_number", 1}, {"game_data", "{}"}})["status"],
              1);
    // Ann's migrated row comes first, then cy's. The digest covers the prefix as well as the id.
    const Json::List stored = server.realm.store.Column("SELECT platform_digest FROM players ORDER BY rowid");
    EXPECT_EQ(Json(stored).Dump(),
              Json(Json::List{Sha256Hex("google_play_id:ann-secret"), Sha256Hex("google_play_id:cy-secret")})
                  .Dump());
    // What a copy of the file gives is no platform id.
    for (const Json& digest : stored) EXPECT_EQ(Load(server, digest.AsString())["description"], "no_user");
  }
  // Searches the bytes, not the table, because SQLite can leave old values in pages it no longer
  // uses. The write-ahead log is searched too, as it may hold copies of pages.
  for (const char* part : {"", "-wal"}) {
    const std::string bytes = ReadWhole(path + part);
    EXPECT_EQ(bytes.find("secret"), std::string::npos) << path + part;
  }
}

}  // namespace
}  // namespace Korvan::Server
