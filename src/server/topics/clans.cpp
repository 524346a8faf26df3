/*
 * Answers the clan topics: founding, finding, joining and leaving clans, ranks, chat and the
 * weekly clan ranking. A handler that acts for a clan usually starts with Require, which reads the
 * sender's clan and rank from clan_members, then checks the request's fields, writes, and pushes
 * the change to the members. DataError rejects a request that breaks the rules, while Failure and
 * the numeric codes are ordinary replies. Weekly experience is never cleared by a sweep: each clan
 * row names the week its weekly_xp belongs to, and readers count another week's as zero.
 */
#include <array>
#include <climits>
#include <cmath>

#include "engine/core/strings.h"
#include "server/accounts.h"
#include "server/names.h"
#include "server/topics/topics.h"
#include "services/settings/secrets.h"

// Clans: the server decides who may do what; the client only hides the buttons that would be refused.
namespace Korvan::Server {
namespace {

// The order matters, as ranks are compared with < and >=. The numbers are also stored in
// clan_members, and Join writes kMember as a plain 0 in its SQL.
constexpr int kMember = 0, kCoLeader = 1, kLeader = 2;

constexpr int kMaxClanNameCharacters = 20;
constexpr int kMaxDescriptionCharacters = 300;
constexpr std::size_t kMaxLocationBytes = 64;
constexpr int kMaxMessageCharacters = 200;
constexpr std::size_t kMaxMessageIdBytes = 64;
constexpr int kMaxEmblem = 999;
constexpr int kListedClans = 20;
constexpr int kBoardClans = 100;
// Every member of the week's first three clans gets one.
constexpr std::array kClanPrizes = {100, 60, 30};
constexpr int kHistoryMessages = 50;
constexpr int kKeptMessages = 200;

// The clan that the sender belongs to, with his rank in it; clanId is empty when he has none.
struct Membership {
  std::string clanId;
  // Below kMember, so a player without a clan fails every rank check.
  int rank = -1;
};

// Reads a single row, as a player is in one clan at most. CreateClan and the callers of Join keep
// it so by checking for a membership before they add one.
Membership MembershipOf(const Request& request, std::string_view idnumber) {
  const Json row = request.store.Row("SELECT clan_id, rank FROM clan_members WHERE idnumber = ?", {idnumber});
  if (row.IsNull()) return {};
  return {row["clan_id"].AsString(), static_cast<int>(row["rank"].AsInt())};
}

// The sender's clan, which must be the one that the request names, at the rank that the change needs.
Membership Require(const Request& request, int rank, bool named = true) {
  Membership own = MembershipOf(request, request.session.idnumber);
  if (own.clanId.empty()) throw DataError("the player is in no clan");
  if (named && request.Text("clan_id", 64) != own.clanId) throw DataError("the clan is not the player's");
  if (own.rank < rank) throw DataError("the player's rank is too low");
  return own;
}

Json::List Members(const Request& request, std::string_view clanId) {
  return request.store.Column("SELECT idnumber FROM clan_members WHERE clan_id = ?", {clanId});
}

// Reaches everyone who is in clan_members at the time of the call, the sender included. Where the
// call stands relative to an insert or a delete therefore decides who hears of it.
void PushToMembers(Request& request, std::string_view clanId, std::string_view event, const Json& pushed) {
  for (const Json& member : Members(request, clanId)) request.PushTo(member.AsString(), event, pushed);
}

}  // namespace

// Names a week by the date of its Monday, the first ten characters of the ISO text. The start of a
// week gives the same name as any later moment in it, so CrownClans can pass a bare week start and
// still match the stored text.
std::string ClanWeek(DateTime date) { return DateTime::FromTicks(WeekStart(date)).ToIso().substr(0, 10); }

namespace {

std::string ThisWeek(const Request& request) { return ClanWeek(request.realm.clock.Date()); }

// The colour is stored as JSON text. Anything that parses to something other than a list is shown
// as white.
Json ColourOf(const Json& row) {
  const Json colour = Json::Parse(row["color"].AsString());
  return colour.IsList() ? colour : Json::List{255, 255, 255};
}

Json::List PlayersOf(const Request& request, std::string_view clanId) {
  Json::List players = request.store.Rows(
      "SELECT idnumber, username, icon, xp AS Xp, rank FROM clan_members JOIN players USING (idnumber) "
      "WHERE clan_id = ? ORDER BY rank DESC, xp DESC",
      {clanId});
  return players;
}

// The whole record of a clan as every reply gives it.
Json Describe(const Request& request, const Json& row, bool withPlayers) {
  const std::string clanId = row["clan_id"].AsString();
  // A clan that earned 900 last week and nothing since still has 900 in its row, but is described
  // with 0. The row itself changes only when AddClanExperience next runs.
  const bool current = row["week"].AsString() == ThisWeek(request);
  // Lists of clans skip the members to save a join for each clan; the key stays in the reply with
  // an empty list.
  const Json::List players = withPlayers ? PlayersOf(request, clanId) : Json::List{};
  const Json count = request.store.Row("SELECT count(*) AS n FROM clan_members WHERE clan_id = ?", {clanId});
  return Json::Map{
      {"clan_id", clanId},
      {"clan_name", row["clan_name"]},
      {"icon", row["icon"]},
      {"color", ColourOf(row)},
      {"player_count", count["n"]},
      {"maxplayer_count", row["maxplayer_count"]},
      {"weekly_xp", current ? row["weekly_xp"] : Json(0)},
      {"clan_status", 0},
      {"clan_description", row["description"]},
      {"clan_location", row["location"]},
      {"clan_visibility", row["visibility"].AsInt() != 0},
      {"clan_hasprivate", row["has_private"].AsInt() != 0},
      {"players_cache", players},
  };
}

// Throws instead of returning null, so callers can read the row's columns straight away.
Json FindClan(const Request& request, std::string_view clanId) {
  const Json row = request.store.Row("SELECT * FROM clans WHERE clan_id = ?", {clanId});
  if (row.IsNull()) throw DataError("there is no such clan");
  return row;
}

Json::List DescribeAll(const Request& request, const Json::List& rows) {
  Json::List clans;
  for (const Json& row : rows) clans.push_back(Describe(request, row, false));
  return clans;
}

int MemberCount(const Request& request, std::string_view clanId) {
  return static_cast<int>(Members(request, clanId).size());
}

// Join doesn't check for room itself, so this has to be asked before it is called.
bool IsFull(const Request& request, const Json& clan) {
  return MemberCount(request, clan["clan_id"].AsString()) >= clan["maxplayer_count"].AsInt();
}

// Joining ends every other application and invitation of the player.
void Join(Request& request, std::string_view clanId, std::string_view idnumber) {
  // The caller must have made sure that the player has no clan and that this one has room. The row
  // goes in before the push below, so the newcomer is told as well.
  request.store.Change("INSERT INTO clan_members (idnumber, clan_id, rank) VALUES (?, ?, 0)",
                       {idnumber, clanId});
  request.store.Change("DELETE FROM clan_applications WHERE idnumber = ?", {idnumber});
  request.store.Change("DELETE FROM clan_invites WHERE idnumber = ?", {idnumber});
  PushToMembers(request, clanId, "NEW_MEMBER_IN_CLAN", Success());
}

// Expects a clan without members, as it doesn't touch clan_members; Leave calls it once the last
// one has gone. The store enforces foreign keys, so the rows that name the clan are deleted before
// the clan.
void Dissolve(Request& request, std::string_view clanId) {
  request.store.Change("DELETE FROM clan_applications WHERE clan_id = ?", {clanId});
  request.store.Change("DELETE FROM clan_invites WHERE clan_id = ?", {clanId});
  request.store.Change("DELETE FROM clan_messages WHERE clan_id = ?", {clanId});
  request.store.Change("DELETE FROM clans WHERE clan_id = ?", {clanId});
}

void Leave(Request& request, std::string_view clanId, std::string_view idnumber) {
  const Json pushed = Success({{"clan_id", clanId}, {"member_id", idnumber}});
  // The one who leaves hears it too, and after he has gone.
  PushToMembers(request, clanId, "ON_MEMBER_LEFT_CLAN", pushed);
  request.store.Change("DELETE FROM clan_members WHERE idnumber = ?", {idnumber});
  // The last member takes the clan with him, so no empty clan is left behind to be listed or
  // applied to.
  if (MemberCount(request, clanId) == 0) Dissolve(request, clanId);
}

Json CreateClan(Request& request) {
  const std::string name = request.Text("clan_name", SocketIo::kMaxMessageBytes);
  // Spaces around the name are kept, as typed, but do not count.
  if (CharacterCount(Trim(name)) > kMaxClanNameCharacters) return Failure("name_too_long", 1);
  if (IsBlank(name) || !IsPlainName(name)) return Failure("name_not_allowed", 2);
  if (!MembershipOf(request, request.session.idnumber).clanId.empty()) return Failure("already_in_a_clan", 2);

  const std::string clanId = RandomHex(12);
  // A conflict with an existing clan makes the insert change no row, so one statement both tests
  // the name and takes it. Comparing by NameKey instead of the typed text leaves it to that
  // function which spellings count as the same.
  const int created = request.store.Change(
      "INSERT OR IGNORE INTO clans (clan_id, clan_name, name_key, week) VALUES (?, ?, ?, ?)",
      {clanId, name, NameKey(name), ThisWeek(request)});
  // Unlike the refusals above, a taken name is a successful reply that carries a code, so the two
  // have to be told apart by more than the status.
  if (!created) return Success({{"code", 2}, {"description", "name_taken"}});
  request.store.Change("INSERT INTO clan_members (idnumber, clan_id, rank) VALUES (?, ?, ?)",
                       {request.session.idnumber, clanId, kLeader});
  request.store.Change("DELETE FROM clan_applications WHERE idnumber = ?", {request.session.idnumber});
  // The clan is read back from the database because the insert names only four columns; the others
  // in the reply, such as the icon and the member limit, are whatever the table filled in.
  return Success({{"clan", Describe(request, FindClan(request, clanId), true)}});
}

Json GetRandomClans(Request& request) {
  return Success(
      {{"clans", DescribeAll(request, request.store.Rows("SELECT * FROM clans ORDER BY random() LIMIT ?",
                                                         {kListedClans}))}});
}

Json SearchClan(Request& request) {
  // The search text goes through the same NameKey as the stored names, or the two couldn't be
  // compared.
  const std::string key = NameKey(request.Text("clan_name", SocketIo::kMaxMessageBytes));
  // instr looks for the key as plain text, so % and _ have no special meaning as they would in
  // LIKE. An exact match sorts first, since its comparison gives 0, and then shorter keys: for
  // "wolf" the order is "wolf", "redwolf", "wolfpack".
  const Json::List rows = request.store.Rows(
      "SELECT * FROM clans WHERE instr(name_key, ?) > 0 ORDER BY name_key != ?, length(name_key), name_key "
      "LIMIT ?",
      {key, key, kListedClans});
  return Success({{"search_result", DescribeAll(request, rows)}});
}

Json ShowOtherClans(Request& request) {
  // (week = ?) is 1 or 0, so experience from an earlier week weighs nothing: a clan with 20 this
  // week stands above one with 900 from last week. Ties go to the lower rowid.
  const Json::List rows =
      request.store.Rows("SELECT * FROM clans ORDER BY (week = ?) * weekly_xp DESC, rowid LIMIT ?",
                         {ThisWeek(request), kListedClans});
  return Success({{"search_result", DescribeAll(request, rows)}});
}

// A hidden clan shows itself to its members only.
Json GetThisClan(Request& request) {
  const Json clan = FindClan(request, request.Text("clan_id", 64));
  const Membership own = MembershipOf(request, request.session.idnumber);
  // A player without a clan has an empty clanId, which matches no clan that has an id.
  const bool member = own.clanId == clan["clan_id"].AsString();
  if (!member && clan["visibility"].AsInt() == 0) return Failure("clan_is_hidden");
  // The count is replaced by 0 below unless the sender is a co-leader or the leader of this very
  // clan.
  const Json applicants =
      request.store.Row("SELECT count(*) AS n FROM clan_applications WHERE clan_id = ?", {clan["clan_id"]});
  return Success({
      {"clan", Describe(request, clan, true)},
      {"user_rank", member ? own.rank : -1},
      {"applicant_count", member && own.rank >= kCoLeader ? applicants["n"] : Json(0)},
  });
}

Json ModifyClanIcon(Request& request) {
  const Membership own = Require(request, kCoLeader);
  const int icon = request.Int("icon", 0, kMaxEmblem);
  const Json& colour = request.record["color"];
  if (!colour.IsList() || colour.AsList().size() != 3) throw DataError("a colour is three numbers");
  for (const Json& part : colour.AsList()) {
    // Finiteness is tested by itself because NaN is neither below 0 nor above 255 and would pass
    // both comparisons.
    if (!part.IsNumber() || !std::isfinite(part.AsDouble()) || part.AsDouble() < 0 || part.AsDouble() > 255)
      throw DataError("a colour's part is from 0 to 255");
  }
  // The list is bound as its JSON text, the form that ColourOf parses.
  request.store.Change("UPDATE clans SET icon = ?, color = ? WHERE clan_id = ?", {icon, colour, own.clanId});
  PushToMembers(request, own.clanId, "CLAN_ICON_MODIFICATION",
                Success({{"new_icon", icon}, {"new_color", colour}}));
  return Success();
}

// Bought visibility is the leader's to buy; the texts and the switch are the co-leaders' too.
Json ChangeClanProperty(Request& request) {
  Membership own = Require(request, kCoLeader);
  const Json clan = FindClan(request, own.clanId);
  const std::string description = request.Text("clan_description", SocketIo::kMaxMessageBytes);
  if (CharacterCount(description) > kMaxDescriptionCharacters || !IsPlainName(description))
    throw DataError("the description is too long or holds control characters");
  const std::string location = request.Text("clan_location", kMaxLocationBytes);
  const Json& visible = request.record["clan_visibility"];
  const Json& buying = request.record["clan_hasprivate"];
  if (!visible.IsBool() || !buying.IsBool()) throw DataError("visibility is true or false");

  // A bought option stays bought, whatever an older screen sends.
  const bool bought = clan["has_private"].AsInt() != 0;
  // Only a first purchase needs the leader. A co-leader who sends true for a clan that already has
  // the option goes on, and so does one who sends false.
  if (buying.AsBool() && !bought && own.rank < kLeader) return Failure("only_the_leader_buys", 1);
  const bool hasPrivate = bought || buying.AsBool();
  // Tested against the combined value, so the leader can buy the option and hide the clan in a
  // single request. Showing the clan needs no purchase.
  if (!visible.AsBool() && !hasPrivate) return Failure("visibility_not_bought", 1);

  request.store.Change(
      "UPDATE clans SET description = ?, location = ?, visibility = ?, has_private = ? WHERE clan_id = ?",
      {description, location, visible.AsBool(), hasPrivate, own.clanId});
  // Only the two texts are pushed; members learn of the visibility when they next ask for the
  // clan.
  PushToMembers(request, own.clanId, "CHANGED_CLAN_PROPERTY",
                Success({{"clan_description", description}, {"clan_location", location}}));
  return Success();
}

// Level 1 raises the limit to 40, any other to 50. A boost that would not raise it is refused, so not paid.
Json BoostMyClan(Request& request) {
  const Membership own = Require(request, kLeader, false);
  const int level = request.Int("boost_level", INT_MIN, INT_MAX);
  const int limit = level == 1 ? 40 : 50;
  // The last condition makes the check and the write one statement. For a clan at 40, level 1
  // matches no row, as 40 < 40 is false, and is refused; level 2 raises it to 50.
  const int raised =
      request.store.Change("UPDATE clans SET maxplayer_count = ? WHERE clan_id = ? AND maxplayer_count < ?",
                           {limit, own.clanId, limit});
  return raised ? Success({{"maxplayer_count", limit}}) : Failure("limit_already_reached");
}

// Code 1: the player is already in a clan; code 2: the clan is full.
Json ApplyToJoinClan(Request& request) {
  const Json clan = FindClan(request, request.Text("clan_id", 64));
  if (!MembershipOf(request, request.session.idnumber).clanId.empty()) return Success({{"code", 1}});
  if (IsFull(request, clan)) return Success({{"code", 2}});
  // Applying twice leaves one application, and the second request succeeds as well.
  request.store.Change("INSERT OR IGNORE INTO clan_applications (clan_id, idnumber) VALUES (?, ?)",
                       {clan["clan_id"], request.session.idnumber});
  return Success();
}

Json GetClanApplications(Request& request) {
  const Membership own = Require(request, kCoLeader);
  // The constant rank 0 gives applicants the same fields as the members from PlayersOf. They are
  // listed in the order of their applications.
  return Success({{"applicants", request.store.Rows("SELECT idnumber, username, icon, xp AS Xp, 0 AS rank "
                                                    "FROM clan_applications JOIN players USING (idnumber) "
                                                    "WHERE clan_id = ? ORDER BY clan_applications.rowid",
                                                    {own.clanId})}});
}

// Code 1: the applicant has joined another clan meanwhile; code 2: this one is full.
Json ReplyClanApplication(Request& request) {
  const Membership own = Require(request, kCoLeader);
  const std::string applicant = request.Text("applicant_id", 64);
  const Json& reply = request.record["reply"];
  if (!reply.IsBool()) throw DataError("a reply is true or false");
  // Without an application on record, a co-leader could bring in a player who never asked to join.
  if (request.store
          .Row("SELECT 1 FROM clan_applications WHERE clan_id = ? AND idnumber = ?", {own.clanId, applicant})
          .IsNull())
    return Failure("no_application");

  if (!reply.AsBool()) {
    request.store.Change("DELETE FROM clan_applications WHERE clan_id = ? AND idnumber = ?",
                         {own.clanId, applicant});
    return Success();
  }
  // He may have joined elsewhere after applying. His applications are then out of date in every
  // clan, so they all go, not just this one.
  if (!MembershipOf(request, applicant).clanId.empty()) {
    request.store.Change("DELETE FROM clan_applications WHERE idnumber = ?", {applicant});
    return Success({{"code", 1}});
  }
  // The application stays, so it can be accepted once there is room.
  if (IsFull(request, FindClan(request, own.clanId))) return Success({{"code", 2}});
  Join(request, own.clanId, applicant);
  // Join has already told all members, the applicant among them; this push is for him alone and
  // names the clan that took him.
  request.PushTo(applicant, "REPLY_APPLICATION", Success({{"clan_id", own.clanId}}));
  return Success();
}

Json InviteUserToClan(Request& request) {
  // Any member may invite. Whether the clan is full isn't asked here but in ReplyClanInvite, as
  // places can fill up or come free in between.
  const Membership own = Require(request, kMember);
  const std::string invited = request.Text("invited_id", 64);
  if (request.store.Row("SELECT 1 FROM players WHERE idnumber = ?", {invited}).IsNull())
    return Failure("unknown_player");
  if (!MembershipOf(request, invited).clanId.empty()) return Failure("already_in_a_clan", 1);
  request.store.Change("INSERT OR IGNORE INTO clan_invites (clan_id, idnumber) VALUES (?, ?)",
                       {own.clanId, invited});
  return Success();
}

Json MyClanInvites(Request& request) {
  const Json::List rows = request.store.Rows(
      "SELECT clans.* FROM clan_invites JOIN clans USING (clan_id) WHERE idnumber = ? ORDER BY "
      "clan_invites.rowid",
      {request.session.idnumber});
  return Success({{"invites", DescribeAll(request, rows)}});
}

Json ReplyClanInvite(Request& request) {
  const std::string clanId = request.Text("clan_id", 64);
  const Json& reply = request.record["reply"];
  if (!reply.IsBool()) throw DataError("a reply is true or false");
  // The delete doubles as the check: no row changed means that there was no invitation. Accepting
  // and declining both use it up, so a decline has nothing more to do.
  const int invited = request.store.Change("DELETE FROM clan_invites WHERE clan_id = ? AND idnumber = ?",
                                           {clanId, request.session.idnumber});
  if (!invited) return Failure("no_invitation");
  if (!reply.AsBool()) return Success();
  // Checked again at this point, since the player may have joined or founded a clan after he was
  // invited.
  if (!MembershipOf(request, request.session.idnumber).clanId.empty()) return Failure("already_in_a_clan", 1);
  if (IsFull(request, FindClan(request, clanId))) return Failure("clan_is_full", 2);
  Join(request, clanId, request.session.idnumber);
  return Success();
}

// A leader leaves a clan of others only after he has made another the leader.
Json LeaveClan(Request& request) {
  const Membership own = Require(request, kMember, false);
  // A leader who is the only member may leave, and Leave then dissolves the clan.
  if (own.rank == kLeader && MemberCount(request, own.clanId) > 1) {
    return Json::Map{
        {"status", 2},
        {"code", 0},
        {"description", "You are the leader of this clan. Make another member the leader first!"}};
  }
  Leave(request, own.clanId, request.session.idnumber);
  return Success({{"description", "left_clan"}});
}

// Only a higher rank removes a lower one.
Json KickMemberFromClan(Request& request) {
  const Membership own = Require(request, kCoLeader);
  const std::string kicked = request.Text("kick_idnumber", 64);
  const Membership theirs = MembershipOf(request, kicked);
  // Both tests are needed: a player without a clan has rank -1 and would pass the rank test alone.
  // With >=, co-leaders can't kick each other and nobody can kick himself.
  if (theirs.clanId != own.clanId || theirs.rank >= own.rank) throw DataError("the member can't be kicked");
  Leave(request, own.clanId, kicked);
  return Success();
}

// The leader alone changes ranks. Making another the leader makes him a co-leader.
Json ChangeRankOfMember(Request& request) {
  const Membership own = Require(request, kLeader);
  const std::string member = request.Text("member_id", 64);
  const int rank = request.Int("new_rank", kMember, kLeader);
  // The leader can't change his own rank, so the clan can't lose its leader this way; he steps
  // down only by naming a successor.
  if (member == request.session.idnumber || MembershipOf(request, member).clanId != own.clanId)
    throw DataError("the rank can't be changed");
  request.store.Change("UPDATE clan_members SET rank = ? WHERE idnumber = ?", {rank, member});
  request.PushTo(member, "GOT_RANK_CHANGED", Success({{"new_rank", rank}}));
  // The new leader was set above, so lowering the old one here brings the clan back to a single
  // leader. Both get a push with their new rank.
  if (rank == kLeader) {
    request.store.Change("UPDATE clan_members SET rank = ? WHERE idnumber = ?",
                         {kCoLeader, request.session.idnumber});
    request.PushTo(request.session.idnumber, "GOT_RANK_CHANGED", Success({{"new_rank", kCoLeader}}));
  }
  return Success();
}

Json OnlineClanMembers(Request& request) {
  const Membership own = Require(request, kMember, false);
  Json::Map online;
  const auto& presence = request.realm.presence;
  // Members who have no entry in `presence` are left out of the reply instead of being listed as
  // offline.
  for (const Json& id : Members(request, own.clanId)) {
    if (const auto found = presence.find(id.AsString()); found != presence.end())
      online.Append(found->first, found->second.status);
  }
  return Success({{"onlineClanPLayers", std::move(online)}});
}

// The one shape of a message for the history, the push of a new message and the pin. The row's own
// id and clan_id stay on the server.
Json MessageOf(const Json& row) {
  return Json::Map{{"idnumber", row["idnumber"]},
                   {"username", row["username"]},
                   {"message", row["message"]},
                   {"message_id", row["message_id"]},
                   {"rank", row["rank"]}};
}

Json GetMessages(Request& request) {
  const Membership own = Require(request, kMember, false);
  Json::List messages;
  // The inner query takes the newest 50 and the outer one puts them back in the order of sending:
  // of ids 1 to 120 it returns 71 to 120, the oldest first.
  for (const Json& row : request.store.Rows("SELECT * FROM (SELECT * FROM clan_messages WHERE clan_id = ? "
                                            "ORDER BY id DESC LIMIT ?) ORDER BY id",
                                            {own.clanId, kHistoryMessages}))
    messages.push_back(MessageOf(row));
  // Fetched separately because a pinned message may be older than the 50 in the history. Without a
  // pin the join finds no row and the key is left out.
  const Json pinned = request.store.Row(
      "SELECT clan_messages.* FROM clans JOIN clan_messages ON clan_messages.id = clans.pinned WHERE "
      "clans.clan_id = ?",
      {own.clanId});
  Json reply = Success({{"clan_messages", std::move(messages)}});
  if (!pinned.IsNull()) reply.Set("pinned_message", MessageOf(pinned));
  return reply;
}

// The sender's id, name and rank are the server's; a message id that the clan has seen is not sent again.
Json SendMessage(Request& request) {
  const Membership own = Require(request, kMember, false);
  // -1 stands for no ban at the current date; any other value keeps the player out of the chat.
  if (BanType(request.player, request.realm.clock.Date()) != -1) return Failure("chat_banned", 2);
  const std::string text(Trim(request.Text("message", SocketIo::kMaxMessageBytes)));
  if (text.empty() || CharacterCount(text) > kMaxMessageCharacters)
    throw DataError("the message is empty or long");
  const std::string messageId = request.Text("message_id", kMaxMessageIdBytes);
  const int added = request.store.Change(
      "INSERT OR IGNORE INTO clan_messages (clan_id, idnumber, username, message, message_id, rank) "
      "VALUES (?, ?, ?, ?, ?, ?)",
      {own.clanId, request.session.idnumber, request.player["username"], text, messageId, own.rank});
  // A message sent again under the same id gets the same success as the first time, but isn't
  // pushed twice.
  if (!added) return Success();
  // Keeps the newest 200 and the pinned message, however old. IS NOT matters here: without a pin
  // the subquery is NULL, and != would then give NULL for each row and delete nothing.
  request.store.Change(
      "DELETE FROM clan_messages WHERE clan_id = ?1 AND id NOT IN (SELECT id FROM clan_messages WHERE "
      "clan_id = ?1 "
      "ORDER BY id DESC LIMIT ?2) AND id IS NOT (SELECT pinned FROM clans WHERE clan_id = ?1)",
      {own.clanId, kKeptMessages});
  // The row is read back so that the push carries what was stored, in the same shape as the
  // history.
  const Json row = request.store.Row("SELECT * FROM clan_messages WHERE clan_id = ? AND message_id = ?",
                                     {own.clanId, messageId});
  PushToMembers(request, own.clanId, "NEW_CLAN_MESSAGE", Success(MessageOf(row).AsMap()));
  return Success();
}

// What is pinned is the clan's own copy of the message, found by its id: a pin can't put words in a mouth.
Json PinMessage(Request& request) {
  const Membership own = Require(request, kCoLeader, false);
  const Json& pinned = request.record["pinned_message"];
  if (!pinned.IsMap() || !pinned["message_id"].IsString()) throw DataError("a pin names a message");
  // Looks in the sender's own clan only, so a message id from another clan finds nothing.
  const Json row = request.store.Row("SELECT * FROM clan_messages WHERE clan_id = ? AND message_id = ?",
                                     {own.clanId, pinned["message_id"]});
  if (row.IsNull()) return Failure("no_such_message");
  // The pin holds the row's id from the database, which is what GetMessages joins on and what
  // SendMessage spares when it trims.
  request.store.Change("UPDATE clans SET pinned = ? WHERE clan_id = ?", {row["id"], own.clanId});
  PushToMembers(request, own.clanId, "UPDATE_PINNED_MESSAGE", Success(MessageOf(row).AsMap()));
  return Success();
}

Json Board(Request& request, const Json& country) {
  // A null country switches the filter off and gives the board of all clans; otherwise the
  // location must equal it exactly. The numbered parameters follow the list below, not their order
  // in the SQL.
  const Json::List rows = request.store.Rows(
      "SELECT * FROM clans WHERE ?2 IS NULL OR location = ?2 ORDER BY (week = ?1) * weekly_xp DESC, rowid "
      "LIMIT ?3",
      {ThisWeek(request), country, kBoardClans});
  return Success({{"clans", DescribeAll(request, rows)}});
}

Json GetClanLeaderboard(Request& request) { return Board(request, nullptr); }
Json GetCountryClanLeaderboard(Request& request) {
  return Board(request, request.Text("country", kMaxLocationBytes));
}

}  // namespace

std::string ClanOf(const Request& request) { return MembershipOf(request, request.session.idnumber).clanId; }

// Does nothing for a player without a clan.
void AddClanExperience(Request& request, int amount) {
  const std::string clanId = ClanOf(request);
  if (clanId.empty()) return;
  // The first experience of a week starts the total afresh. A row with 900 from last week and 50
  // to add becomes 0 * 900 + 50 = 50; within the same week it becomes 950. Both expressions see
  // the row as it was before the update, so setting `week` in the same statement doesn't disturb
  // the comparison. The cap is the largest 32-bit integer.
  request.store.Change(
      "UPDATE clans SET weekly_xp = min((week = ?1) * weekly_xp + ?2, 2147483647), week = ?1 WHERE clan_id = "
      "?3",
      {ThisWeek(request), amount, clanId});
}

// Has to run before a clan earns its first experience of the new week, because that overwrites the
// week which this query looks for. Clans without experience win nothing, even when fewer than
// three scored.
void CrownClans(Store& store, DateTime week) {
  const Json::List best = store.Column(
      "SELECT clan_id FROM clans WHERE week = ? AND weekly_xp > 0 ORDER BY weekly_xp DESC, rowid LIMIT ?",
      {ClanWeek(week), static_cast<std::int64_t>(kClanPrizes.size())});
  for (std::size_t place = 0; place < best.size(); ++place) {
    // Writes one gift for each player who is a member at this moment: a clan of 12 in second place
    // gets 12 gifts of 60 Gold. Those who left earlier get none.
    store.Change(
        "INSERT INTO gifts (idnumber, kind, type, value, ranking) "
        "SELECT idnumber, 'clan_gift', 'Gold', ?, ? FROM clan_members WHERE clan_id = ?",
        {std::to_string(kClanPrizes[place]), static_cast<std::int64_t>(place + 1), best[place]});
  }
}

Routes ClanRoutes() {
  return {
      {"CREATE_CLAN", {Access::Player, CreateClan}},
      {"GET_RANDOM_CLANS", {Access::Player, GetRandomClans}},
      {"SEARCH_CLAN", {Access::Player, SearchClan}},
      {"SHOW_OTHER_CLANS", {Access::Player, ShowOtherClans}},
      {"GET_THIS_CLAN", {Access::Player, GetThisClan}},
      {"MODIFY_CLAN_ICON", {Access::Player, ModifyClanIcon}},
      {"CHANGE_CLAN_PROPERTY", {Access::Player, ChangeClanProperty}},
      {"BOOST_MY_CLAN", {Access::Player, BoostMyClan}},
      {"APPLY_TO_JOIN_CLAN", {Access::Player, ApplyToJoinClan}},
      {"GET_CLAN_APPLICATIONS", {Access::Player, GetClanApplications}},
      {"REPLY_CLAN_APPLICATION", {Access::Player, ReplyClanApplication}},
      {"INVITE_USER_TO_CLAN", {Access::Player, InviteUserToClan}},
      {"MY_CLAN_INVITES", {Access::Player, MyClanInvites}},
      {"REPLY_CLAN_INVITE", {Access::Player, ReplyClanInvite}},
      {"LEAVE_CLAN", {Access::Player, LeaveClan}},
      {"KICK_MEMBER_FROM_CLAN", {Access::Player, KickMemberFromClan}},
      {"CHANGE_RANK_OF_MEMBER", {Access::Player, ChangeRankOfMember}},
      {"ONLINE_CLAN_MEMBERS", {Access::Player, OnlineClanMembers}},
      {"GET_MESSAGES", {Access::Player, GetMessages}},
      {"SEND_MESSAGE", {Access::Player, SendMessage}},
      {"PIN_MESSAGE", {Access::Player, PinMessage}},
      {"GET_CLAN_LEADERBOARD", {Access::Player, GetClanLeaderboard}},
      {"GET_COUNTRY_CLAN_LEADERBOARD", {Access::Player, GetCountryClanLeaderboard}},
  };
}

}  // namespace Korvan::Server
