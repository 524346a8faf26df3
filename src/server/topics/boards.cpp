/*
 * Keeps the players' weekly scores, pays the winners when a week ends, and answers the ranking and
 * match history topics. AddWeeklyScore fills weekly_scores; RollWeekOver compares the week in
 * board_week with the current one and, when a new one has begun, has the winners crowned before it
 * clears the scores. Board, MyPosition and CrownWinners share one order, points and then the lower
 * `reached`, so they agree on who stands where. Nothing here opens a transaction, so that is up to
 * the caller.
 */
#include <algorithm>
#include <array>
#include <climits>

#include "server/topics/topics.h"

namespace Korvan::Server {
namespace {

constexpr std::int64_t kTicksPerWeek = TimeSpan::kTicksPerDay * 7;
constexpr int kBoardLength = 100;
constexpr int kClosePlayers = 10;
constexpr int kLastMatches = 10;
// What a save without a ranked score counts as.
constexpr int kDefaultRankPoint = 1650;

struct Prize {
  std::string_view type;
  int amount;
};

// Last week's first ten, in order.
constexpr std::array<Prize, 10> kWeeklyPrizes = {{
    {"Gold", 150},
    {"Gold", 100},
    {"Gold", 75},
    {"Money", 20'000},
    {"Money", 15'000},
    {"Money", 12'000},
    {"Money", 10'000},
    {"Money", 8'000},
    {"Money", 6'000},
    {"Money", 5'000},
}};

// The query returns at most as many winners as there are prizes, so the index into kWeeklyPrizes
// stays in range. With fewer scorers the last prizes go to nobody.
void CrownWinners(Store& store, std::int64_t endingWeek) {
  const Json::List winners = store.Column(
      "SELECT idnumber FROM weekly_scores WHERE points > 0 ORDER BY points DESC, reached LIMIT ?",
      {static_cast<std::int64_t>(kWeeklyPrizes.size())});
  store.Change("DELETE FROM last_week");
  for (std::size_t place = 0; place < winners.size(); ++place) {
    const Prize& prize = kWeeklyPrizes[place];
    const auto ranking = static_cast<std::int64_t>(place + 1);
    store.Change("INSERT INTO last_week VALUES (?, ?, ?, ?)",
                 {ranking, winners[place], prize.type, std::to_string(prize.amount)});
    // last_week is what Board shows and is replaced at the next rollover; the gift is a row of its
    // own and outlives that.
    store.Change("INSERT INTO gifts (idnumber, kind, type, value, ranking) VALUES (?, 'gift', ?, ?, ?)",
                 {winners[place], prize.type, std::to_string(prize.amount), ranking});
  }
  CrownClans(store, DateTime::FromTicks(endingWeek));
}

Json Board(Request& request) {
  Json::List rows = request.store.Rows(
      "SELECT user_id AS userid, CAST(points AS TEXT) AS puan, username, icon FROM weekly_scores "
      "JOIN players USING (idnumber) WHERE points > 0 ORDER BY points DESC, reached LIMIT ?",
      {kBoardLength});
  // The server keeps no subscriptions.
  for (Json& row : rows) row.Set("issub", false);
  Json::List winners = request.store.Rows(
      "SELECT username, icon, ranking, type, value FROM last_week JOIN players USING (idnumber) "
      "ORDER BY ranking");
  for (Json& winner : winners) {
    // The new map is built in full from the flat row before it replaces that row.
    winner = Json::Map{{"username", winner["username"]},
                       {"icon", winner["icon"]},
                       {"ranking", winner["ranking"]},
                       {"prize", Json::Map{{"type", winner["type"]}, {"value", winner["value"]}}}};
  }
  return Success({{"leaderboard", std::move(rows)}, {"last_week", std::move(winners)}});
}

// A player without points this week stands after all who have some.
Json MyPosition(Request& request) {
  const Json mine =
      request.store.Row("SELECT points, reached FROM weekly_scores WHERE idnumber = ? AND points > 0",
                        {request.session.idnumber});
  if (mine.IsNull()) {
    const Json::List scorers = request.store.Column("SELECT count(*) FROM weekly_scores WHERE points > 0");
    return Success({{"pos", scorers[0].AsInt() + 1}, {"points", 0}});
  }
  // Counts those ahead. With 50 points reached at 7, against 80 points, 50 reached at 3 and 50
  // reached at 9, two are ahead and the position is 3.
  const Json::List ahead = request.store.Column(
      "SELECT count(*) FROM weekly_scores WHERE points > ?1 OR (points = ?1 AND reached < ?2)",
      {mine["points"], mine["reached"]});
  return Success({{"pos", ahead[0].AsInt() + 1}, {"points", mine["points"]}});
}

Json ClosePlayers(Request& request) {
  // The inner query picks the ten nearest by distance in points, and the outer one sorts them from
  // best to worst. On equal distance the player himself comes first, so the limit can't cut him
  // out.
  Json::List players = request.store.Rows(
      "WITH ranked AS (SELECT idnumber, username, icon, "
      "  coalesce(json_extract(stats, '$.RankPoint'), ?1) AS ranked_points FROM players WHERE banned = 0), "
      "mine AS (SELECT ranked_points FROM ranked WHERE idnumber = ?2) "
      "SELECT * FROM (SELECT ranked.* FROM ranked, mine "
      "  ORDER BY abs(ranked.ranked_points - mine.ranked_points), ranked.idnumber = ?2 DESC, ranked.idnumber "
      "  LIMIT ?3) ORDER BY ranked_points DESC, idnumber",
      {kDefaultRankPoint, request.session.idnumber, kClosePlayers});
  // Clans and ranked tallies aren't kept here, so those keys are left out and the client's defaults show.
  return Success({{"players_close_to_me", std::move(players)}});
}

Json LastMatches(Request& request) {
  Json::List matches = request.store.Rows(
      "SELECT game_id, winner_id, players FROM ranked_matches WHERE id IN "
      "(SELECT match FROM ranked_players WHERE idnumber = ?) ORDER BY id DESC LIMIT ?",
      {request.session.idnumber, kLastMatches});
  // The store bound the map as JSON text, so it has to be parsed back.
  for (Json& match : matches) match.Set("players", Json::Parse(match["players"].AsString()));
  return Success({{"last_10_matches", std::move(matches)}});
}

}  // namespace

// The first day of year 1 was a Monday, so whole weeks of ticks end at Monday 00:00 UTC.
std::int64_t WeekStart(DateTime date) { return date.ticks - date.ticks % kTicksPerWeek; }

void RollWeekOver(Store& store, DateTime now) {
  const std::int64_t start = WeekStart(now);
  const Json stored = store.Row("SELECT start FROM board_week");
  if (stored.IsNull()) {
    store.Change("INSERT INTO board_week VALUES (1, ?)", {start});
    return;
  }
  // A date set back, or lost with a restart, belongs to the week already running.
  if (stored["start"].AsInt() >= start) return;
  // The scores belong to the stored week, so its start is passed on, not the new one. After a gap
  // of several weeks the winners are still crowned once.
  CrownWinners(store, stored["start"].AsInt());
  store.Change("DELETE FROM weekly_scores");
  store.Change("UPDATE board_week SET start = ?", {start});
}

void AddWeeklyScore(Request& request, int amount) {
  if (amount <= 0) return;
  // `reached` is a running number renewed with each gain, so among equal points whoever got there
  // first leads. If A has 100 at number 1 and B goes from 60 to 100 at number 3, A stays ahead.
  // SQLite adds in 64 bits, so the sum is capped at INT_MAX without overflowing first.
  request.store.Change(
      "INSERT INTO weekly_scores VALUES (?1, ?2, (SELECT coalesce(max(reached), 0) + 1 FROM weekly_scores)) "
      "ON CONFLICT (idnumber) DO UPDATE SET points = min(points + ?2, ?3), reached = excluded.reached",
      {request.session.idnumber, amount, static_cast<std::int64_t>(INT_MAX)});
}

void RecordRankedMatch(Store& store, const std::string& winner, const std::string& loser) {
  if (winner == loser) throw DataError("a ranked match has two players");
  Json::Map players;
  for (const std::string& idnumber : {winner, loser}) {
    // The name and icon are copied into the match, so the history shows them as they were when it
    // was played.
    const Json player = store.Row("SELECT username, icon FROM players WHERE idnumber = ?", {idnumber});
    players[idnumber] = player;
  }
  // The id is worked out beforehand because the game_id and both ranked_players rows are made from
  // it: match 12 becomes "ranked-12".
  const Json::List next = store.Column("SELECT coalesce(max(id), 0) + 1 FROM ranked_matches");
  store.Change("INSERT INTO ranked_matches VALUES (?1, 'ranked-' || ?1, ?2, ?3)",
               {next[0], winner, Json(std::move(players))});
  for (const std::string& idnumber : {winner, loser})
    store.Change("INSERT INTO ranked_players VALUES (?, ?)", {next[0], idnumber});
}

Routes BoardRoutes() {
  return {
      {"LEADERBOARD", {Access::Verified, Board}},
      {"GET_MY_POS", {Access::Player, MyPosition}},
      {"GET_CLOSE_PLAYERS", {Access::Player, ClosePlayers}},
      {"GET_MY_LAST_10_MATCHES", {Access::Player, LastMatches}},
  };
}

}  // namespace Korvan::Server
