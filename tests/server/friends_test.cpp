/*
 * Checks friend requests, room invitations, player search and presence on a GameServer with three
 * players. A test sends a request as one player, then reads the pushes on the others' links with
 * Heard and the rows left in the store with Requests and Friendships. The records it sends carry
 * false details on purpose: what reaches the other side has to come from the server's own data on
 * the sender. Console lines through Order set up friendships where the way to them is not under
 * test.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "server/console.h"
#include "support/server_player.h"
#include "support/world_test.h"

namespace Korvan::Server {
namespace {

// What a player has been told since the last look, by event; replies to its own requests aside.
std::vector<SocketIo::Packet> Heard(ServerPeer& peer) {
  std::vector<SocketIo::Packet> heard;
  for (const std::string& message : peer.link.sent) {
    SocketIo::Packet packet = SocketIo::Packet::Decode(message);
    // Other packet types, such as the acknowledgements of the peer's own requests, are passed
    // over.
    if (packet.type == SocketIo::Packet::Type::Event) heard.push_back(std::move(packet));
  }
  // Reading empties the link, so a second call returns just what came in between.
  peer.link.sent.clear();
  return heard;
}

struct FriendsTest : testing::Test {
  // The ids below are fetched before this body runs. Ann's second upload gives her an icon and
  // experience unlike the defaults, and the loop drops whatever was pushed so far.
  FriendsTest() {
    ann.Upload(2, R"({"Xp":1200,"CurrentIcon":"4"})");
    for (Player* player : {&ann, &bob, &cy}) Heard(*player);
  }

  // The name and id are those of the player being asked. The icon, experience and subscription are
  // invented, so they would stand out if the server passed them on.
  Json::Map AskOf(const Json& id, std::string_view name) {
    return {{"username", name}, {"idnumber", id}, {"icon", "9"}, {"Xp", 5}, {"issub", true}};
  }
  // The asker is meant to be found by id, so the name is one that no player has.
  Json::Map Answer(const Json& askerId, bool reply) {
    return {{"reply", reply}, {"senderer", askerId}, {"username", "whoever"}};
  }
  Json::List Requests() { return server.realm.store.Rows("SELECT sender, receiver FROM friend_requests"); }
  // One friendship gives two rows, one for each side.
  Json::List Friendships() { return server.realm.store.Rows("SELECT idnumber, friend FROM friends"); }

  void Order(std::string_view line) { ASSERT_THAT(Obey(server, line), Has(R"({"ok": true})")); }

  GameServer server{TestServerConfig()};
  Player ann{server, "ann"}, bob{server, "bob"}, cy{server, "cy"};
  // Declared after the players, because these initialisers already send requests through them.
  const Json annId = ann.Upload(1)["idnumber"], bobId = bob.Upload(1)["idnumber"],
             cyId = cy.Upload(1)["idnumber"];
};

TEST_F(FriendsTest, ARequestIsPushedAnsweredOnceAndBothListsShowTheOther) {
  // Finds ann although the text has spaces around it, the wrong case and just the start of her
  // name.
  const Json found = bob.Ask("SEARCH_PLAYER", {{"name", " aN "}});
  ASSERT_EQ(found["searchDt"].AsList().size(), 1U);
  EXPECT_THAT(found["searchDt"].AsList().at(0),
              Has(R"({"username": "ann", "icon": "4", "Xp": 1200, "issub": false})"));

  bob.Tell("FRE", AskOf(found["searchDt"].AsList().at(0)["idnumber"], "ann"));
  const auto pushed = Heard(ann);
  ASSERT_EQ(pushed.size(), 1U);
  EXPECT_EQ(pushed[0].name, "FRE");
  const Json& asker = pushed[0].arguments.at(0);
  // Bob's own stored values, not the icon "9" and experience 5 that his request claimed.
  EXPECT_THAT(asker["data"], Has(R"({"username": "bob", "icon": "0", "Xp": 0})"));
  EXPECT_EQ(asker["data"]["idnumber"], bobId);
  EXPECT_TRUE(asker["idnumber"].IsNull() && asker["user_id"].IsNull());
  EXPECT_EQ(ann.Ask("GET_FRIEND_REQUESTS")["senderInfos"].AsList().at(0)["idnumber"], bobId);
  EXPECT_EQ(ann.Load()["friend_infos"].AsList().at(0)["username"], "bob");

  ann.Tell("REPLY_FRE", Answer(bobId, true));
  ann.Tell("REPLY_FRE", Answer(bobId, true));
  const auto answered = Heard(bob);
  ASSERT_EQ(answered.size(), 1U) << "a second answer changes nothing";
  EXPECT_EQ(answered[0].name, "REPLY_FRE");
  EXPECT_THAT(answered[0].arguments.at(0), Has(R"({"username": "ann", "reply": true, "idnumber": null})"));
  EXPECT_THAT(bob.Ask("GET_FRIENDS")["friendInfos"].AsList(), testing::SizeIs(1));
  EXPECT_EQ(bob.Ask("GET_FRIENDS")["friendInfos"].AsList().at(0)["idnumber"], annId);
  EXPECT_EQ(ann.Ask("GET_FRIENDS")["friendInfos"].AsList().at(0)["username"], "bob");
  EXPECT_THAT(ann.Ask("GET_FRIEND_REQUESTS"), Has(R"({"senderInfos": []})"));
  // Cy asks for ann's list by id but gets her own, which is empty.
  EXPECT_THAT(cy.Ask("GET_FRIENDS", {{"idnumber", annId}}), Has(R"({"friendInfos": []})"));
}

TEST_F(FriendsTest, ADeclinedRequestLeavesNoFriendshipAndMayBeMadeAgain) {
  // The id "-1" matches nobody, so bob is found by name, in any case.
  cy.Tell("FRE", AskOf("-1", "BOB"));
  bob.Tell("REPLY_FRE", Answer(cyId, false));
  EXPECT_THAT(Heard(cy).at(0).arguments.at(0), Has(R"({"username": "bob", "reply": false})"));
  EXPECT_TRUE(Friendships().empty());
  EXPECT_TRUE(Requests().empty());
  cy.Tell("FRE", AskOf(bobId, "bob"));
  // Bob's link was not read after the first request, so both are counted.
  EXPECT_EQ(Heard(bob).size(), 2U);
}

// Whatever the sender writes, it speaks only for itself and changes only its own requests.
TEST_F(FriendsTest, ForgedSelfAddressedAndRepeatedRequestsReachNobody) {
  Order("befriend ann bob");
  Order("ask-friendship ann cy");
  const Json annUserId = ann.Load()["user_id"];
  // The setup gives each entry one reason to fail: ann and bob are friends already, ann's request
  // went to cy, and bob and cy are not friends.
  const std::pair<const char*, Json::Map> refused[] = {
      {"FRE", AskOf(annId, "ann")},  // a friend already
      {"FRE", AskOf("-1", "ＡＮＮ")},
      {"FRE", AskOf("no such id", "cy")},
      {"REPLY_FRE", Answer(annId, true)},  // ann asked cy, not bob
      {"REPLY_FRE", Answer("-1", true)},
      {"REPLY_FRE", {{"reply", "yes"}, {"senderer", annId}}},
      {"REMOVE_FRE", {{"idnumber", cyId}, {"username", "cy"}}},
      {"FREEROAM", {{"data", Json::Map{{"username", "cy"}, {"idnumber", cyId}, {"room", "r"}}}}},
      {"FREEROAM_REPLY", {{"idnumber", cyId}, {"reply", true}, {"sender", "cy"}}},
  };
  const Json::Map posingAsAnn = {{"user_id", annUserId}, {"google_play_id", "ann"}, {"senderer", annId}};
  for (auto [event, record] : refused) {
    for (const auto& [key, value] : posingAsAnn) {
      // Keys the record already has are left alone, so the wrong target of each entry stays as
      // written.
      if (!record.Find(key)) record.Append(key, value);
    }
    EXPECT_THAT(bob.Ask(event, record), kFailure) << event << " " << Json(record).Dump();
  }
  for (const Json& myself : {bobId, Json("-1")}) {
    // The sender is recognised by his id, and also by his name when the id matches nobody, despite
    // the space after it.
    EXPECT_THAT(bob.Ask("FRE", AskOf(myself, "Bob ")), Has(R"({"status": 0, "description": "is_you"})"));
  }
  for (Player* player : {&ann, &bob, &cy}) EXPECT_THAT(Heard(*player), testing::IsEmpty());

  // Asking cy while posing as ann asks as bob.
  Json::Map posing = AskOf(cyId, "cy");
  for (const auto& [key, value] : posingAsAnn) posing.Append(key, value);
  bob.Tell("FRE", posing);
  // The added keys claim to be ann, but the request is recorded and pushed as bob's.
  EXPECT_EQ(Heard(cy).at(0).arguments.at(0)["data"]["idnumber"], bobId);
  const auto pair = [](const Json& sender, const Json& receiver) {
    return Json::Map{{"sender", sender}, {"receiver", receiver}};
  };
  EXPECT_EQ(Json(Requests()).Dump(), Json(Json::List{pair(annId, cyId), pair(bobId, cyId)}).Dump());
  EXPECT_EQ(Friendships().size(), 2U);

  // A flood asks each player once, and only so many at a time.
  for (int i = 0; i < 120; ++i) {
    // Written straight into the store, with one value for all five columns, as these players just
    // have to exist and be asked.
    server.realm.store.Change(
        "INSERT INTO players (idnumber, user_id, platform_digest, username, name_key) "
        "VALUES (?1, ?1, ?1, ?1, ?1)",
        {fmt::format("x{}", i)});
  }
  for (int round = 0; round < 3; ++round) {
    cy.Tell("FRE", AskOf(bobId, "bob"));
    for (int i = 0; i < 120; ++i) cy.Tell("FRE", AskOf(fmt::format("x{}", i), ""));
  }
  // Three rounds ask bob three times, and he hears of it once.
  EXPECT_EQ(Heard(bob).size(), 1U);
  // Of the 121 players asked, the limit of 100 lets in bob and x0 to x98.
  EXPECT_EQ(server.realm.store.Rows("SELECT 1 FROM friend_requests WHERE sender = ?", {cyId}).size(), 100U);
  // Cy's 100, and the two from ann and bob to cy.
  EXPECT_EQ(Requests().size(), 102U);
  // Bob and cy have now asked each other, and that alone does not make them friends.
  EXPECT_EQ(Friendships().size(), 2U);
  EXPECT_THAT(ann.Ask("GET_FRIEND_REQUESTS"), Has(R"({"senderInfos": []})"));
}

TEST_F(FriendsTest, ARemovalIsPushedToBothWithTheOthersName) {
  Order("befriend ann bob");
  // A second connection for the same account, to show that a removal reaches every place ann is
  // signed in.
  Player annElsewhere(server, "ann");
  annElsewhere.Load();
  ann.Tell("REMOVE_FRE", Json::Map{{"idnumber", bobId}, {"username", "bob"}});
  for (Player* player : {&ann, &annElsewhere}) {
    const auto heard = Heard(*player);
    ASSERT_EQ(heard.size(), 1U);
    EXPECT_THAT(heard[0].arguments.at(0), Has(R"({"username": "bob"})"));
  }
  EXPECT_THAT(Heard(bob).at(0).arguments.at(0), Has(R"({"username": "ann", "idnumber": null})"));
  EXPECT_TRUE(Friendships().empty());
  // The friendship is gone, so removing it again pushes nothing.
  ann.Tell("REMOVE_FRE", Json::Map{{"idnumber", bobId}, {"username", "bob"}});
  EXPECT_THAT(Heard(bob), testing::IsEmpty());
}

TEST_F(FriendsTest, ARoomInvitationAndItsAnswerGoBetweenFriendsWithTheSendersOwnNames) {
  const Json::Map invitation = {{"data", Json::Map{{"username", "bob"},
                                                   {"idnumber", "-1"},
                                                   {"icon", "2"},
                                                   {"Xp", 3},
                                                   {"issub", true},
                                                   {"room", "Ann's room"},
                                                   {"region", "eu"}}}};
  ann.Tell("FREEROAM", invitation);
  EXPECT_THAT(Heard(bob), testing::IsEmpty()) << "not friends yet";

  // The same invitation now gets through, which shows that friendship was what it lacked.
  Order("befriend ANN bob");
  ann.Tell("FREEROAM", invitation);
  const Json pushed = Heard(bob).at(0).arguments.at(0);
  // Name, icon, experience and subscription are replaced by ann's own, while the room and region
  // pass through as she wrote them.
  EXPECT_THAT(pushed["data"], Has(R"({"username": "ann", "icon": "4", "Xp": 1200, "issub": false,
                                      "room": "Ann's room", "region": "eu"})"));
  EXPECT_EQ(pushed["data"]["idnumber"], annId);

  // Bob signs the answer as ann, and it still arrives under his name.
  bob.Tell("FREEROAM_REPLY", Json::Map{{"idnumber", annId}, {"reply", true}, {"sender", "ann"}});
  const auto answer = Heard(ann);
  ASSERT_EQ(answer.size(), 1U);
  EXPECT_EQ(answer[0].name, "FREEROAM_REPLY");
  EXPECT_THAT(answer[0].arguments.at(0)["data"], Has(R"({"username": "bob", "reply": true})"));
  EXPECT_THAT(cy.Ask("FREEROAM", invitation), kFailure);
}

TEST_F(FriendsTest, ASearchFindsNamesThatLookAlikeAndReturnsAFewNearestFirst) {
  for (int i = 0; i < 30; ++i) {
    // Names count down while ids count up, so results in order of insertion would fail the
    // comparison below.
    server.realm.store.Change(
        "INSERT INTO players (idnumber, user_id, platform_digest, username, name_key) "
        "VALUES (?1, ?1, ?1, ?2, lower(?2))",
        {fmt::format("z{}", i), fmt::format("Zed{}", 29 - i)});
  }
  const auto names = [&](std::string_view text) {
    std::vector<std::string> found;
    const Json reply = cy.Ask("SEARCH_PLAYER", {{"name", text}});
    for (const Json& player : reply["searchDt"].AsList()) found.push_back(player["username"].AsString());
    return found;
  };
  // Wide letters match plain ones. The exact name comes first, then the ten longer names that
  // start with it.
  EXPECT_THAT(names("ＺＥＤ2"), testing::ElementsAre("Zed2", "Zed20", "Zed21", "Zed22", "Zed23", "Zed24",
                                                     "Zed25", "Zed26", "Zed27", "Zed28", "Zed29"));
  // Thirty names match, and the reply stops at 20.
  EXPECT_THAT(names("zed"), testing::SizeIs(20));
  EXPECT_THAT(names("cy"), testing::IsEmpty()) << "not oneself";
  // "%" and "_" are wildcards in an SQL LIKE pattern, so they must be taken as plain characters
  // here. Blank text finds nobody instead of everybody.
  for (const char* nothing : {"   ", "%", "_ed1", ""})
    EXPECT_THAT(names(nothing), testing::IsEmpty()) << nothing;
  EXPECT_THAT(cy.Ask("SEARCH_PLAYER", {{"name", std::string(300, 'z')}}), kFailure);
}

TEST_F(FriendsTest, OrderedPresenceShowsToFriendsOnlyUnderTheOwnersName) {
  Order("befriend ann bob");
  // The ordered status names ann, but bob owns it, so his name is what ann sees.
  Order(R"(presence bob 30 {"state": 3, "username": "ann"})");
  Order("presence cy 30");
  const Json online = ann.Ask("ONLINE_FRIENDS")["onlineFriends"];
  // Cy is online too but is not ann's friend, so bob's is the one entry.
  EXPECT_EQ(online.AsMap().size(), 1U);
  EXPECT_THAT(online[bobId.AsString()], Has(R"({"state": 3, "username": "bob"})"));
  bob.Ask("REDIS_EXPIRE", {{"time", 10}, {"player_status", Json::Map{{"username", "cy"}}}});
  EXPECT_THAT(ann.Ask("ONLINE_FRIENDS")["onlineFriends"][bobId.AsString()], Has(R"({"username": "bob"})"));
  // Befriending or asking oneself, a negative time and a status that is not an object are each
  // answered with an error.
  for (const char* line :
       {"befriend ann ann", "ask-friendship bob bob", "presence ann -1", "presence ann 5 [1]"})
    EXPECT_TRUE(Obey(server, line)["error"].IsString()) << line;
}

// Uses plain TEST under another suite name, because it needs a store in a file and two servers in
// turn, which the fixture does not offer.
TEST(Friends, FriendsAndRequestsOutliveARestart) {
  TemporaryFolder folder;
  Server::Config config = TestServerConfig();
  config.storePath = folder.Path() + "/korvan.sqlite";
  {
    GameServer server(config);
    Player ann(server, "ann"), bob(server, "bob"), cy(server, "cy");
    for (Player* player : {&ann, &bob, &cy}) player->Upload(1);
    ann.Tell("FRE", Json::Map{{"username", "bob"}, {"idnumber", "-1"}});
    bob.Tell("REPLY_FRE", Json::Map{{"reply", true}, {"senderer", "-1"}, {"username", "ann"}});
    // Left unanswered, so that an open request has to survive along with the friendship.
    cy.Tell("FRE", Json::Map{{"username", "ann"}, {"idnumber", "-1"}});
  }
  // The inner block has closed the first server by now, so this one has nothing but the file to
  // start from.
  GameServer server(config);
  Player ann(server, "ann");
  ann.Load();
  EXPECT_EQ(ann.Ask("GET_FRIENDS")["friendInfos"].AsList().at(0)["username"], "bob");
  EXPECT_EQ(ann.Ask("GET_FRIEND_REQUESTS")["senderInfos"].AsList().at(0)["username"], "cy");
}

}  // namespace
}  // namespace Korvan::Server
