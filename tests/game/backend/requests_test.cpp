/*
 * Checks how requests are built and sent, how replies settle their promises and update the stored
 * identity, and how server pushes reach their listeners. A test calls an API function, plays the
 * server's answer or push, and looks at the packet, the promise, Database or the log. Replies may
 * change the player's identity, but pushes about other players must not.
 */
#include "game/backend/data/database.h"
#include "game/backend/data/saved/identity.h"
#include "game/backend/hooks.h"
#include "game/backend/json_text.h"
#include "game/backend/requests/clans.h"
#include "game/backend/requests/friends.h"
#include "game/backend/requests/leaderboards.h"
#include "game/backend/requests/rewards.h"
#include "game/backend/requests/rooms.h"
#include "game/backend/requests/session.h"
#include "game/backend/requests/user_data.h"
#include "game/backend/session/socket_manager.h"
#include "support/backend/backend_test.h"

namespace Korvan {
namespace {

using RequestsTest = BackendTest;

// The identity is added on sending, not when the request is built: early was made before the id
// was set and still carries "100". A request that declares idnumber itself keeps its own value,
// here the friend list of player "200".
TEST_F(RequestsTest, CarryTheIdentityOfTheMomentUnlessTheyDeclareTheKey) {
  const CreateClanRequest early{.clan_name = "Wolves"};
  Database::IdNumber = "100";
  API::EmitCreateClan(early);
  EXPECT_EQ(server->Last("CREATE_CLAN").AsMap().size(), 10);
  EXPECT_EQ(server->Last("CREATE_CLAN")["idnumber"], Json("100"));

  API::EmitGetFriends({.idnumber = "200"});
  EXPECT_EQ(server->Last("GET_FRIENDS").AsMap().size(), 9);
  EXPECT_EQ(server->Last("GET_FRIENDS")["idnumber"], Json("200"));

  API::EmitFindRoom(GenericRoomRequest::For("race", 4));
  EXPECT_EQ(server->Last("FIND_ROOM")["current_icon"], Json("0"));
  // This request takes no argument and sends no payload at all, not even the identity. The log
  // shows it as {}.
  API::EmitGetLederboard();
  EXPECT_TRUE(server->Last("LEADERBOARD").IsNull());
  EXPECT_EQ(Logged("Emiting:  {}"), 1);
}

// The same unset field goes out as null in the packet but is left out by ToJObj, the form in which
// requests are queued. This request also leaves no line in the log.
TEST_F(RequestsTest, NullFieldsTravelButAreNotStored) {
  const RedisExpireRequest request;
  API::EmitRedisExpire(request);
  EXPECT_NE(server->Last("REDIS_EXPIRE")["player_status"].Find("state"), nullptr);
  EXPECT_EQ(Utils::ToJObj(request)["player_status"].Find("state"), nullptr);
  EXPECT_EQ(Logged("Emiting"), 0);
}

// Status 0 still resolves, so callers must look at the status themselves. The reply's user_id is
// stored as the player's own.
TEST_F(RequestsTest, AnyStatusButAStaleTokenResolves) {
  int amount = 0;
  API::EmitWinLevelExp().Then([&](const WinLevelExpResponse& reply) { amount = reply.amount; });
  server->Reply("WIN_LEVEL_EXP", R"({"status": 0, "amount": 800, "user_id": "u", "idnumber": ""})");
  EXPECT_EQ(amount, 800);
  EXPECT_EQ(Database::UserId.Get(), "u");

  KVSocketManager::Verified = true;
  // Status 3 means that the token is stale: the promise stays pending, Verified is cleared and a
  // new token is asked for. The count of 2 is the two calls made in this test, so the request is
  // not sent again at this point.
  const auto stale = API::EmitWinLevelExp();
  server->Reply("WIN_LEVEL_EXP", R"({"status": 3})");
  EXPECT_FALSE(stale.IsSettled());
  EXPECT_FALSE(KVSocketManager::Verified);
  EXPECT_EQ(server->Count("NEW_TOKEN"), 1);
  EXPECT_EQ(server->Count("WIN_LEVEL_EXP"), 2);
}

// The 5000 open brackets test that deep nesting ends in an error and not in a stack overflow. In
// the last reply the idnumber is fine but leaderboard has the wrong type, and the id must not be
// stored from a reply that fails as a whole.
TEST_F(RequestsTest, AReplyThatDoesNotParseIsLoggedAndChangesNothing) {
  int unreadable = 0;
  for (const std::string& reply : {std::string("7"), std::string("{"), std::string(5000, '['),
                                   std::string(R"({"status": 1, "idnumber": "9", "leaderboard": 3})")}) {
    const auto promise = API::EmitGetLederboard();
    server->Reply("LEADERBOARD", reply);
    EXPECT_FALSE(promise.IsSettled());
    EXPECT_EQ(Logged("FromJson Error: "), ++unreadable);
  }
  EXPECT_EQ(Database::IdNumber.Get(), "");
  // A reply wrapped in a list of one is accepted too.
  EXPECT_TRUE(Response::Parse(R"([{"status": 1}])").Success());
}

// The rejection must be an APIException, as the cast to a reference throws std::bad_cast for any
// other type.
TEST_F(RequestsTest, AClosedSocketRejects) {
  server->Drop();
  std::string why;
  API::EmitLeaveClan().Catch(
      [&](const std::exception& error) { why = dynamic_cast<const APIException&>(error).what(); });
  EXPECT_EQ(why, "Socket is not Available");
}

// The values still reach the server unchanged and are hidden just in the log. That holds for
// requests, for save data nested as text in a reply, and for the parse error, which must not quote
// the text it failed on.
TEST_F(RequestsTest, TheLogShowsNeitherTokenNorAccountId) {
  Database::GooglePlayId = "secret-account";
  API::EmitVerification({.encrypted = "secret-token"});
  API::EmitSetUserData();
  server->Reply("SET_USER", Json(Json::Map{{"game_data", Database::GameData()}}).Dump());
  EXPECT_EQ(server->Last("VERIFICATION")["encrypted"], Json("secret-token"));
  EXPECT_EQ(Logged("Emiting"), 2);
  EXPECT_EQ(Logged("Emit Callback SET_USER"), 1);
  EXPECT_FALSE(Database::ApplyGameData(R"({"GooglePlayId": "secret-account", "Gold": []})"));
  EXPECT_EQ(Logged("FromJson Error: "), 1);
  EXPECT_EQ(Logged("secret"), 0);
}

// In a reply an idnumber is the player's own, but in these pushes it names someone else. Storing
// it would make later requests go out under the wrong id.
TEST_F(RequestsTest, AClanMessageDoesNotMakeThePlayerItsSender) {
  Database::IdNumber = "100";
  std::string sender;
  API::NewClanMessage.Add(server, [&](const NewClanMessageResponse& push) { sender = push.idnumber; });
  server->Push("NEW_CLAN_MESSAGE", R"({"idnumber": "200", "message": "hi"})");
  server->Push("UPDATE_PINNED_MESSAGE", R"({"idnumber": "300"})");
  EXPECT_EQ(sender, "200");
  EXPECT_EQ(Database::IdNumber.Get(), "100");
}

TEST_F(RequestsTest, PushesReachTheirReceivers) {
  std::vector<std::string> heard;
  BackendHooks::onFriendRemoved.Connect([&](const std::string& name) { heard.push_back(name); });
  BackendHooks::PopUpRequest.Connect(
      [&](const GameRequestInfo& info) { heard.push_back(info.username + info.room); });
  API::OnNewMemberInClan.Add(server, [&] { heard.emplace_back("member"); });

  server->Push("REMOVE_FRE", R"({"username": "bob"})");
  server->Push("REPLY_FRE", R"({"username": "eve", "reply": true})");
  server->Push("FREEROAM", R"({"data": {"username": "bob", "room": "7"}})");
  // Here data is not an object, so the popup hook is not called and nothing is added to heard.
  server->Push("FREEROAM", R"({"data": 5})");
  server->Push("NEW_MEMBER_IN_CLAN", "anything");
  server->Push("HEALTH_PING");
  EXPECT_THAT(heard, testing::ElementsAre("bob", "bob7", "member"));
  EXPECT_EQ(server->Count("REFRESH_FRE"), 2);
  EXPECT_EQ(server->Last("HEALTH_PONG").AsMap().size(), 9);
  // Both handlers hold a reference to the local heard, so they must be disconnected before it goes
  // out of scope.
  BackendHooks::onFriendRemoved.Connect({});
  BackendHooks::PopUpRequest.Connect({});
}

}  // namespace
}  // namespace Korvan
