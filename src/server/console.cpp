/*
 * Orders come in as lines of text and leave as one JSON answer each. Poll gathers input into whole
 * lines for Obey, which takes the first word as the name and finds its handler in kOrders. The
 * handler pulls its arguments from the same Order, changes the store or the realm, and leaves a
 * result, if it has one, in the Order's value. Trouble travels as an exception, which Obey turns
 * into the answer, so a bad order doesn't end the server.
 */
#include "server/console.h"

#include <fmt/core.h>
#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <iomanip>
#include <sstream>

#include "server/accounts.h"
#include "server/names.h"
#include "server/relay/relay_service.h"
#include "server/topics/topics.h"
#include "services/settings/secrets.h"

namespace Korvan::Server {
namespace {

// What one order works with. Its readers use up words from the front, so a handler must call them
// in the order in which the arguments are written, and just once for each.
struct Order {
  std::string Word() {
    std::string word;
    // Quotes hold a name with spaces together: ban "Ann Lee" gives one argument, while ban Ann Lee
    // would look for Ann.
    if (!(words >> std::quoted(word))) throw DataError("the order lacks an argument");
    return word;
  }

  std::int64_t Number() { return Json(Word()).AsInt(); }

  // By id number or by name.
  std::string Player() {
    const std::string word = Word();
    // The comparison idnumber != ?1 is 0 for a match by id number and 1 for one by name, so the id
    // number wins where somebody is named like another's.
    const Json::List found = store.Column(
        "SELECT idnumber FROM players WHERE idnumber = ?1 OR name_key = ?2 ORDER BY idnumber != ?1",
        {word, NameKey(word)});
    if (found.empty()) throw DataError(fmt::format("there is no player {}", word));
    return found[0].AsString();
  }

