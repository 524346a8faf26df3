/*
 * Checks the clan requests of a GameServer with three players who start from the same state: ann
 * leads a clan, bob and cem have none. A test admits whom it needs, sends requests as one player,
 * and then looks both at the reply and at the pushes the others got on their links. Forget empties
 * those links first, so that what Heard returns comes from the step under test. Console lines
 * through Obey set the date, mute players and build clans directly.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "server/console.h"
#include "support/server_player.h"

namespace Korvan::Server {
namespace {

// Ann leads "Wolves"; Bob and Cem are on their own until a test lets them in.
struct ClansTest : testing::Test {
  // Runs after the server and the players are built, and before each test's body, so the clan
  // already exists when a test orders a date.
  ClansTest() {
    ann.Upload(1, R"({"Xp": 900})");
    bob.Upload(1, R"({"Xp": 50})");
    cem.Upload(1, R"({"Xp": 70})");
    clan = ann.Ask("CREATE_CLAN", {{"clan_name", "Wolves"}})["clan"];
    clanId = clan["clan_id"].AsString();
  }

  // This is a request by that player, so fetch an id before the step whose pushes are to be
  // counted, not between that step and Heard.
  std::string Id(Player& player) { return player.Load()["idnumber"].AsString(); }

  // Lets the player in as a member, the way a player gets in.
  void Admit(Player& player) {
    // Needs ann to hold a rank that may accept applications, so call it before she hands the lead
    // over or leaves.
    ASSERT_THAT(player.Ask("APPLY_TO_JOIN_CLAN", {{"clan_id", clanId}}), kSuccess);
    ASSERT_THAT(Ask(ann, "REPLY_CLAN_APPLICATION", {{"applicant_id", Id(player)}, {"reply", true}}),
                kSuccess);
  }

  // Asks with the clan's id, as the client does.
  Json Ask(Player& player, std::string_view event, Json::Map record = {}) {
    // The record is this method's own copy. A clan_id given by the caller is overwritten, so to
    // ask about another clan use player.Ask directly.
    record["clan_id"] = clanId;
    return player.Ask(event, record);
  }

  Json Clan(Player& player) { return player.Ask("GET_THIS_CLAN", {{"clan_id", clanId}}); }

  // The pushes of that event that the player got since its last request.
  static std::vector<Json> Heard(const Player& player, std::string_view event) {
    std::vector<Json> heard;
    for (const std::string& sent : player.link.sent) {
      const auto packet = SocketIo::Packet::Decode(sent);
      // A push of this event must carry at least one argument, and just the first is kept.
      if (packet.name == event) heard.push_back(packet.arguments.at(0));
    }
    return heard;
  }

  static void Forget(std::initializer_list<Player*> players) {
    for (Player* player : players) player->link.sent.clear();
  }

  // Declared before the players, so it is built before them and destroyed after them, while they
  // still refer to it.
  GameServer server{TestServerConfig()};
  Player ann{server, "ann"}, bob{server, "bob"}, cem{server, "cem"};
  Json clan;
  std::string clanId;
};

TEST_F(ClansTest, ANameIsTakenWhateverItsCaseAndTooLongPastTwentyCharactersWithoutItsSpaces) {
  EXPECT_EQ(clan["players_cache"].AsList().at(0)["rank"], 2);
  EXPECT_THAT(clan, Has(R"({"clan_name": "Wolves", "maxplayer_count": 30, "color": [255, 255, 255]})"));
  EXPECT_EQ(ann.Load()["clan_id"], clanId);

  // Differs from "Wolves" in case alone, and counts as taken.
  EXPECT_THAT(bob.Ask("CREATE_CLAN", {{"clan_name", "WOLVES"}}), Has(R"({"status": 1, "code": 2})"));
  EXPECT_THAT(bob.Ask("CREATE_CLAN", {{"clan_name", std::string(21, 'x')}}),
              Has(R"({"status": 0, "code": 1})"));
  EXPECT_THAT(bob.Ask("CREATE_CLAN", {{"clan_name", "   "}}), Has(R"({"status": 0, "code": 2})"));
  // Ann already has a clan, so even a free name is refused.
  EXPECT_THAT(ann.Ask("CREATE_CLAN", {{"clan_name", "Second"}}), Has(R"({"status": 0, "code": 2})"));
  // Twenty letters and three spaces make 23 characters, yet the name fits because spaces are not
  // counted. It is stored with its spaces, as the check below shows.
  const Json spaced = bob.Ask("CREATE_CLAN", {{"clan_name", "  " + std::string(20, 'y') + " "}});
  EXPECT_THAT(spaced, kSuccess);
  EXPECT_EQ(spaced["clan"]["clan_name"], "  " + std::string(20, 'y') + " ");
  EXPECT_EQ(bob.Ask("SEARCH_CLAN", {{"clan_name", "wol"}})["search_result"].AsList().size(), 1U);
}

// Both apply, cem is turned down and bob is let in, so each kind of answer can be told apart by
// who hears of it.
TEST_F(ClansTest, AnAcceptedApplicationIsPushedToTheApplicantAloneAndTheNewMemberToAll) {
  EXPECT_THAT(bob.Ask("APPLY_TO_JOIN_CLAN", {{"clan_id", clanId}}), kSuccess);
  EXPECT_THAT(cem.Ask("APPLY_TO_JOIN_CLAN", {{"clan_id", clanId}}), kSuccess);
  EXPECT_THAT(Clan(ann), Has(R"({"user_rank": 2, "applicant_count": 2})"));
  EXPECT_EQ(Ask(ann, "GET_CLAN_APPLICATIONS")["applicants"].AsList().size(), 2U);

  Forget({&ann, &bob, &cem});
  EXPECT_THAT(Ask(ann, "REPLY_CLAN_APPLICATION", {{"applicant_id", Id(cem)}, {"reply", false}}), kSuccess);
  // A refusal is not pushed to the applicant.
  EXPECT_TRUE(Heard(cem, "REPLY_APPLICATION").empty());
  // Drops what ann got from the refusal, so the counts below belong to bob's admission.
  ann.link.sent.clear();
  EXPECT_THAT(Ask(ann, "REPLY_CLAN_APPLICATION", {{"applicant_id", Id(bob)}, {"reply", true}}), kSuccess);
  ASSERT_EQ(Heard(bob, "REPLY_APPLICATION").size(), 1U);
  EXPECT_EQ(Heard(bob, "REPLY_APPLICATION")[0]["clan_id"], clanId);
  EXPECT_EQ(Heard(bob, "NEW_MEMBER_IN_CLAN").size(), 1U);
  EXPECT_EQ(Heard(ann, "NEW_MEMBER_IN_CLAN").size(), 1U);
  EXPECT_TRUE(Heard(cem, "NEW_MEMBER_IN_CLAN").empty());

  // Status 1 with code 1 tells a player who is already in; with code 2, as below, that the clan is
  // full.
  EXPECT_THAT(bob.Ask("APPLY_TO_JOIN_CLAN", {{"clan_id", clanId}}), Has(R"({"status": 1, "code": 1})"));
  // Ann and bob already fill a clan of two, which saves the test from admitting thirty players.
  server.realm.store.Change("UPDATE clans SET maxplayer_count = 2");
  EXPECT_THAT(cem.Ask("APPLY_TO_JOIN_CLAN", {{"clan_id", clanId}}), Has(R"({"status": 1, "code": 2})"));
  EXPECT_EQ(Clan(bob)["clan"]["players_cache"].AsList().size(), 2U);
}

// Rank 0 is a plain member, 1 stands between, and 2 is the leader. The test raises bob step by
// step and tries at each rank what he may not do yet.
TEST_F(ClansTest, OnlyAHigherRankKicksAndOnlyTheLeaderChangesRanks) {
  Admit(bob);
  Admit(cem);
  // Taken once at the start, because bob and cem must not send requests while their pushes are
  // being counted.
  const std::string annId = Id(ann), bobId = Id(bob), cemId = Id(cem);
  // Members forge what their screens would never offer.
  EXPECT_THAT(Ask(bob, "KICK_MEMBER_FROM_CLAN", {{"kick_idnumber", cemId}}), kFailure);
  EXPECT_THAT(Ask(bob, "CHANGE_RANK_OF_MEMBER", {{"member_id", bobId}, {"new_rank", 2}}), kFailure);
  EXPECT_THAT(Ask(bob, "CHANGE_RANK_OF_MEMBER", {{"member_id", annId}, {"new_rank", 0}}), kFailure);

  EXPECT_THAT(Ask(ann, "CHANGE_RANK_OF_MEMBER", {{"member_id", bobId}, {"new_rank", 1}}), kSuccess);
  // Rank 1 does not reach above itself: ann has 2. Nor does it let bob change ranks, as the next
  // line checks.
  EXPECT_THAT(Ask(bob, "KICK_MEMBER_FROM_CLAN", {{"kick_idnumber", annId}}), kFailure);
  EXPECT_THAT(Ask(bob, "CHANGE_RANK_OF_MEMBER", {{"member_id", cemId}, {"new_rank", 1}}), kFailure);

  Forget({&ann, &bob});
  // Giving away rank 2 hands over the lead, so ann drops to 1 in the same step and both are told
  // their own new rank.
  EXPECT_THAT(Ask(ann, "CHANGE_RANK_OF_MEMBER", {{"member_id", bobId}, {"new_rank", 2}}), kSuccess);
  EXPECT_EQ(Heard(bob, "GOT_RANK_CHANGED").at(0)["new_rank"], 2);
  EXPECT_EQ(Heard(ann, "GOT_RANK_CHANGED").at(0)["new_rank"], 1);
  EXPECT_THAT(Clan(ann), Has(R"({"user_rank": 1})"));

  Forget({&ann, &bob, &cem});
  EXPECT_THAT(Ask(bob, "KICK_MEMBER_FROM_CLAN", {{"kick_idnumber", cemId}}), kSuccess);
  // The one who was kicked is told as well, though he is no longer a member.
  for (const Player* player : {&ann, &bob, &cem}) {
    ASSERT_EQ(Heard(*player, "ON_MEMBER_LEFT_CLAN").size(), 1U);
    EXPECT_EQ(Heard(*player, "ON_MEMBER_LEFT_CLAN")[0]["member_id"], cemId);
  }
  EXPECT_EQ(cem.Load()["clan_id"], "");
}

TEST_F(ClansTest, TheLeaderLeavesLastAndTheClanGoesWithHim) {
  Admit(bob);
  // Ann cannot leave while bob is still a member; the reply gives her a description of why.
  const Json refused = ann.Ask("LEAVE_CLAN");
  EXPECT_EQ(refused["status"], 2);
  EXPECT_FALSE(refused["description"].AsString().empty());

  Forget({&ann, &bob});
  EXPECT_THAT(bob.Ask("LEAVE_CLAN"), kSuccess);
  EXPECT_EQ(Heard(ann, "ON_MEMBER_LEFT_CLAN").size(), 1U);
  // Alone now, ann may leave, and the clan ends with her. Its name is free again at once, which
  // bob shows by taking it in another case.
  EXPECT_THAT(ann.Ask("LEAVE_CLAN"), kSuccess);
  EXPECT_THAT(Clan(bob), kFailure);
  EXPECT_THAT(bob.Ask("CREATE_CLAN", {{"clan_name", "wolves"}}), kSuccess);
}

TEST_F(ClansTest, ChatCarriesTheSendersOwnNameToEveryMemberOnceAndOldestFirst) {
  Admit(bob);
  Forget({&ann, &bob, &cem});
  // Bob claims ann's id, name and rank. The push must carry what the server knows of him, rank 0
  // and his own name, with the spaces around the text cut off.
  EXPECT_THAT(bob.Ask("SEND_MESSAGE", {{"message", " hi "},
                                       {"message_id", "m1"},
                                       {"idnumber", Id(ann)},
                                       {"username", "ann"},
                                       {"rank", 2}}),
              kSuccess);
  for (const Player* player : {&ann, &bob}) {
    ASSERT_EQ(Heard(*player, "NEW_CLAN_MESSAGE").size(), 1U) << player->account;
    EXPECT_THAT(Heard(*player, "NEW_CLAN_MESSAGE")[0],
                Has(R"({"username": "bob", "message": "hi", "message_id": "m1", "rank": 0})"));
  }
  // A repeated message_id is answered with success but dropped, as a client that resends after a
  // lost reply needs. Ann's count therefore stays at 1.
  EXPECT_THAT(bob.Ask("SEND_MESSAGE", {{"message", "again"}, {"message_id", "m1"}}), kSuccess);
  EXPECT_EQ(Heard(ann, "NEW_CLAN_MESSAGE").size(), 1U);
  EXPECT_TRUE(Heard(cem, "NEW_CLAN_MESSAGE").empty());
  EXPECT_THAT(cem.Ask("SEND_MESSAGE", {{"message", "let me in"}, {"message_id", "m2"}}), kFailure);
  // Nothing is left of this text once its spaces are cut, so it is refused.
  EXPECT_THAT(bob.Ask("SEND_MESSAGE", {{"message", "   "}, {"message_id", "m3"}}), kFailure);

  for (int i = 0; i < 60; ++i) {
    ann.Ask("SEND_MESSAGE", {{"message", fmt::format("n{}", i)}, {"message_id", fmt::format("n{}", i)}});
  }
  const Json::List history = bob.Ask("GET_MESSAGES")["clan_messages"].AsList();
  // With "hi" there were 61 messages, and the newest 50 are returned: n10 to n59.
  ASSERT_EQ(history.size(), 50U);
  EXPECT_EQ(history.front()["message"], "n10");
  EXPECT_EQ(history.back()["message"], "n59");
}

TEST_F(ClansTest, APinIsTheClansOwnCopyAndOnlyLeadersPin) {
  Admit(bob);
  bob.Ask("SEND_MESSAGE", {{"message", "hello"}, {"message_id", "m1"}});
  // The id is that of bob's real message, while the text and the name are made up.
  const Json forged = Json::Map{{"message_id", "m1"}, {"message", "I quit"}, {"username", "ann"}};
  EXPECT_THAT(bob.Ask("PIN_MESSAGE", {{"pinned_message", forged}}), kFailure);
  Forget({&ann, &bob});
  EXPECT_THAT(ann.Ask("PIN_MESSAGE", {{"pinned_message", forged}}), kSuccess);
  for (const Player* player : {&ann, &bob}) {
    // The server looked the message up by its id, so the pin shows bob's "hello" and not the words
    // put in ann's mouth.
    EXPECT_THAT(Heard(*player, "UPDATE_PINNED_MESSAGE").at(0),
                Has(R"({"message": "hello", "username": "bob"})"));
  }
  EXPECT_THAT(bob.Ask("GET_MESSAGES")["pinned_message"], Has(R"({"message": "hello"})"));
}

TEST_F(ClansTest, AChatBanLetsAMemberReadButNotWrite) {
  Admit(bob);
  ann.Ask("SEND_MESSAGE", {{"message", "welcome"}, {"message_id", "m1"}});
  // The mute is ordered after bob joined, so the refusal below comes from the mute and not from
  // being an outsider.
  ASSERT_THAT(Obey(server, "mute bob 3600"), Has(R"({"ok": true})"));
  EXPECT_THAT(bob.Ask("SEND_MESSAGE", {{"message", "hi"}, {"message_id", "m2"}}), kFailure);
  // Just ann's welcome: the refused message was not stored either.
  EXPECT_EQ(bob.Ask("GET_MESSAGES")["clan_messages"].AsList().size(), 1U);
}

TEST_F(ClansTest, BoostsRaiseTheLimitOnceEachAndOnlyForTheLeader) {
  Admit(bob);
  EXPECT_THAT(bob.Ask("BOOST_MY_CLAN", {{"boost_level", 1}}), kFailure);
  EXPECT_THAT(ann.Ask("BOOST_MY_CLAN", {{"boost_level", 1}}), kSuccess);
  // Level 1 is used up by now, and level 7 further down is refused too. Neither may move the
  // limit.
  EXPECT_NE(ann.Ask("BOOST_MY_CLAN", {{"boost_level", 1}})["status"], 1);
  EXPECT_THAT(ann.Ask("BOOST_MY_CLAN", {{"boost_level", 2}}), kSuccess);
  EXPECT_NE(ann.Ask("BOOST_MY_CLAN", {{"boost_level", 7}})["status"], 1);
  // The clan started at 30, and levels 1 and 2 counted once each bring it to 50. A repeat that got
  // through would show here.
  EXPECT_THAT(Clan(bob)["clan"], Has(R"({"maxplayer_count": 50})"));
}

TEST_F(ClansTest, AClanHidesOnlyOnceItsLeaderBoughtTheOptionAndThenOnlyFromOutsiders) {
  Admit(bob);
  // Builds a full set of properties, of which the tests vary two: whether the clan can be seen and
  // whether the option to hide it is bought.
  const auto settings = [&](bool visible, bool bought) {
    return Json::Map{{"clan_description", "We howl"},
                     {"clan_location", "Turkey"},
                     {"clan_visibility", visible},
                     {"clan_hasprivate", bought}};
  };
  // Hiding without the option is refused even for the leader; the next line is harmless in itself
  // but comes from a plain member.
  EXPECT_THAT(Ask(ann, "CHANGE_CLAN_PROPERTY", settings(false, false)), kFailure);
  EXPECT_THAT(Ask(bob, "CHANGE_CLAN_PROPERTY", settings(true, false)), kFailure);
  // Buys the option while the clan is still visible, so the later change shows that hiding works
  // once it is owned.
  EXPECT_THAT(Ask(ann, "CHANGE_CLAN_PROPERTY", settings(true, true)), kSuccess);
  Forget({&ann, &bob});
  EXPECT_THAT(Ask(ann, "CHANGE_CLAN_PROPERTY", settings(false, true)), kSuccess);
  EXPECT_THAT(Heard(bob, "CHANGED_CLAN_PROPERTY").at(0), Has(R"({"clan_description": "We howl"})"));

  // Cem is outside and can no longer open the clan, while bob still sees it in full.
  EXPECT_THAT(Clan(cem), kFailure);
  EXPECT_THAT(Clan(bob)["clan"], Has(R"({"clan_visibility": false, "clan_hasprivate": true})"));
}

TEST_F(ClansTest, TheWeeksExperienceRanksTheClansAndStartsAgainOnMonday) {
  // A Wednesday, fixed before anyone wins experience, so that everything won below falls in one
  // week.
  ASSERT_THAT(Obey(server, "date 2030-01-09T12:00:00Z"), Has(R"({"ok": true})"));
  const std::string otherId = bob.Ask("CREATE_CLAN", {{"clan_name", "Bears"}})["clan"]["clan_id"].AsString();
  ann.Ask("WIN_LEVEL_EXP", {{"xp", 40}});
  bob.Ask("WIN_LEVEL_EXP", {{"xp", 100}});
  ann.Ask("WIN_LEVEL_EXP", {{"xp", 30}});
  const Json::List board = cem.Ask("GET_CLAN_LEADERBOARD")["clans"].AsList();
  ASSERT_EQ(board.size(), 2U);
  EXPECT_EQ(board[0]["clan_id"], otherId);
  // Ann's 40 and 30 add up to 70, which stays behind the 100 bob won for the other clan.
  EXPECT_EQ(board[1]["weekly_xp"], 70);

  ASSERT_THAT(Obey(server, "date 2030-01-14T00:00:00Z"), Has(R"({"ok": true})"));
  ann.Ask("WIN_LEVEL_EXP", {{"xp", 5}});
  const Json::List next = cem.Ask("GET_CLAN_LEADERBOARD")["clans"].AsList();
  EXPECT_EQ(next[0]["clan_id"], clanId);
  EXPECT_EQ(next[0]["weekly_xp"], 5);
  // The 100 of last week are gone, but a clan without experience is still listed.
  EXPECT_EQ(next[1]["weekly_xp"], 0);
}

TEST_F(ClansTest, TheWeeksBestClansAreOfferedTheirPrizeOnceEachMemberAfterMonday) {
  ASSERT_THAT(Obey(server, "date 2030-01-09T12:00:00Z"), Has(R"({"ok": true})"));
  Admit(bob);
  cem.Ask("CREATE_CLAN", {{"clan_name", "Bears"}});
  // The whole 100 comes from bob, and ann wins nothing herself; she is still offered the clan's
  // prize below.
  bob.Ask("WIN_LEVEL_EXP", {{"xp", 100}});
  cem.Ask("WIN_LEVEL_EXP", {{"xp", 40}});
  // No prize is offered before the week has ended.
  EXPECT_THAT(ann.Load(), Has(R"({"clan_gift": null})"));

  ASSERT_THAT(Obey(server, "date 2030-01-14T00:00:01Z"), Has(R"({"ok": true})"));
  for (Player* member : {&ann, &bob})
    EXPECT_THAT(member->Load(), Has(R"({"clan_gift": {"type": "Gold", "value": "100", "ranking": 1}})"));
  EXPECT_THAT(cem.Load(), Has(R"({"clan_gift": {"type": "Gold", "value": "60", "ranking": 2}})"));
  EXPECT_THAT(ann.Ask("CLAN_CLAIM_REWARD"), kSuccess);
  EXPECT_THAT(ann.Ask("CLAN_CLAIM_REWARD"), kFailure);
  EXPECT_THAT(ann.Load(), Has(R"({"clan_gift": null})"));
  // Prizes are kept for each member, so ann's claim leaves bob's waiting.
  EXPECT_THAT(bob.Load(), Has(R"({"clan_gift": {"type": "Gold", "value": "100", "ranking": 1}})"));
}

TEST_F(ClansTest, AnInvitationIsAcceptedOnceAndNeverIntoASecondClan) {
  EXPECT_THAT(Ask(ann, "INVITE_USER_TO_CLAN", {{"invited_id", Id(bob)}}), kSuccess);
  // Cem names the same clan but is not in it, so this adds no second invitation to bob's list.
  EXPECT_THAT(Ask(cem, "INVITE_USER_TO_CLAN", {{"invited_id", Id(bob)}}), kFailure);
  EXPECT_EQ(bob.Ask("MY_CLAN_INVITES")["invites"].AsList().size(), 1U);
  EXPECT_THAT(bob.Ask("REPLY_CLAN_INVITE", {{"clan_id", clanId}, {"reply", true}}), kSuccess);
  // The first answer used the invitation up.
  EXPECT_THAT(bob.Ask("REPLY_CLAN_INVITE", {{"clan_id", clanId}, {"reply", true}}), kFailure);
  EXPECT_EQ(bob.Load()["clan_id"], clanId);
  // Bob now has a clan, which the reply reports as status 0 with code 1.
  EXPECT_THAT(Ask(ann, "INVITE_USER_TO_CLAN", {{"invited_id", Id(bob)}}), Has(R"({"status": 0, "code": 1})"));
}

TEST_F(ClansTest, TheConsoleFillsAClanAndSetsRanks) {
  // Fills the clan to 50 members with ann counted, beyond the 30 a clan starts with. Bob then
  // joins as number 51.
  ASSERT_THAT(Obey(server, "fill-clan wolves 50"), Has(R"({"ok": true})"));
  ASSERT_THAT(Obey(server, "join Wolves bob 1"), Has(R"({"ok": true})"));
  EXPECT_THAT(Clan(bob), Has(R"({"user_rank": 1})"));
  EXPECT_EQ(Clan(ann)["clan"]["player_count"], 51);
  EXPECT_THAT(Obey(server, "join Lions bob 1"), Has(R"({"ok": false})"));
}

TEST_F(ClansTest, TheConsoleFoundsClansAndGivesThemTheWeeksExperience) {
  ASSERT_THAT(Obey(server, "found-clan Bears bob"), Has(R"({"ok": true})"));
  // Cem is free to lead a clan, so the refusal is about the name, taken whatever its case.
  EXPECT_THAT(Obey(server, "found-clan bears cem"), Has(R"({"ok": false})"));
  // No leader is named here, yet the clan counts one player on the board below.
  ASSERT_THAT(Obey(server, "found-clan Owls"), Has(R"({"ok": true})"));
  const std::string bears = bob.Load()["clan_id"].AsString();
  // Asks directly, because the fixture's Clan would send the id of "Wolves".
  EXPECT_THAT(bob.Ask("GET_THIS_CLAN", {{"clan_id", bears}}), Has(R"({"user_rank": 2})"));

  ASSERT_THAT(Obey(server, "clan-xp Owls 70"), Has(R"({"ok": true})"));
  ASSERT_THAT(Obey(server, "clan-xp Bears 40"), Has(R"({"ok": true})"));
  // Orders add up: 40 + 40 = 80 puts "Bears" ahead of the 70 of "Owls". Setting the value instead
  // would leave it behind.
  ASSERT_THAT(Obey(server, "clan-xp Bears 40"), Has(R"({"ok": true})"));
  const Json::List board = cem.Ask("GET_CLAN_LEADERBOARD")["clans"].AsList();
  // The third clan is "Wolves", listed although it was given no experience.
  ASSERT_EQ(board.size(), 3U);
  EXPECT_THAT(board[0], Has(R"({"clan_name": "Bears", "weekly_xp": 80, "player_count": 1})"));
  EXPECT_THAT(board[1], Has(R"({"clan_name": "Owls", "weekly_xp": 70, "player_count": 1})"));
}

}  // namespace
}  // namespace Korvan::Server
