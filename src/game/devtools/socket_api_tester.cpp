/*
 * Sends single requests to the game server on a developer's command and reports how each went.
 * Most operations fill a request and pass it to Fire, which sends it, hands the reply to Answered
 * for the log and the label, and then runs an optional follow-up. A few follow-ups keep something:
 * finding a room stores its name for the heartbeat, and a won level adds to the saved experience.
 * Failures are logged as warnings and don't reach the label.
 */
#include "game/devtools/socket_api_tester.h"

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/ui/text.h"
#include "game/backend/data/saved/identity.h"
#include "game/backend/data/saved/progress.h"
#include "game/backend/requests/clans.h"
#include "game/backend/requests/friends.h"
#include "game/backend/requests/leaderboards.h"
#include "game/backend/requests/rewards.h"
#include "game/backend/requests/rooms.h"
#include "game/backend/requests/session.h"
#include "game/backend/requests/user_data.h"

namespace Korvan {
namespace {

// Used both to find a room and to send its heartbeat; the two must name the same type for the
// heartbeat to concern the room just found.
constexpr const char* kRoomType = "QUIZ";
// The time of the server, asked without the player's identity.
constexpr API::Call<API::Nothing, GetServerTimeResponse> kBareServerTime{"GET_SERVER_TIME"};

// "0" stands for the player's own id number.
std::string IdNumberFor(const std::string& typed) { return typed == "0" ? Database::IdNumber.Get() : typed; }

}  // namespace

// "TestEmitQuizResult", "MatchResult" and "WinLevelExp" are bound to the forms without arguments,
// which take their values from the fields registered here, and not to the methods of those names.
void Socket_API_TESTER::Describe(Type<Socket_API_TESTER>& type) {
  using Self = Socket_API_TESTER;
  KORVAN_FIELD_LIST(type, lastReply, quizXp, quizPearl, winXp, opponentId, iWon, matchId)
  type.Operation("REDISEXPIRE", &Self::REDISEXPIRE)
      .Operation("DeleteSession", &Self::DeleteSession)
      .Operation("TestEmitGetUserData", &Self::TestEmitGetUserData)
      .Operation("TestEmitSetUserData", &Self::TestEmitSetUserData)
      .Operation("TestEmitGetLederboard", &Self::TestEmitGetLederboard)
      .Operation("TestEmitGetMyPosition", &Self::TestEmitGetMyPosition)
      .Operation("TestEmitQuizResult", &Self::QuizResultWithTestData)
      .Operation("TestEmitGetInfos", &Self::TestEmitGetInfos)
      .Operation("TestEmitClaimReward", &Self::TestEmitClaimReward)
      .Operation("TestEmitSearchPlayer", &Self::TestEmitSearchPlayer)
      .Operation("TestEmitFindRoom", &Self::TestEmitFindRoom)
      .Operation("TestEmitHeartBeat", &Self::TestEmitHeartBeat)
      .Operation("TestEmitGetFriends", &Self::TestEmitGetFriends)
      .Operation("TestEmitGetFriendRequests", &Self::TestEmitGetFriendRequests)
      .Operation("TestEmitOnlineFriends", &Self::TestEmitOnlineFriends)
      .Operation("TestEmitGetInviteStats", &Self::TestEmitGetInviteStats)
      .Operation("TestEmitGetServerTime", &Self::TestEmitGetServerTime)
      .Operation("TestEmitWhoIsThisPerson", &Self::TestEmitWhoIsThisPerson)
      .Operation("TestEmitCheckConnectivity", &Self::TestEmitCheckConnectivity)
      .Operation("TestEmitDatabaseReset", &Self::TestEmitDatabaseReset)
      .Operation("TestEmitHealthPong", &Self::TestEmitHealthPong)
      .Operation("TestEmitCreateClan", &Self::TestEmitCreateClan)
      .Operation("TestEmitRandomClans", &Self::TestEmitRandomClans)
      .Operation("MyClanInvites", &Self::MyClanInvites)
      .Operation("ClansLeaderboard", &Self::ClansLeaderboard)
      .Operation("MatchResult", &Self::MatchResultWithTestData)
      .Operation("GetLeaugePlayers", &Self::GetLeaugePlayers)
      .Operation("GetLastMatches", &Self::GetLastMatches)
      .Operation("WinLevelExp", &Self::WinLevelExpWithTestData);
}

std::string Socket_API_TESTER::NewGuid() {
  std::string digits;
  for (int i = 0; i < 32; ++i) digits += "0123456789abcdef"[Random::Range(0, 15)];
  // Cuts the 32 digits at 8, 12, 16 and 20, which leaves groups of 8, 4, 4, 4 and 12.
  return fmt::format("{}-{}-{}-{}-{}", digits.substr(0, 8), digits.substr(8, 4), digits.substr(12, 4),
                     digits.substr(16, 4), digits.substr(20));
}

void Socket_API_TESTER::Answered(std::string_view event, const Response& reply) {
  const std::string line = fmt::format("{} answered: status {} {}", event, reply.Status, reply.Desc);
  // The line goes in as an argument, not as the format, because the server's description may
  // itself contain braces.
  Log::Info("{}", line);
  if (lastReply) lastReply->SetText(Text::Escape(line));
}

// The reply type of a call must be usable as a Response, since Answered reads its status and
// description. `then` runs whatever the status says, so a follow-up that depends on success has to
// check for it, as WinLevelExp does.
template <class Call, class Payload, class Then>
void Socket_API_TESTER::Fire(const Call& call, const Payload& payload, Then then) {
  // Taken out here because the handlers can run after Fire has returned: they hold the event name
  // and `then` by value, and not the references `call` and `payload`.
  const std::string_view event = call.event;
  call(payload)
      .Then(this,
            [this, event, then](const auto& reply) {
              // Reported before the follow-up, so the log shows this reply ahead of anything the
              // follow-up logs or sends.
              Answered(event, reply);
              then(reply);
            })
      .Catch(this,
             [event](const std::exception& error) { Log::Warning("{} failed: {}", event, error.what()); });
}

template <class Call, class Payload>
void Socket_API_TESTER::Fire(const Call& call, const Payload& payload) {
  Fire(call, payload, [](const auto&) {});
}

// This one, DeleteSession and TestEmitHealthPong don't go through Fire, so no answer to them is
// logged or shown here.
void Socket_API_TESTER::REDISEXPIRE() { API::SendRedisExpire(Json::Map{{"test", 5}}); }
void Socket_API_TESTER::DeleteSession() { API::SendDeleteSession(); }
void Socket_API_TESTER::TestEmitGetUserData() { Fire(API::EmitGetUserData, Request{}); }
void Socket_API_TESTER::TestEmitSetUserData() { Fire(API::EmitSetUserData, SetDataRequest{}); }
void Socket_API_TESTER::TestEmitGetLederboard() { Fire(API::EmitGetLederboard, API::Nothing()); }
void Socket_API_TESTER::TestEmitGetMyPosition() { Fire(API::EmitGetMyPosition, Request{}); }

// The pearls travel in the request's `gold` field. With the default test data the request carries
// xp 10 and gold 5, under the saved username.
void Socket_API_TESTER::TestEmitQuizResult(int xp, int pearl) {
  QuizResultRequest request;
  request.xp = xp;
  request.gold = pearl;
  request.username = Database::Username.Get();
  Fire(API::EmitQuizResult, request);
}

void Socket_API_TESTER::TestEmitGetInfos() {
  Fire(API::EmitGetInfos, API::Nothing(), [](const Response& reply) {
    for (const auto& [key, value] : reply.infos) Log::Error("Key: {} Value: {}", key, value);
  });
}

void Socket_API_TESTER::TestEmitClaimReward() { Fire(API::EmitClaimReward, Request{}); }

void Socket_API_TESTER::TestEmitSearchPlayer(const std::string& name) {
  // A blank name sends nothing, so the label keeps the previous reply.
  if (IsBlank(name)) return;
  SearchPlayerRequest request;
  request.name = name;
  Fire(API::EmitSearchPlayer, request);
}

void Socket_API_TESTER::TestEmitFindRoom() {
  // Asks with -1, the value that `roomName` also holds before the first reply.
  Fire(API::EmitFindRoom, GenericRoomRequest::For(kRoomType, -1), [this](const GenericRoomResponse& reply) {
    roomName = reply.room.name;
    // Sent from inside the reply handler because the room's name is known only now; sent next to
    // the request, the heartbeat would carry the previous name.
    TestEmitHeartBeat();
  });
}

// Can also be fired alone. `roomName` is static, so it then names the room last found by any
// instance, or -1 if there was none.
void Socket_API_TESTER::TestEmitHeartBeat() {
  Fire(API::EmitHeartbeat, GenericRoomRequest::For(kRoomType, roomName));
}

void Socket_API_TESTER::TestEmitGetFriends(const std::string& idnumber) {
  GetFriendsRequest request;
  // A typed "0" asks for the player's own friends; other text is sent as it is.
  request.idnumber = IdNumberFor(idnumber);
  Fire(API::EmitGetFriends, request);
}

void Socket_API_TESTER::TestEmitGetFriendRequests(const std::string& idnumber) {
  GetFriendsRequest request;
  request.idnumber = IdNumberFor(idnumber);
  Fire(API::EmitGetFriendRequests, request);
}

void Socket_API_TESTER::TestEmitOnlineFriends() { Fire(API::EmitOnlineFriends, Request{}); }
void Socket_API_TESTER::TestEmitGetInviteStats() { Fire(API::EmitGetInviteStats, Request{}); }
void Socket_API_TESTER::TestEmitGetServerTime() { Fire(kBareServerTime, API::Nothing()); }

void Socket_API_TESTER::TestEmitWhoIsThisPerson(const std::string& idnumber) {
  WhoIsThisPersonRequest request;
  request.idnumber = IdNumberFor(idnumber);
  Fire(API::EmitWhoIsThisPerson, request);
}

void Socket_API_TESTER::TestEmitCheckConnectivity() { Fire(API::EmitCheckConnectivity, API::Nothing()); }

void Socket_API_TESTER::TestEmitDatabaseReset() {
  DatabaseReset request;
  // Sends the fixed name from the field, not a real stack trace.
  request.StackTrace = stackTrace;
  Fire(API::EmitDatabaseReset, request);
}

void Socket_API_TESTER::TestEmitHealthPong() { API::SendHealthPong(); }

void Socket_API_TESTER::TestEmitCreateClan(const std::string& clanName) {
  CreateClanRequest request;
  request.clan_name = clanName;
  Fire(API::EmitCreateClan, request);
}

void Socket_API_TESTER::TestEmitRandomClans() {
  Fire(API::EmitGetRandomCLans, Request{}, [](const GetRandomClansResponse& reply) {
    // The reply may hold no clans, and front() on an empty list is undefined.
    if (!reply.clans.empty()) Log::Error("[TEST] {}", reply.clans.front().clan_name);
  });
}

void Socket_API_TESTER::MyClanInvites() { Fire(API::EmitGetMyClanInvites, Request{}); }
void Socket_API_TESTER::ClansLeaderboard() { Fire(API::EmitGetClanLeaderboard, Request{}); }

void Socket_API_TESTER::MatchResult(const std::string& oppID, bool won,
                                    const std::optional<std::string>& matchID) {
  MatchResultRequest request;
  // Two calls without an id report two separate matches; pass an id to report the same match
  // again.
  request.game_id = matchID ? *matchID : NewGuid();
  request.opp_idnumber = oppID;
  // The winner is sent as an id number, the player's own or the opponent's, so `oppID` must
  // already be resolved: a "0" would go out literally.
  request.winner_id = won ? Database::IdNumber.Get() : oppID;
  Fire(API::EmitMatchResult, request);
}

void Socket_API_TESTER::MatchResultWithTestData() {
  // An empty field has to become nullopt, since MatchResult would send an empty string as the
  // match id. With the defaults, the opponent "0" turns into the player's own id number and a new
  // GUID is made.
  MatchResult(IdNumberFor(opponentId), iWon, matchId.empty() ? std::nullopt : std::optional(matchId));
}

void Socket_API_TESTER::GetLeaugePlayers() { Fire(API::EmitGetLeaugePlayer, Request{}); }
void Socket_API_TESTER::GetLastMatches() { Fire(API::EmitGetLastMatches, Request{}); }

void Socket_API_TESTER::WinLevelExp(int xp) {
  WinLevelExpRequest request;
  request.xp = xp;
  Fire(API::EmitWinLevelExp, request, [](const WinLevelExpResponse& reply) {
    // A refused request must leave the saved experience alone.
    if (!reply.Success()) return;
    // Adds the granted amount rather than copying the reply's total: a saved 100 with an amount of
    // 25 becomes 125. Each successful press adds again, so this test changes the player's real
    // saved progress.
    Database::Xp += reply.amount;
    Log::Error("Exp miktarı başarıyla güncellendi xp: {0} amount: {1}", reply.xp.Get(), reply.amount.Get());
  });
}

}  // namespace Korvan
