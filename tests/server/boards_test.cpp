/*
 * Drives a GameServer through player requests and console lines to check the weekly points board
 * and the ranked league. Player signs an account in and then asks as that account, while Order
 * moves the server's date, which is what ends a week. Standings and Winners flatten a reply into
 * one string, so a single comparison covers both order and content.
 */
#include <gmock/gmock.h>

#include "server/console.h"
#include "support/server_peer.h"
#include "support/world_test.h"

namespace Korvan::Server {
namespace {

struct Player : ServerPeer {
  Player(GameServer& server, std::string name, std::string_view save = "{}")
      : ServerPeer(server), account(std::move(name)) {
    // Verify comes before SET_USER, whose reply gives the idnumber that matches and console lines
    // can name the player by.
    Verify();
    idnumber = Ask("SET_USER", {{"google_play_id", account},
                                {"save_number", 1},
                                {"game_data", save},
                                {"username", account}})["idnumber"]
                   .AsString();
  }

  void Win(int xp) { ASSERT_EQ(Ask("WIN_LEVEL_EXP", {{"xp", xp}})["status"], 1); }
  Json Load() { return Ask("GET_USER", {{"google_play_id", account}}); }
  Json Position() { return Ask("GET_MY_POS"); }

  std::string account, idnumber;
};

// A failed ASSERT leaves just this helper, so a refused line fails the test but the test runs on.
void Order(GameServer& server, std::string_view line) { ASSERT_EQ(Obey(server, line)["ok"], true) << line; }

// Names and points, in the board's order.
std::string Standings(Player& player) {
  std::string standings;
  // Naming the reply keeps it alive for the whole loop, which a temporary inside the range
  // expression may not be.
  const Json board = player.Ask("LEADERBOARD");
  for (const Json& row : board["leaderboard"].AsList())
    standings += row["username"].AsString() + "=" + row["puan"].AsString() + " ";
  return standings;
}

std::string Winners(Player& player) {
  std::string winners;
  const Json board = player.Ask("LEADERBOARD");
  for (const Json& row : board["last_week"].AsList())
    winners += fmt::format("{}:{}:{}:{} ", row["ranking"].AsInt(), row["username"].AsString(),
                           row["prize"]["type"].AsString(), row["prize"]["value"].AsString());
  return winners;
}

// Counts the prizes still waiting, as a claimed one is no longer in the table.
std::int64_t Gifts(GameServer& server) {
  return server.realm.store.Column("SELECT count(*) FROM gifts")[0].AsInt();
}

TEST(WeeklyBoard, IsSortedByPointsThenByWhoReachedThemFirst) {
  GameServer server(TestServerConfig());
  Order(server, "date 2030-01-02T10:00:00Z");
  Player ann(server, "ann"), bob(server, "bob"), cy(server, "cy"), dee(server, "dee");
  ann.Win(300);
  bob.Win(200);
  cy.Win(300);
  // Bob gets to 200 + 99,800 = 100,000 last and still leads; ann and cy tie at 300, and ann was
  // there first.
  bob.Win(99'800);
  EXPECT_EQ(Standings(dee), "bob=100000 ann=300 cy=300 ");
  EXPECT_EQ(dee.Ask("LEADERBOARD")["leaderboard"].AsList().at(0)["userid"], bob.Load()["user_id"]);
  EXPECT_EQ(ann.Position().Dump(), R"({"status":1,"code":0,"pos":2,"points":300})");
  EXPECT_EQ(cy.Position()["pos"], 3);
  // Without points this week, after everyone who has some.
  EXPECT_EQ(dee.Position()["pos"], 4);
  EXPECT_EQ(dee.Position()["points"], 0);
}

TEST(WeeklyBoard, RollsOverOnMondayOnceAndPaysEachPrizeOnce) {
  GameServer server(TestServerConfig());
  Order(server, "date 2030-01-06T23:59:00Z");  // a Sunday
  Player ann(server, "ann"), bob(server, "bob");
  ann.Win(500);
  bob.Win(100);
  // The last second of Sunday still belongs to the old week, so the board stands and there are no
  // winners yet.
  Order(server, "date 2030-01-06T23:59:59Z");

  EXPECT_EQ(Standings(bob), "ann=500 bob=100 ");
  EXPECT_EQ(Winners(bob), "");

  Order(server, "date 2030-01-07T00:00:00Z");
  EXPECT_EQ(Standings(bob), "");
  EXPECT_EQ(Winners(bob), "1:ann:Gold:150 2:bob:Gold:100 ");
  EXPECT_EQ(ann.Load()["gift"].Dump(), R"({"type":"Gold","value":"150","ranking":1})");
  EXPECT_EQ(ann.Ask("CLAIM_REWARD")["status"], 1);
  // The first claim used the prize up, so a second one is refused.
  EXPECT_EQ(ann.Ask("CLAIM_REWARD")["status"], 0);
  EXPECT_TRUE(ann.Load()["gift"].IsNull());

  // Going back and forth inside the new week hands out nothing more.
  Order(server, "date 2030-01-01T00:00:00Z");
  bob.Win(50);
  Order(server, "date 2030-01-13T23:00:00Z");
  // Two prizes were handed out and ann claimed hers, which leaves bob's.
  EXPECT_EQ(Gifts(server), 1);
  EXPECT_EQ(Standings(ann), "bob=50 ");
  // A week without points leaves no winners and no prizes.
  Order(server, "date 2030-01-14T00:00:01Z");
  // The Monday before this one paid bob for his 50 points, taking the gifts from 1 to 2; the week
  // ending here had no points and adds none.
  Order(server, "date 2030-01-21T00:00:01Z");
  EXPECT_EQ(Winners(ann), "");
  EXPECT_EQ(Gifts(server), 2);
}

TEST(WeeklyBoard, RollsOverOnceAcrossRestarts) {
  const TemporaryFolder folder;
  Config config = TestServerConfig();
  config.storePath = folder.Path() + "/korvan.sqlite";
  {
    GameServer server(config);
    Order(server, "date 2030-01-02T12:00:00Z");
    Player(server, "ann").Win(40);
  }
  {
    // The week ended while the server was down.
    GameServer server(config);
    Order(server, "date 2030-01-08T12:00:00Z");
    Player ann(server, "ann");
    EXPECT_EQ(Winners(ann), "1:ann:Gold:150 ");
  }
  // The empty date sends no order, so that server runs on the machine's clock and must still keep
  // the recorded winners.
  for (const char* date : {"2030-01-09T12:00:00Z", ""}) {
    // A later restart in the same week, and one whose date went back to the machine's.
    GameServer server(config);
    if (*date) Order(server, fmt::format("date {}", date));
    Player ann(server, "ann");
    EXPECT_EQ(Winners(ann), "1:ann:Gold:150 ");
    EXPECT_EQ(Gifts(server), 1);
  }
}

TEST(RankedLeague, ListsThePlayersClosestToOnesScoreAndTheLastTenMatchesNewestFirst) {
  GameServer server(TestServerConfig());
  Player ann(server, "ann", R"({"RankPoint":2100})");
  std::vector<std::unique_ptr<Player>> others;
  // Scores run from 1000 to 2650 in steps of 150.
  for (int i = 0; i < 12; ++i) {
    others.push_back(std::make_unique<Player>(server, fmt::format("p{}", i),
                                              fmt::format(R"({{"RankPoint":{}}})", 1000 + i * 150)));
  }
  std::string close;
  const Json reply = ann.Ask("GET_CLOSE_PLAYERS");
  for (const Json& row : reply["players_close_to_me"].AsList())
    close += fmt::format("{} ", row["ranked_points"].AsInt());
  // Ten rows with ann's own 2100 among them, highest first: 1450 is 650 away and gets in, 1300 is
  // 800 away and does not.
  EXPECT_EQ(close, "2650 2500 2350 2200 2100 2050 1900 1750 1600 1450 ");

  const std::string& bob = others[0]->idnumber;
  // The player named first wins, so bob wins when i is 0, 3, 6 or 9 and ann wins the others.
  for (int i = 0; i < 12; ++i)
    Order(server, i % 3 ? fmt::format("ranked-match ann {}", bob) : fmt::format("ranked-match {} ann", bob));
  const Json::List matches = ann.Ask("GET_MY_LAST_10_MATCHES")["last_10_matches"].AsList();
  ASSERT_EQ(matches.size(), 10U);
  EXPECT_EQ(matches[0]["game_id"], "ranked-12");
  EXPECT_EQ(matches[0]["winner_id"], ann.idnumber);
  // The newest match is i = 11, so index 2 is i = 9, one of bob's wins.
  EXPECT_EQ(matches[2]["winner_id"], bob);
  EXPECT_EQ(matches[0]["players"][bob]["username"], "p0");
  EXPECT_EQ(others[1]->Ask("GET_MY_LAST_10_MATCHES")["last_10_matches"].AsList().size(), 0U);
  EXPECT_EQ(Obey(server, "ranked-match ann ann")["ok"], false);
}

}  // namespace
}  // namespace Korvan::Server
