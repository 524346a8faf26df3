/*
 * Drives a whole GameServer in-process through fake connections and checks the JSON it replies,
 * from token verification to bans, gifts and dropped connections. Requests go in as named events:
 * Ask returns the reply, while Tell leaves what the server sends on the connection's link.
 * Operator orders go in as text lines through Obey. Time moves by server.Advance or a "date"
 * order, so expiry is tested without waiting. Tests on the fixture start from a fresh server with
 * two saved accounts, and those that need another config build their own server.
 */
#include <gmock/gmock.h>

#include "engine/content/folders.h"
#include "server/console.h"
#include "server/idle_watch.h"
#include "services/settings/files.h"
#include "support/server_player.h"

namespace Korvan::Server {
namespace {

// Members are built in the order they're declared, so the server must stay above the players that
// connect to it, and the players above the ids. The two uploads run before a test's body, so ann
// and bob each already have an account with save number 1.
struct GameServerTest : testing::Test {
  // An ASSERT in a helper only leaves the helper. A refused order marks the test as failed, but
  // the test's body goes on.
  void Order(std::string_view line) { ASSERT_THAT(Obey(server, line), Has(R"({"ok": true})")); }

  GameServer server{TestServerConfig()};
  Player ann{server, "ann"}, bob{server, "bob"};
  const Json annId = ann.Upload(1)["idnumber"], bobId = bob.Upload(1)["idnumber"];
};

TEST_F(GameServerTest, VerifiesOnlyTheRightAnswerToAFreshTokenOfTheSameConnection) {
  ServerPeer peer(server), other(server);
  // Sending the token back as it came is no answer.
  EXPECT_THAT(peer.Ask("VERIFICATION", {{"encrypted", peer.greeting["jwt"]}}), kFailure);
  // The answer is made from the other connection's greeting, so it's refused here.
  EXPECT_THAT(peer.Ask("VERIFICATION", AnswerTo(other.greeting)), kFailure);
  // Asks for a token and takes it from the packet the server sent last, so nothing else may arrive
  // in between.
  const auto newToken = [&] {
    peer.Tell("NEW_TOKEN");
    EXPECT_EQ(peer.LastPacket().name, "VERIFYNEWTOKEN");
    return peer.LastPacket().arguments.at(0);
  };
  // Both wrong answers get a fresh token of their own, so neither can fail merely because an
  // earlier attempt used its token up.
  EXPECT_THAT(peer.Ask("VERIFICATION", AnswerTo(newToken(), 41)), kFailure);
  EXPECT_THAT(peer.Ask("VERIFICATION", AnswerTo(newToken(), 42, "another key")), kFailure);
  EXPECT_THAT(peer.Ask("GET_USER", {{"google_play_id", "ann"}}), kUnverified);

  // Asking for a second token doesn't cancel the first. The older one still verifies once, and the
  // same answer sent again fails because success spent the token.
  const Json older = newToken();
  newToken();
  EXPECT_THAT(peer.Ask("VERIFICATION", AnswerTo(older)), kSuccess);
  EXPECT_THAT(peer.Ask("VERIFICATION", AnswerTo(older)), kFailure);
  EXPECT_THAT(peer.Ask("CHECK_CONNECTION"), kSuccess);
}

TEST_F(GameServerTest, AStaleTokenIsRenewedAndTheAccountStaysBound) {
  Order("stale ann");
  // Only ann's token went stale. Bob's check shows that the order doesn't touch other accounts.
  EXPECT_THAT(ann.Ask("SESSION_CHECK"), kUnverified);
  EXPECT_THAT(bob.Ask("SESSION_CHECK"), kSuccess);
  ann.Tell("NEW_TOKEN");
  // The reply isn't checked here. The session check below shows that it worked, and that ann
  // needn't name her account again.
  ann.Ask("VERIFICATION", AnswerTo(ann.LastPacket().arguments.at(0)));
  EXPECT_THAT(ann.Ask("SESSION_CHECK"), kSuccess);
}

TEST_F(GameServerTest, ANewPlayerIsCreatedOnceAndASecondDeviceGetsTheSave) {
  Player cy(server, "cy");
  EXPECT_THAT(cy.Ask("GET_USER"), Has(R"({"status": 0, "description": "missing_information"})"));
  EXPECT_THAT(cy.Load(), Has(R"({"status": 0, "description": "no_user"})"));
  const Json created = cy.Upload(0);
  EXPECT_THAT(created, Has(R"({"status": 1, "description": "new_user"})"));
  // The second upload names another username, yet the load below still gives "cy": a username sent
  // with a save counts only when the account is created.
  const Json again = cy.Upload(7, R"({"Gold":3,"SocialRewards":["x","x"]})", "Renamed by signing in");
  EXPECT_THAT(again, Has(R"({"status": 1, "description": "saved"})"));
  cy.Ask("UPDATE_REDEEMED_REWARDS", {{"redeemed_versions", Json::List{"1.4", "1.3"}}});

  // A second connection with the same account stands for the second device. The stored game data
  // comes back as it was sent, with "x" twice, while the list of social rewards drawn from it
  // holds "x" once.
  const Json loaded = Player(server, "cy").Load();
  EXPECT_THAT(loaded, Has(R"({"status": 1, "save_number": 7, "username": "cy", "ban_type": -1, "clan_id": "",
      "game_data": "{\"Gold\":3,\"SocialRewards\":[\"x\",\"x\"]}", "social_rewards": ["x"], "gift": null,
      "update_reward_redeemed_versions": ["1.4", "1.3"], "ban_end_date": null,
      "infos": {"CurrentEmail": "help@korvan.example", "online_missions_list": "[2,3]"}})"));
  // Both ids must be those given at creation, and must differ from ann's.
  for (const char* key : {"idnumber", "user_id"}) {
    EXPECT_EQ(loaded[key].AsString(), created[key].AsString());
    EXPECT_NE(loaded[key].AsString(), ann.Load()[key].AsString());
  }
}

TEST_F(GameServerTest, ABadUploadLeavesTheStoredSave) {
  ann.Upload(5, R"({"SocialRewards":["kept"]})");
  const std::string huge = R"({"a":")" + std::string(500'000, 'a') + "\"}";
  // In turn: JSON that isn't an object, text that isn't complete JSON, a reward list with a number
  // among its strings, and data of over 500,000 characters.
  for (const std::string& data :
       {std::string("[]"), std::string("{"), std::string(R"({"SocialRewards":["new",1]})"), huge}) {
    EXPECT_THAT(ann.Upload(6, data), kFailure);
  }
  EXPECT_THAT(ann.Upload(-1), kFailure);
  // Neither the save number nor the rewards moved. "new" stood before the bad entry in its list
  // and still wasn't kept, so a refused upload isn't applied in part.
  EXPECT_THAT(ann.Load(), Has(R"({"save_number": 5, "social_rewards": ["kept"]})"));
}

TEST_F(GameServerTest, NamingAnotherPlayersIdsReachesNothingOfTheirs) {
  const Json before = ann.Load();
  // Everything a client could send to pass for ann, in one map that fits all the events below.
  const Json::Map posing = {{"user_id", before["user_id"]},
                            {"idnumber", annId},
                            {"username", "ann"},
                            {"save_number", 9},
                            {"game_data", "{}"},
                            {"new_username", "Hacked"},
                            {"xp", 5}};
  // This player has no account of his own, so the ids he names can't stand in for one and every
  // event fails.
  Player stranger(server, "");
  for (const char* event : {"GET_USER", "SET_USER", "CHANGE_USERNAME", "WIN_LEVEL_EXP", "WHO_IS_THIS"}) {
    EXPECT_THAT(stranger.Ask(event, posing), kFailure) << event;
    // Bob has an account, so some of these may rightly succeed on his own. The check is therefore
    // that no reply carries ann's ids, not that it failed.
    const Json reply = bob.Ask(event, posing);
    EXPECT_TRUE(reply["idnumber"] != annId && reply["user_id"] != before["user_id"]) << event;
  }
  EXPECT_THAT(ann.Load(), Has(R"({"save_number": 1, "username": "ann"})"));
  // Granting 0 reads the total without changing it. It would be 5 or more had one of the posed
  // grants reached ann.
  EXPECT_THAT(ann.Ask("WIN_LEVEL_EXP", {{"xp", 0}}), Has(R"({"xp": 0})"));
}

TEST_F(GameServerTest, NewAccountsAreCappedByConnectionAndByAddressOverTime) {
  int accounts = 0;
  std::vector<std::unique_ptr<ServerPeer>> peers;
  // Opens a new connection for each account and keeps it in peers, so that createOnTheLast can use
  // it again. The counter gives each request an id not seen before, so a refusal can't come from
  // an account that exists.
  const auto create = [&](std::string_view address) {
    auto& peer = *peers.emplace_back(std::make_unique<ServerPeer>(server, address));
    peer.Verify();
    return peer.Ask(
        "SET_USER",
        {{"google_play_id", std::to_string(++accounts)}, {"save_number", 0}, {"game_data", "{}"}});
  };
  const auto createOnTheLast = [&] {
    return peers.back()->Ask(
        "SET_USER",
        {{"google_play_id", std::to_string(++accounts)}, {"save_number", 0}, {"game_data", "{}"}});
  };
  const auto kNew = Has(R"({"description": "new_user"})");
  EXPECT_THAT(create("192.0.2.1"), kNew);
  EXPECT_THAT(createOnTheLast(), kNew);
  EXPECT_THAT(createOnTheLast(), kNew);
  EXPECT_THAT(createOnTheLast(), kFailure) << "three a connection";
  // The first connection made 3 accounts, and this loop makes 17 more for i from 3 to 19, which
  // fills the twenty. The refused fourth attempt used up none of them.
  for (int i = 3; i < 20; ++i) EXPECT_THAT(create("192.0.2.1"), kNew);
  EXPECT_THAT(create("192.0.2.1"), kFailure) << "twenty from an address at first";
  // Another address has its own allowance.
  EXPECT_THAT(create("198.51.100.7"), kNew);

  // 61 seconds earn back one account, not the whole twenty, so the second attempt after the wait
  // fails again.
  server.Advance(61);
  EXPECT_THAT(create("192.0.2.1"), kNew);
  EXPECT_THAT(create("192.0.2.1"), kFailure) << "then one a minute";
}

TEST_F(GameServerTest, NamesAreUniqueAndAtMostFifteenCharacters) {
  // The limit counts characters, not bytes: fifteen ç take 30 bytes in UTF-8 and pass, sixteen
  // don't. Status 0 marks a name that is malformed, and status 1 with code 2 one that is well
  // formed but can't be had. " BOB" counts as bob's name since blanks and case are ignored, and
  // ann's own unchanged name gets the same code. The name with SQL in it is stored as plain text.
  const std::pair<const char*, const char*> cases[] = {
      {"çççççççççççççççç", R"({"status": 0, "code": 1})"},
      {"a\nb", R"({"status": 0, "code": 2})"},
      {" BOB", R"({"status": 1, "code": 2})"},
      {"ann", R"({"status": 1, "code": 2})"},
      {"'); DROP x;--", R"({"status": 1, "code": 0})"},
      {"ççççççççççççççç", R"({"status": 1, "code": 0, "new_username": "ççççççççççççççç"})"},
  };
  for (const auto& [name, reply] : cases) EXPECT_THAT(ann.Rename(name), Has(reply)) << name;
  EXPECT_THAT(ann.Load(), Has(R"({"username": "ççççççççççççççç"})"));

  Player cy(server, "cy");
  // A wish sent with a first save is cut to fifteen characters instead of refused. Ann already
  // holds those fifteen, so the last one gives way to a 2.
  cy.Upload(0, "{}", "çççççççççççççççççççç");
  EXPECT_THAT(cy.Load(), Has(R"({"username": "çççççççççççççç2"})"));
}

TEST_F(GameServerTest, ExperienceIsGrantedAfterAReconnectionAndShowsInTheProfile) {
  ann.Upload(2, R"({"Xp":100,"CurrentIcon":"7","RankPoint":1650})");
  // The new connection hasn't loaded or uploaded anything; the id in the grant itself signs it in.
  // The 800 is added to the 100 from the stored save, which gives 900.
  Player back(server, "ann");
  EXPECT_THAT(back.Ask("WIN_LEVEL_EXP", {{"google_play_id", "ann"}, {"xp", 800}}),
              Has(R"({"status": 1, "amount": 800, "xp": 900})"));
  EXPECT_THAT(back.Ask("WIN_LEVEL_EXP", {{"xp", -5}}), kFailure);

  const Json profile = bob.Ask("WHO_IS_THIS", {{"idnumber", annId}});
  EXPECT_THAT(profile, Has(R"({"status": 1, "person_username": "ann", "current_icon": "7"})"));
  // The profile shows the granted 900 and not the 100 that was uploaded, so grants reach the stats
  // that others see.
  EXPECT_THAT(profile["stats"], Has(R"({"Xp": 900, "RankPoint": 1650})"));
  EXPECT_THAT(bob.Ask("WHO_IS_THIS", {{"idnumber", "0"}}), kFailure);
}

TEST_F(GameServerTest, ABanHoldsUntilAPardonAndKeepsTheSave) {
  Order("ban ann");
  const auto banned = Has(R"({"status": 0, "code": 2, "description": "banned"})");
  // A braced list is evaluated from left to right, so these run as load, upload, rename, load.
  for (const Json& reply : {ann.Load(), ann.Upload(9), ann.Rename("Other"), ann.Load()})
    EXPECT_THAT(reply, banned);
  // The ban named her by username and the pardon names her by id, so orders take either. Save
  // number 1 below shows that upload 9 wasn't stored during the ban.
  Order("pardon " + annId.AsString());
  EXPECT_THAT(ann.Load(), Has(R"({"status": 1, "save_number": 1})"));
}

TEST_F(GameServerTest, AChatBanRunsOutByTheServersDate) {
  Order("date 2030-01-01T00:00:00Z");
  // The date must be set first, because the end is reckoned from the server's own date: 86400
  // seconds after the start of 1 January is 2 January. Unlike a full ban, this one lets her load,
  // but not rename herself.
  Order("mute ann 86400");
  EXPECT_THAT(ann.Load(), Has(R"({"status": 1, "ban_type": 2})"));
  EXPECT_TRUE(ann.Load()["ban_end_date"].AsString().starts_with("2030-01-02"));
  EXPECT_THAT(ann.Rename("Other"), kFailure);
  Order("date 2030-01-03");
  EXPECT_THAT(ann.Load(), Has(R"({"ban_type": -1, "ban_end_date": null})"));
  EXPECT_TRUE(ann.Ask("GET_SERVER_TIME")["time"].AsString().starts_with("2030-01-03"));
}

TEST_F(GameServerTest, AResetIsOrderedOnceAndTheWipedDeviceKeepsItsAccount) {
  ann.Upload(8, R"({"Gold":999})");
  Order("reset ann");
  // The reset is announced to the game once; the next load answers normally with an empty save.
  EXPECT_THAT(ann.Load(), Has(R"({"status": 0, "code": 9, "description": "RESET USER"})"));
  // A wiped device no longer knows its account id, yet the same connection still gets ann's
  // account.
  ann.account = "";
  EXPECT_THAT(ann.Load(), Has(R"({"status": 1, "username": "ann", "save_number": 0, "game_data": null})"));

  // Nine backups are sent and the last five, 4 to 8, are kept. The save that the reset put aside
  // comes first and isn't pushed out by them.
  for (int i = 0; i < 9; ++i)
    EXPECT_THAT(ann.Ask("DATA_BACKUP", {{"game_data", std::to_string(i)}}), kSuccess);
  EXPECT_EQ(Json(server.realm.store.Column("SELECT data FROM backups ORDER BY id")).Dump(),
            R"(["{\"Gold\":999}","4","5","6","7","8"])");
}

TEST_F(GameServerTest, AGiftIsOfferedUntilClaimedAndClaimedOnce) {
  Order("gift ann Gold 50 2");
  // Loaded twice on purpose: showing the gift doesn't use it up.
  ann.Load();
  EXPECT_THAT(ann.Load(),
              Has(R"({"gift": {"type": "Gold", "value": "50", "ranking": 2}, "clan_gift": null})"));
  EXPECT_THAT(bob.Ask("CLAIM_REWARD"), kFailure);
  // A personal gift can't be claimed as a clan gift, and this failed try leaves it there to claim.
  EXPECT_THAT(ann.Ask("CLAN_CLAIM_REWARD"), kFailure);
  EXPECT_THAT(ann.Ask("CLAIM_REWARD"), kSuccess);
  EXPECT_THAT(ann.Ask("CLAIM_REWARD"), kFailure);
  EXPECT_THAT(ann.Load(), Has(R"({"gift": null})"));
}

TEST_F(GameServerTest, AnInviteCodeIsStableAndEachPlayerEntersOneOnceAndNotHisOwn) {
  const Json code = ann.Ask("NEW_INVITE_CODE")["inviteCode"];
  ASSERT_TRUE(code.IsString());
  EXPECT_GE(code.AsString().size(), 4U);
  Player again(server, "ann");
  again.Load();
  EXPECT_EQ(again.Ask("NEW_INVITE_CODE")["inviteCode"], code) << "after a reconnection";
  EXPECT_NE(bob.Ask("NEW_INVITE_CODE")["inviteCode"], code);

  Player cy(server, "cy");
  cy.Upload(0);
  const auto enter = [](Player& player, const Json& typed) {
    return player.Ask("CONFIRM_INVITE", {{"invite_code", typed}});
  };
  EXPECT_THAT(enter(ann, code), Has(R"({"status": 0, "description": "own_code"})"));
  EXPECT_THAT(enter(bob, "ZZZZZZ"), Has(R"({"status": 0, "description": "no_such_code"})"));
  EXPECT_THAT(enter(bob, 42), Has(R"({"status": 0, "description": "missing_information"})"));
  // A player's own code, an unknown code and a number instead of text all leave the counts alone.
  EXPECT_THAT(ann.Load(), Has(R"({"invite_redeemed": false, "success_count": 0})"));
  // A code typed in lower case with blanks around it still counts. The lambda takes an unsigned
  // char because std::tolower is undefined for negative values.
  std::string lowerWithBlanks = " " + code.AsString() + "\t";
  std::ranges::transform(lowerWithBlanks, lowerWithBlanks.begin(),
                         [](unsigned char c) { return std::tolower(c); });
  EXPECT_THAT(enter(bob, lowerWithBlanks), kSuccess);
  EXPECT_THAT(enter(bob, code), Has(R"({"status": 0, "description": "already_invited"})"));
  EXPECT_THAT(enter(cy, code), kSuccess);

  EXPECT_THAT(bob.Load(), Has(R"({"invite_redeemed": true, "success_count": 0})"));
  // Bob and cy each count once. Bob's second try, refused as "already_invited", adds nothing.
  EXPECT_THAT(ann.Load(), Has(R"({"invite_redeemed": false, "success_count": 2})"));
  EXPECT_THAT(ann.Ask("INVITE_STAT"), Has(R"({"inviteCompleteFriendCount": 2})"));
}

TEST(InviteGifts, AMilestoneRecordedOnceStaysRedeemedWhateverAnOlderSaveSays) {
  Config config = TestServerConfig();
  // The list must be in the config before the server is built, so this test can't use the fixture.
  // Its two rewards make 0 and 1 the only milestones there are.
  config.infos.Set("invite_rewards", Json::Parse(R"([{"type": 0, "Money": 1000}, {"type": 1, "Gold": 25}])"));
  GameServer server{config};
  Player ann(server, "ann");
  // Only one 0 survives: the second is a duplicate, 7 and -1 lie outside the two rewards, and "1"
  // is text, not a number.
  ann.Upload(1, R"({"RedeemedGifts": [0, 0, 7, -1, "1"]})");
  EXPECT_THAT(ann.Load(), Has(R"({"redeemed_invite_gifts": [0]})"));
  ann.Upload(2, R"({"RedeemedGifts": [1]})");
  ann.Upload(3, "{}");
  EXPECT_THAT(ann.Load(), Has(R"({"redeemed_invite_gifts": [0, 1]})"));
}

TEST_F(GameServerTest, PresenceLastsItsTimeAndOnlyFriendsSeeIt) {
  // The row runs from ann to bob only, so she sees him and he doesn't see her.
  server.realm.store.Change("INSERT INTO friends VALUES (?, ?)", {annId, bobId});
  for (Player* player : {&ann, &bob}) {
    EXPECT_THAT(player->Ask("REDIS_EXPIRE", {{"time", 10}, {"player_status", Json::Map{{"state", 3}}}}),
                kSuccess);
  }
  // A request with neither time nor status succeeds, but it doesn't clear bob's state or extend
  // it: he is still seen after 9 seconds and gone after 11.
  EXPECT_THAT(bob.Ask("REDIS_EXPIRE", {{"test", 5}}), kSuccess);
  server.Advance(9);
  ann.Tell("ONLINE_FRIENDS", "{}");
  EXPECT_EQ(ann.LastPacket().name, "ONLINE_FRIENDS");
  EXPECT_THAT(ann.LastPacket().arguments.at(0)["onlineFriends"][bobId.AsString()], Has(R"({"state": 3})"));
  EXPECT_THAT(bob.Ask("ONLINE_FRIENDS"), Has(R"({"onlineFriends": {}})"));
  server.Advance(2);
  EXPECT_THAT(ann.Ask("ONLINE_FRIENDS"), Has(R"({"onlineFriends": {}})"));
  EXPECT_EQ(ann.link.sent.size(), 1U);
}

TEST_F(GameServerTest, ATellReachesEveryVerifiedConnectionOfThatAccountAndNoOther) {
  Player annAgain{server, "ann"};
  annAgain.Load();
  ServerPeer stranger(server);
  // Signing in may already have left packets on the links, which would upset the counts below.
  for (FakeLink* link : {&ann.link, &annAgain.link, &bob.link, &stranger.link}) link->sent.clear();

  server.Tell(annId.AsString(), SocketIo::Packet::Event("NEWS", {Json::Map{{"n", 1}}}));
  // An empty id must reach nobody, least of all the connection that has no account yet.
  server.Tell("", SocketIo::Packet::Event("NEWS", {Json::Map{{"n", 2}}}));
  for (const Player* player : {&ann, &annAgain}) {
    ASSERT_EQ(player->link.sent.size(), 1U);
    EXPECT_THAT(player->LastPacket().arguments.at(0), Has(R"({"n": 1})"));
  }
  EXPECT_TRUE(bob.link.sent.empty());
  EXPECT_TRUE(stranger.link.sent.empty());

  // A connection whose token went stale hears nothing until it answers again.
  server.MakeTokensStale(annId.AsString());
  server.Tell(annId.AsString(), SocketIo::Packet::Event("NEWS", {Json::Map{{"n", 3}}}));
  EXPECT_EQ(ann.link.sent.size(), 1U);
}

TEST_F(GameServerTest, WhatIsNotServedFailsAndSoDoesAWriteThatTheStoreRefuses) {
  EXPECT_THAT(ann.Ask("FLY_TO_THE_MOON", {{"clan_name", "Us"}}), kFailure);
  server.realm.store.Change("PRAGMA query_only = ON");
  EXPECT_THAT(ann.Upload(2), Has(R"({"status": 0, "description": "server_error"})"));
  server.realm.store.Change("PRAGMA query_only = OFF");
  EXPECT_THAT(ann.Upload(2), kSuccess);
}

TEST_F(GameServerTest, DropsTheSilentAndTheUnverifiedAndSlowsAFlood) {
  ServerPeer stranger(server);
  EXPECT_TRUE(ann.link.trusted);
  // The limit for verifying is ten seconds: 9 pass without a fault, and 11 in all are too many.
  server.Advance(9);
  EXPECT_FALSE(stranger.link.fault) << "ten seconds to prove the key";
  server.Advance(2);
  EXPECT_EQ(stranger.link.fault, "it wasn't verified in time");
  EXPECT_FALSE(stranger.link.trusted);
  for (int round = 0; round < 3; ++round) {
    // Each round is long enough for a ping, "2" in Engine.IO, which ann and the stranger answer
    // with "3". Bob stays silent and is dropped, while the stranger's answers don't undo his
    // earlier fault.
    server.Advance(26);
    EXPECT_EQ(ann.link.sent.back(), "2");
    for (FakeLink* link : {&ann.link, &stranger.link}) link->Deliver(server, "3");
  }
  EXPECT_FALSE(ann.link.fault);
  EXPECT_EQ(bob.link.fault, "it didn't answer a ping");
  EXPECT_EQ(stranger.link.fault, "it wasn't verified in time");

  // The first 200 packets cost nothing. The next 100 bring a pause of about 1, so a flood is
  // slowed, not cut off.
  for (int i = 0; i < 200; ++i) ann.Tell("HEALTH_PONG");
  EXPECT_EQ(ann.link.pause, 0);
  for (int i = 0; i < 100; ++i) ann.Tell("HEALTH_PONG");
  EXPECT_NEAR(ann.link.pause, 1, 0.1);
}

TEST_F(GameServerTest, AWrongOrderIsExplained) {
  // Empty, unknown, incomplete or with a bad value, each order must come back with an error text.
  for (const char* line :
       {"", "dance", "ban", "ban nobody", "date soon", "mute ann long", "gift ann Cake 1 1"}) {
    EXPECT_TRUE(Obey(server, line)["error"].IsString()) << line;
  }
}

TEST(IdleWatch, WaitsLongForTheFirstPlayerAndBrieflyAfterTheLast) {
  IdleWatch watch;
  // Before anyone has come, 100 is still within the wait and 121 is past it. The call at 500 has a
  // player present, and the short wait runs from there: 5 later isn't over, 7 later is.
  EXPECT_FALSE(watch.IsOver(100, false, false));
  EXPECT_TRUE(watch.IsOver(121, false, false));
  EXPECT_FALSE(watch.IsOver(500, true, true));
  EXPECT_FALSE(watch.IsOver(505, true, false));
  EXPECT_TRUE(watch.IsOver(507, true, false));
}

TEST_F(GameServerTest, AConsoleOrderChangesTheInfosThatPlayersAreSent) {
  Order("info PopupOfferSystemIsOpen 0");
  Order(R"(info PopupOfferSystemPackets ["rockpack"])");
  Order("info FreshDeskLink https://help.korvan.example/new");
  // Values reach the game as text, whatever they look like: 0 becomes "0" and the list becomes a
  // string of JSON. A link needs no quotes, and infos that weren't ordered stay as they were.
  EXPECT_THAT(ann.Load(),
              Has(R"({"infos": {"CurrentEmail": "help@korvan.example", "online_missions_list": "[2,3]",
      "PopupOfferSystemIsOpen": "0", "PopupOfferSystemPackets": "[\"rockpack\"]",
      "FreshDeskLink": "https://help.korvan.example/new"}})"));
  EXPECT_THAT(Obey(server, "info"), Has(R"({"ok": false})"));
}