  GameServer& server;
  Rooms::RelayService* relay;
  Store& store;
  std::istringstream words;
  Json value;
};

void Players(Order& order) {
  order.value = order.store.Rows(
      "SELECT idnumber, username, xp, icon, save_number FROM players LEFT JOIN saves USING (idnumber) "
      "ORDER BY players.rowid");
}

void Ban(Order& order) {
  order.store.Change("UPDATE players SET banned = 1 WHERE idnumber = ?", {order.Player()});
}

template <int kBanType>
void BanForAWhile(Order& order) {
  const std::string player = order.Player();
  // The end is counted by the server's date, which the date order can move: 3600 seconds from
  // 12:00 end at 13:00 of that date. A player has one type and one end, so a mute replaces a
  // running suspension.
  const DateTime end =
      order.server.realm.clock.Date() + TimeSpan::FromSeconds(static_cast<double>(order.Number()));
  order.store.Change("UPDATE players SET ban_type = ?, ban_end_date = ? WHERE idnumber = ?",
                     {kBanType, end.ToIso(), player});
}

void Pardon(Order& order) {
  order.store.Change("UPDATE players SET banned = 0, ban_type = -1, ban_end_date = NULL WHERE idnumber = ?",
                     {order.Player()});
}

void Reset(Order& order) {
  order.store.Change("UPDATE players SET reset_ordered = 1 WHERE idnumber = ?", {order.Player()});
}

void Stale(Order& order) {
  // With nothing left on the line the id number is empty, which means everybody. A name that no
  // player has throws in Player and so can't widen the order to all.
  order.server.MakeTokensStale((order.words >> std::ws).eof() ? "" : order.Player());
}

void SetDate(Order& order) {
  const auto date = DateTime::Parse(order.Word());
  if (!date) throw DataError("a date is written like 2030-01-31T12:00:00Z");
  order.server.realm.clock.SetDate(*date);
  order.store.Atomically([&] {
    RollWeekOver(order.store, *date);
    return 0;
  });
}

// Sets one of the infos that every player is sent: the rest of the line, as JSON, or as a text if it is none.
void SetInfo(Order& order) {
  const std::string key = order.Word();
  std::string rest;
  std::getline(order.words >> std::ws, rest);
  Json value;
  try {
    // The text after the key is taken as it stands, quotes included: 5 becomes a number, [1, 2] a
    // list, and Hello there, which doesn't parse, a text.
    value = Json::Parse(rest);
  } catch (const DataError&) {
    value = rest;
  }
  order.server.realm.infos.Set(key, std::move(value));
}

void SkipRooms(Order& order) {
  const auto seconds = static_cast<double>(order.Number());
  if (!order.relay || seconds < 0) throw DataError("only a running relay's clocks move, and only forwards");
  order.relay->Skip(seconds / order.server.realm.clock.Speed());
}

void Give(Order& order, std::string_view kind) {
  const std::string player = order.Player();
  const std::string type = order.Word();
  if (type != "Money" && type != "Gold") throw DataError("a gift is Money or Gold");
  // Braces evaluate their entries from left to right, so the first number on the line is the value
  // and the second the ranking.
  order.store.Change("INSERT INTO gifts (idnumber, kind, type, value, ranking) VALUES (?, ?, ?, ?, ?)",
                     {player, kind, type, order.Number(), order.Number()});
}

std::string ClanNamed(Order& order) {
  const std::string name = order.Word();
  const Json found = order.store.Row("SELECT clan_id FROM clans WHERE name_key = ?", {NameKey(name)});
  if (found.IsNull()) throw DataError(fmt::format("there is no clan {}", name));
  return found["clan_id"].AsString();
}

// join CLAN PLAYER RANK: puts a player into a clan at a rank, out of any other.
void JoinClan(Order& order) {
  const std::string clanId = ClanNamed(order);
  const std::string player = order.Player();
  const std::int64_t rank = order.Number();
  if (rank < 0 || rank > 2) throw DataError("a rank is 0, 1 or 2");
  order.store.Change("INSERT OR REPLACE INTO clan_members (idnumber, clan_id, rank) VALUES (?, ?, ?)",
                     {player, clanId, rank});
}

// A player that nobody plays, for a clan to have members. Gives the id number.
std::string MakeUpPlayer(Order& order, std::int64_t member) {
  const std::string id = RandomHex(8);
  const std::string name = fmt::format("Member{}", member + 1);
  // The key takes in the id number, so two made-up players called Member1 still differ in it. The
  // experience varies with the position: 0 for the first, 37 for the second, 36 for the 29th.
  order.store.Change(
      "INSERT INTO players (idnumber, user_id, platform_digest, username, name_key, xp) VALUES (?, ?, ?, "
      "?, ?, ?)",
      {id, id, "made-up " + id, name, NameKey(name + "-" + id), member * 37 % 1000});
  return id;
}

// fill-clan CLAN COUNT: adds made-up members until the clan has that many, past its limit if need be.
void FillClan(Order& order) {
  const std::string clanId = ClanNamed(order);
  const std::int64_t count = order.Number();
  // Counts on from the members there are: a clan of 3 filled to 5 gets Member4 and Member5, and
  // one that has 5 or more gets nobody.
  for (std::int64_t member =
           order.store.Column("SELECT 1 FROM clan_members WHERE clan_id = ?", {clanId}).size();
       member < count; ++member) {
    const std::string id = MakeUpPlayer(order, member);
    order.store.Change("INSERT INTO clan_members (idnumber, clan_id, rank) VALUES (?, ?, 0)", {id, clanId});
  }
}

void Befriend(Order& order) {
  const std::string one = order.Player(), other = order.Player();
  if (one == other) throw DataError("a player is no friend of their own");
  // A friendship is two rows, one in each direction. Pending requests between the two, whoever
  // asked, are settled by it and go.
  order.store.Change("INSERT OR IGNORE INTO friends VALUES (?1, ?2), (?2, ?1)", {one, other});
  order.store.Change(
      "DELETE FROM friend_requests "
      "WHERE (sender = ?1 AND receiver = ?2) OR (sender = ?2 AND receiver = ?1)",
      {one, other});
}

void AskFriendship(Order& order) {
  const std::string sender = order.Player(), receiver = order.Player();
  if (sender == receiver) throw DataError("a player asks somebody else");
  order.store.Change("INSERT OR IGNORE INTO friend_requests (sender, receiver) VALUES (?, ?)",
                     {sender, receiver});
}

// The rest of the line is the status, as a game sends it with its keep-alive.
void SetPresence(Order& order) {
  const std::string player = order.Player();
  const auto seconds = static_cast<double>(order.Number());
  std::string rest;
  std::getline(order.words >> std::ws, rest);
  Json status = rest.empty() ? Json(Json::Map{}) : Json::Parse(rest);
  if (!status.IsMap() || seconds < 0) throw DataError("a presence lasts some seconds and has a status {...}");
  status.Set("username",
             order.store.Row("SELECT username FROM players WHERE idnumber = ?", {player})["username"]);
  order.server.realm.presence[player] = {.status = std::move(status),
                                         .until = order.server.realm.clock.Seconds() + seconds};
}

// WINNER LOSER
void RankedMatch(Order& order) {
  // Read into a variable first, because C++ doesn't fix the order in which a call's arguments are
  // evaluated, and the loser must be read second.
  const std::string winner = order.Player();
  RecordRankedMatch(order.store, winner, order.Player());
}

// found-clan NAME [PLAYER]: a clan with that player, or a made-up one, as its leader, out of any other.
void FoundClan(Order& order) {
  const std::string name = order.Word();
  const std::string leader = (order.words >> std::ws).eof() ? MakeUpPlayer(order, 0) : order.Player();
  const std::string clanId = RandomHex(12);
  if (!order.store.Change("INSERT OR IGNORE INTO clans (clan_id, clan_name, name_key) VALUES (?, ?, ?)",
                          {clanId, name, NameKey(name)}))
    throw DataError(fmt::format("the clan {} exists", name));
  order.store.Change("INSERT OR REPLACE INTO clan_members (idnumber, clan_id, rank) VALUES (?, ?, 2)",
                     {leader, clanId});
}

// clan-xp CLAN AMOUNT: experience for the clan's week, as its members' wins bring it.
void AddClanXp(Order& order) {
  const std::string clanId = ClanNamed(order);
  const std::int64_t amount = order.Number();
  if (amount < 0) throw DataError("experience is not taken away");
  // The comparison week = ?1 yields 1 or 0, so experience of an earlier week is dropped: 500 from
  // this week and 200 more make 700, but 500 from last week and 200 make 200. Both assignments see
  // the row as it was, so their order doesn't matter.
  order.store.Change(
      "UPDATE clans SET weekly_xp = min((week = ?1) * weekly_xp + ?2, 2147483647), week = ?1 WHERE clan_id = "
      "?3",
      {ClanWeek(order.server.realm.clock.Date()), amount, clanId});
}

void Reports(Order& order) {
  order.value = order.store.Rows(
      "SELECT report_id, reporter, reported_id, reported_username, reported_msg, report_type, user_note "
      "FROM reports ORDER BY reported_at");
}

const std::map<std::string_view, void (*)(Order&)> kOrders = {
    {"players", Players},
    {"ban", Ban},
    {"suspend", BanForAWhile<1>},
    {"mute", BanForAWhile<2>},
    {"pardon", Pardon},
    {"reset", Reset},
    {"stale", Stale},
    {"date", SetDate},
    {"skip-rooms", SkipRooms},
    {"gift", [](Order& order) { Give(order, "gift"); }},
    {"clan-gift", [](Order& order) { Give(order, "clan_gift"); }},
    {"join", JoinClan},
    {"fill-clan", FillClan},
    {"befriend", Befriend},
    {"ask-friendship", AskFriendship},
    {"presence", SetPresence},
    {"ranked-match", RankedMatch},
    {"found-clan", FoundClan},
    {"clan-xp", AddClanXp},
    {"info", SetInfo},
    {"reports", Reports},
};

}  // namespace

Json Obey(GameServer& server, std::string_view line, Rooms::RelayService* relay) {
  try {
    Order order{server, relay, server.realm.store, std::istringstream(std::string(line))};
    const std::string name = order.Word();
    if (!kOrders.contains(name)) throw DataError(fmt::format("there is no order {}", name));
    kOrders.at(name)(order);
    return Json::Map{{"ok", true}, {"value", order.value}};
  } catch (const std::exception& error) {
    return Json::Map{{"ok", false}, {"error", error.what()}};
  }
}

bool Console::Poll(GameServer& server, Rooms::RelayService& relay) {
  pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
  // With a timeout of 0 this returns at once. No input yet and an interrupted call both count as
  // nothing to do, not as the end.
  if (poll(&input, 1, 0) <= 0) return true;
  char chunk[4096];
  const ssize_t size = read(STDIN_FILENO, chunk, sizeof chunk);
  if (size <= 0) return false;

  // A chunk can end within a line. After pla and then yers, a newline and ban, the order players
  // is obeyed and ban waits for its own newline.
  unread.append(chunk, size);
  for (std::size_t end = 0; (end = unread.find('\n')) != std::string::npos; unread.erase(0, end + 1)) {
    fmt::print("{}\n", Obey(server, std::string_view(unread).substr(0, end), &relay).Dump());
  }
  // Output to a pipe is held in a buffer, so without this the program at the other end would wait
  // for its answer.
  std::fflush(stdout);
  return true;
}

}  // namespace Korvan::Server