TEST_F(GameServerTest, TheDailyGiftsComeFromTheDataFileOnTheServersDayWithTheLastNumberedSave) {
  Config config = TestServerConfig();
  // Reads the infos file that ships with the project instead of the test values, so a bad edit to
  // the gifts in it fails here.
  config.infos = Json::Parse(Files::Read(ProjectFolder() + "/content/server/infos.json").value());
  GameServer served(config);
  Player dee(served, "dee");
  EXPECT_THAT(dee.Load(), Has(R"({"status": 0, "description": "no_user"})"));
  dee.Upload(4);
  EXPECT_THAT(Obey(served, "date 2030-01-31T12:00:00Z"), Has(R"({"ok": true})"));

  // A save uploaded without a number keeps the last one, which the game needs to trust its own copy.
  dee.Upload(0, R"({"Gold":9})");
  const Json loaded = dee.Load();
  EXPECT_THAT(loaded, Has(R"({"status": 1, "save_number": 4, "game_data": "{\"Gold\":9}"})"));
  // The first 19 characters reach down to the seconds, so whatever follows them doesn't matter.
  EXPECT_EQ(loaded["time"].AsString().substr(0, 19), "2030-01-31T12:00:00");
  // The gifts travel as JSON text inside the JSON reply, so they have to be parsed a second time.
  const Json days = Json::Parse(loaded["infos"]["daily_rewards"].AsString());
  ASSERT_EQ(days.AsList().size(), 30u);
  for (const Json& day : days.AsList()) EXPECT_TRUE(day["type"].IsNumber()) << day.Dump();

  const Json::Map reset = {{"completed_daily_reward_days", Json::List{739'280, 739'281, 739'282, 739'283}},
                           {"today_number", 739'290}};
  EXPECT_THAT(dee.Ask("DAILY_REWARDS_RESET", reset), kSuccess);
  EXPECT_THAT(dee.Ask("DAILY_REWARDS_RESET", {{"completed_daily_reward_days", "many"}, {"today_number", 1}}),
              kFailure);
  // The same request that worked for dee fails for eve, who has no account.
  EXPECT_THAT(Player(served, "eve").Ask("DAILY_REWARDS_RESET", reset), kFailure);
}

// A reward once paid stays paid: no later upload or request takes it off the server's lists.
TEST_F(GameServerTest, ClaimedRewardsOutliveLaterSavesThatLackThem) {
  // The later save's empty list doesn't take "facebook" away, and the two updates below add up
  // instead of the second replacing the first.
  ann.Upload(2, R"({"SocialRewards":["facebook"]})");
  ann.Upload(3, R"({"SocialRewards":[]})");
  ann.Ask("UPDATE_REDEEMED_REWARDS", {{"redeemed_versions", Json::List{"1.3"}}});
  ann.Ask("UPDATE_REDEEMED_REWARDS", {{"redeemed_versions", Json::List{"1.4"}}});
  EXPECT_THAT(ann.Load(),
              Has(R"({"social_rewards": ["facebook"], "update_reward_redeemed_versions": ["1.3", "1.4"]})"));
  EXPECT_THAT(ann.Ask("EMIT_GET_SOCIAL_REWARDS"), Has(R"({"status": 1, "social_rewards": ["facebook"]})"));
  // A bare string isn't accepted in place of a list, even for one version.
  EXPECT_THAT(ann.Ask("UPDATE_REDEEMED_REWARDS", {{"redeemed_versions", "1.5"}}), kFailure);
}

}  // namespace
}  // namespace Korvan::Server
