/*
 * Covers the friends screen: its list with presence, requests received and sent, the popup in the
 * menu and in a match, and the player search. The screen asks for friends as soon as it is built,
 * so the fixture clears the shared state first and tests then answer with AnswerFriends. Friends,
 * their presence, the queue of requests and the names already asked are static and outlive the
 * objects that show them. Tests therefore destroy or reset objects to see what survives. Search
 * builds on the same fixture, with the search tab open and one friend known.
 */
#include "engine/ui/inspect.h"
#include "game/backend/data/external_database.h"
#include "game/backend/data/saved/identity.h"
#include "game/backend/hooks.h"
#include "game/backend/requests/clans.h"
#include "game/social/clans/clan_profile.h"
#include "game/social/friends/friend_requests.h"
#include "game/social/friends/friend_row.h"
#include "game/social/friends/friends_list.h"
#include "game/social/friends/player_search.h"
#include "game/social/friends/presence.h"
#include "game/social/profile/player_level.h"
#include "game/social/social_test.h"

namespace Korvan {
namespace {

// A name that would read as mark-up or as a placeholder if it were not shown as typed.
constexpr const char* kStrange = "{0}<color=#ff0000>*PLAYERNAME*</color>";

std::string Friend(const std::string& name, const std::string& id, int xp = 0) {
  // Dumping the name escapes whatever JSON needs escaped but also puts quotes around it. The
  // format has its own, so the outer two are cut off: for eve the dump has 5 characters, and 3 are
  // kept from position 1.
  return fmt::format(R"({{"username": "{}", "idnumber": "{}", "icon": "1", "Xp": {}, "issub": false}})",
                     Json(name).Dump().substr(1, Json(name).Dump().size() - 2), id, xp);
}

class Friends : public SocialTest {
 protected:
  Friends() {
    BeginSession();
    Database::Username = "alice";
    Database::IdNumber = "100";
    // These are static, so an earlier test could have left something in them. They are cleared
    // before the build because the screen starts its work when it is made.
    ExternalDatabase::FriendInfos = {};
    KVClientCallbacks::onlineFriendsFromSocket = {};
    KVClientCallbacks::friendInfos.reset();
    FriendRequestsManager::FrQue.clear();
    FriendRequestsManager::SenderInfos.reset();
    SearchAddPlayer::sendeds.clear();
    Build(R"(
      use: ui/canvas
      name: Menu
      MenuRotationController: {}
      children:
        - {name: Pools, DvObjectPooler: {pools: {use: menu/pools}}}
        - {name: Panels, children: [{use: Prefabs/Friends}]}
        - {name: Popups, children: [{use: friends/request_popup}]})");
    Step(5);
  }
  ~Friends() override {
    // Cleared on the way out as well, so that queued requests and names already asked don't reach
    // a later test.
    FriendRequestsManager::FrQue.clear();
    SearchAddPlayer::sendeds.clear();
  }

  static Ref<Object> At(std::string_view object, std::string_view path) {
    return FindObject(object)->FindChild(path);
  }
  static void ShowTab(std::string_view tab) { FindObject(tab)->Get<Toggle>()->Click(); }
  // The names on the rows of a list, top first.
  static std::vector<std::string> RowNames(std::string_view list) {
    std::vector<std::string> names;
    for (const auto& row : FindObject(list)->Children()) {
      // Rows that are switched off are skipped, so the result holds only what the list shows.
      if (row->ActiveSelf()) names.push_back(row->FindDescendant("Name")->Get<Text>()->GetText());
    }
    return names;
  }
  void AnswerFriends(const std::vector<std::string>& friends, const std::string& online = "{}") {
    // The order of the two replies matters: handling the friends sends the presence request that
    // the second reply answers. The online argument is raw JSON keyed by friend id. The second of
    // play afterwards gives the rows time to be built.
    server->Reply("GET_FRIENDS",
                  fmt::format(R"({{"status": 1, "friendInfos": [{}]}})", fmt::join(friends, ",")));
    server->Reply("ONLINE_FRIENDS", fmt::format(R"({{"status": 1, "onlineFriends": {}}})", online));
    Play(1);
  }
  static constexpr std::string_view kFriendRows = "FriendList/Panel/List/Viewport/Content";
};

TEST_F(Friends, PollsEveryFiveSecondsWhileRowsExistAndAsksForTheListEveryFourthPoll) {
  ASSERT_EQ(server->Count("GET_FRIENDS"), 1);
  EXPECT_EQ(server->Last("GET_FRIENDS")["idnumber"], Json("100"));
  AnswerFriends({Friend("bob", "200")});
  ASSERT_EQ(RowNames(kFriendRows), std::vector<std::string>{"bob"});
  // The reply's own presence poll, and the one more once every friend has a row.
  const int before = server->Count("ONLINE_FRIENDS");
  EXPECT_EQ(before, 2);
  // The times below count from the making of the screen. One second has gone in AnswerFriends, so
  // this reaches about 2.1 s, just past the first timed poll.
  Play(1.1f);  // 2 s after the screen was made
  EXPECT_EQ(server->Count("ONLINE_FRIENDS"), before + 1);
  // About 6.9 s, a little before the second poll at 7 s. The 0.3 s after it crosses that mark.
  Play(4.8f);
  EXPECT_EQ(server->Count("ONLINE_FRIENDS"), before + 1);
  Play(0.3f);
  EXPECT_EQ(server->Count("ONLINE_FRIENDS"), before + 2);
  // From about 7.2 s to 21.2 s, which takes in the polls at 12 s and 17 s. The fifth falls at 22
  // s.
  Play(14);
  EXPECT_EQ(server->Count("ONLINE_FRIENDS"), before + 4);
  EXPECT_EQ(server->Count("GET_FRIENDS"), 1);
  Play(1);  // the fifth poll
  EXPECT_EQ(server->Count("ONLINE_FRIENDS"), before + 5);
  EXPECT_EQ(server->Count("GET_FRIENDS"), 2);
  // The polls at 27, 32 and 37 s pass without asking for the list. The one at 42 s is the fourth
  // after the fifth, and brings the third request.
  Play(15);
  EXPECT_EQ(server->Count("GET_FRIENDS"), 2);
  Play(5);  // and every fourth after it
  EXPECT_EQ(server->Count("GET_FRIENDS"), 3);

  // Closed, the screen asks nothing.
  FindObject("Friends")->SetActive(false);
  // Counted after closing. Thirty seconds would have brought six more polls and at least one more
  // request for the list.
  const int closed = server->Count("ONLINE_FRIENDS");
  Play(30);
  EXPECT_EQ(server->Count("ONLINE_FRIENDS"), closed);
  EXPECT_EQ(server->Count("GET_FRIENDS"), 3);
}

TEST_F(Friends, WithoutFriendsTheListShowsItsEmptyStateAndNothingPolls) {
  EXPECT_TRUE(At("FriendList", "Panel/List/Waiting")->IsActive());
  AnswerFriends({});
  EXPECT_FALSE(At("FriendList", "Panel/List/Waiting")->IsActive());
  // The waiting sign goes with the reply, but the empty state is checked only after two more
  // frames.
  Step(2);
  EXPECT_TRUE(At("FriendList", "Panel/List/Empty")->IsActive());
  const int polls = server->Count("ONLINE_FRIENDS");
  // Twenty seconds span four poll intervals, so a running timer would show in the count.
  Play(20);
  EXPECT_EQ(server->Count("ONLINE_FRIENDS"), polls);
}

// The friend sent first, ann, has no presence and ends up last. State 0 reads as the main menu and
// state 3 as career mode, while a friend missing from the presence reply has no status text. The
// entry for "203" has no username, so it is matched to its friend by id.
TEST_F(Friends, OnlineFriendsComeFirstAndSayWhereTheyAre) {
  AnswerFriends({Friend("ann", "201"), Friend("bob", "202"), Friend(kStrange, "203")},
                R"({"202": {"state": 0, "username": "bob"}, "203": {"state": 3}})");
  EXPECT_THAT(RowNames(kFriendRows), testing::ElementsAre(kStrange, "bob", "ann"));
  const auto rows = FindObject(kFriendRows)->Children();
  EXPECT_EQ(rows[0]->FindDescendant("Status")->Get<Text>()->PlainText(), "Playing Career Mode.");
  EXPECT_EQ(rows[0]->FindDescendant("Name")->Get<Text>()->PlainText(), kStrange);
  EXPECT_EQ(rows[1]->FindDescendant("Status")->Get<Text>()->GetText(), "In main menu.");
  EXPECT_EQ(rows[2]->FindDescendant("Status")->Get<Text>()->GetText(), "");
  EXPECT_TRUE(rows[1]->Get<FriendPanel>()->ShowsOnline());
  EXPECT_FALSE(rows[2]->Get<FriendPanel>()->ShowsOnline());

  // A friend in a room with a free seat can be joined.
  const Json room = Json::Parse(R"({"state": 1, "room_info": {"room_name": "{1}<b>", "num_of_people": 2}})");
  // The shared presence is set directly, and the reply below brings the same data again.
  KVClientCallbacks::onlineFriendsFromSocket = FromJson<OnlinePlayers>(Json(Json::Map{{"201", room}}));
  // Five seconds contain a timed poll, so there is a request for the next reply to answer.
  Play(5);
  server->Reply(
      "ONLINE_FRIENDS",
      R"({"status": 1, "onlineFriends": {"201": {"state": 1, "room_info": {"room_name": "{1}<b>", "num_of_people": 2}}}})");
  Play(1);
  // Only ann is online now, so she has moved from the bottom of the list to the top.
  const auto ann = FindObject(kFriendRows)->Children()[0];
  EXPECT_EQ(ann->FindDescendant("Name")->Get<Text>()->GetText(), "ann");
  // Two people of six leave a seat free, which is what shows the join button. The room's name
  // holds a placeholder and a tag, and both must come out as characters.
  EXPECT_EQ(ann->FindDescendant("Status")->Get<Text>()->PlainText(), "[LOBBY] {1}<b> - 2/6");
  EXPECT_TRUE(ann->FindDescendant("Join")->ActiveSelf());
}

TEST_F(Friends, ARemovalWaitsForTheServerAndARemovedFriendNeverComesBack) {
  AnswerFriends({Friend("bob", "200"), Friend("eve", "300")});
  // The reply's order is turned round in the list: eve was sent second and stands at 0, bob at 1.
  // The assertion below guards the index.
  const auto bob = FindObject(kFriendRows)->Children()[1];
  ASSERT_EQ(bob->FindDescendant("Name")->Get<Text>()->GetText(), "bob");
  bob->FindDescendant("Remove")->Get<Button>()->Click();
  // Saying no must send nothing. The count of 1 after the second dialog covers both answers.
  At("FriendList", "Dialog")->FindDescendant("No")->Get<Button>()->Click();
  bob->FindDescendant("Remove")->Get<Button>()->Click();
  At("FriendList", "Dialog")->FindDescendant("Yes")->Get<Button>()->Click();
  ASSERT_EQ(server->Count("REMOVE_FRE"), 1);
  EXPECT_EQ(server->Last("REMOVE_FRE"), Json::Parse(R"({"idnumber": "200", "username": "bob"})"));
  Play(1);
  // Confirming only asks the server. The row stays until the push says that the friend is gone.
  EXPECT_EQ(RowNames(kFriendRows).size(), 2u);

  // A rebuild is under way when the push comes, and a second push follows.
  Play(5);
  server->Reply("ONLINE_FRIENDS", R"({"status": 1, "onlineFriends": {}})");
  server->Push("REMOVE_FRE", R"({"username": "bob"})");
  // The repeated push finds nobody left to remove and must do no harm, nor may the rebuild under
  // way bring bob back.
  server->Push("REMOVE_FRE", R"({"username": "bob"})");
  Play(2);
  EXPECT_THAT(RowNames(kFriendRows), testing::ElementsAre("eve"));
  // The names are kept in three places, the rows, the grid's own list and the saved friends, and
  // all three have to agree.
  EXPECT_THAT(Find<FriendsPanelGrid>()->FriendsOnGrid(), testing::ElementsAre("eve"));
  EXPECT_THAT(ExternalDatabase::KVFriends(), testing::ElementsAre("eve"));
  EXPECT_EQ(server->Count("REFRESH_FRE"), 2);
  // One request from the start and two since the pushes. The test plays about nine seconds, too
  // few for the list request that comes with the fifth poll at 22 s.
  EXPECT_EQ(server->Count("GET_FRIENDS"), 3);
}

TEST_F(Friends, RepliesToAScreenThatIsGoneAreDroppedAndARemovalStillReachesTheList) {
  ExternalDatabase::FriendInfos = FromJson<std::vector<KVFriendPlayerData>>(
      Json::Parse(fmt::format("[{}, {}]", Friend("bob", "200"), Friend("eve", "300"))));
  Destroy(FindObject("Friends"));
  Step();
  // This answers the request that the screen sent when it was built. The screen is gone, so
  // neither a presence request nor "cy" in the saved friends may follow.
  server->Reply("GET_FRIENDS", fmt::format(R"({{"status": 1, "friendInfos": [{}]}})", Friend("cy", "400")));
  EXPECT_EQ(server->Count("ONLINE_FRIENDS"), 0);
  // Removal works on the saved friends without any screen, so bob still goes.
  server->Push("REMOVE_FRE", R"({"username": "bob"})");
  Step(2);
  EXPECT_THAT(ExternalDatabase::KVFriends(), testing::ElementsAre("eve"));
}

TEST_F(Friends, RequestsPopUpOneAtATimeWithTheirNamesAsTyped) {
  for (const auto& [name, id] : {std::pair{kStrange, "1"}, std::pair{"bo b", "2"}, std::pair{"cy", "3"}}) {
    // Three requests arrive before any is answered. The popup has room for one, so the others wait
    // in the queue.
    server->Push("FRE", fmt::format(R"({{"data": {}}})", Friend(name, id, 300)));
  }
  Step();
  EXPECT_TRUE(At("FriendRequest", "Popup")->ActiveSelf());
  // Held across all the answers: the same popup is filled again for each request, so this text
  // changes from one name to the next with no frame in between.
  const auto name = At("FriendRequest", "Popup")->FindDescendant("Name")->Get<Text>();
  EXPECT_EQ(name->PlainText(), kStrange);
  At("FriendRequest", "Popup")->FindDescendant("Accept")->Get<Button>()->Click();
  EXPECT_EQ(name->GetText(), "bo b");
  At("FriendRequest", "Popup")->FindDescendant("Decline")->Get<Button>()->Click();
  At("FriendRequest", "Popup")->FindDescendant("Accept")->Get<Button>()->Click();
  // The third answer empties the queue, and only then does the popup close.
  EXPECT_FALSE(At("FriendRequest", "Popup")->ActiveSelf());
  ASSERT_EQ(server->Count("REPLY_FRE"), 3);
  EXPECT_EQ(server->Last("REPLY_FRE"), Json::Parse(R"({"reply": true, "senderer": "3", "username": "cy"})"));
}

TEST_F(Friends, AnAnswerToTheOwnRequestLetsADeclinerBeAskedAgain) {
  // Names in this list count as already asked. A refusal takes the name out so that the player can
  // be asked again, while an accepted one stays.
  SearchAddPlayer::sendeds = {"bob", "eve"};
  BackendHooks::ONRepliedFreq("bob", false);
  BackendHooks::ONRepliedFreq("eve", true);
  EXPECT_THAT(SearchAddPlayer::sendeds, testing::ElementsAre("eve"));
  EXPECT_EQ(Logged("Onreplied = bob"), 1);
}

TEST_F(Friends, AcceptingARowOfRequestsAnswersThatOneAndRemovesIt) {
  ShowTab("RequestsTab");
  server->Reply("GET_FRIEND_REQUESTS", fmt::format(R"({{"status": 1, "senderInfos": [{}, {}]}})",
                                                   Friend("bob", "2"), Friend("cy", "3")));
  Step(3);
  constexpr std::string_view rows = "RequestList/Panel/List/Viewport/Content";
  ASSERT_THAT(RowNames(rows), testing::ElementsAre("bob", "cy"));
  FindObject(rows)->Children()[1]->FindDescendant("Accept")->Get<Button>()->Click();
  // The second click comes before any frame has passed, so the answered row is still there. It
  // must not send a second answer, hence the count of 1.
  FindObject(rows)->Children()[1]->FindDescendant("Accept")->Get<Button>()->Click();
  Step(3);
  EXPECT_THAT(RowNames(rows), testing::ElementsAre("bob"));
  EXPECT_EQ(server->Count("REPLY_FRE"), 1);
  EXPECT_EQ(server->Last("REPLY_FRE"), Json::Parse(R"({"reply": true, "senderer": "3", "username": "cy"})"));
}

TEST_F(Friends, AMatchShowsWhatTheMenuLeftAndTellsAnAnswerForThreeSeconds) {
  // Left unanswered in the menu. The queue is static and survives the menu's destruction, so the
  // canvas built for the match finds bob in it.
  server->Push("FRE", fmt::format(R"({{"data": {}}})", Friend("bob", "2")));
  Destroy(FindObject("Menu"));
  Step();
  Build("use: friends/ingame_request");
  Step();
  ASSERT_TRUE(At("FriendRequestCanvas", "Popup")->ActiveSelf());
  EXPECT_EQ(At("FriendRequestCanvas", "Popup")->FindDescendant("Name")->Get<Text>()->GetText(), "bob");
  FindObject("FriendRequestCanvas")->FindDescendant("Decline")->Get<Button>()->Click();
  EXPECT_EQ(server->Last("REPLY_FRE"),
            Json::Parse(R"({"reply": false, "senderer": "2", "username": "bob"})"));
  EXPECT_FALSE(At("FriendRequestCanvas", "Popup")->ActiveSelf());

  BackendHooks::ONRepliedFreq("eve", true);
  EXPECT_TRUE(At("FriendRequestCanvas", "Notice")->ActiveSelf());
  EXPECT_TRUE(At("FriendRequestCanvas", "Notice/Accepted")->ActiveSelf());
  EXPECT_FALSE(At("FriendRequestCanvas", "Notice/Declined")->ActiveSelf());
  // The menu's screen had asked once when it was built, so one more request has gone out since.
  EXPECT_EQ(server->Count("GET_FRIENDS"), 2);
  // 2.9 s is just inside the three seconds of the notice, and the next 0.2 s takes it to 3.1 s.
  Play(2.9f);
  EXPECT_TRUE(At("FriendRequestCanvas", "Notice")->ActiveSelf());
  Play(0.2f);
  EXPECT_FALSE(At("FriendRequestCanvas", "Notice")->ActiveSelf());
}

TEST_F(Friends, AFriendOutsideTheOwnClanCanBeInvitedIntoItOnEveryUseOfTheRow) {
  const auto clanButton = [&] { return FindObject(kFriendRows)->Children()[0]->FindDescendant("Clan"); };
  // The row goes back to its pool and comes out again.
  const auto refresh = [&] {
    // Reset gives the rows back, and the request has to be sent again for AnswerFriends to have
    // something to answer. The frame between them lets the old rows go first.
    const auto list = Find<FriendsPanelGrid>();
    list->Reset();
    Step();
    list->GetFriendsFromServer();
    AnswerFriends({Friend("bob", "200")});
  };
  ExternalDatabase::clanId = "";
  AnswerFriends({Friend("bob", "200")});
  EXPECT_FALSE(clanButton()->ActiveSelf());

  ExternalDatabase::clanId = "c1";
  // The known members are only the player, so bob with id 200 counts as outside the clan and gets
  // the button. Once his id is among them the same row must hide it again.
  ClanProfile::KnowMembers({PlayerOfClan{.idnumber = "100"}});
  refresh();
  ASSERT_TRUE(clanButton()->ActiveSelf());
  clanButton()->Get<Button>()->Click();
  EXPECT_EQ(server->Last("INVITE_USER_TO_CLAN")["invited_id"], Json("200"));
  EXPECT_EQ(server->Last("INVITE_USER_TO_CLAN")["clan_id"], Json("c1"));

  ClanProfile::KnowMembers({PlayerOfClan{.idnumber = "100"}, PlayerOfClan{.idnumber = "200"}});
  refresh();
  EXPECT_FALSE(clanButton()->ActiveSelf());
  // The known members are static too, so they are emptied for the tests that follow.
  ClanProfile::KnowMembers({});
}

class Search : public Friends {
 protected:
  Search() {
    ShowTab("SearchTab");
    // One friend is known beforehand, so a search result with id 300 can be recognised as a
    // friend.
    ExternalDatabase::FriendInfos = {FromJson<KVFriendPlayerData>(Json::Parse(Friend("eve", "300")))};
  }
  static void Look(const std::string& name) {
    FindObject("PlayerSearch")->FindDescendant("Input")->Get<InputField>()->SetText(name);
    FindObject("SearchButton")->Get<Button>()->Click();
  }
  static constexpr std::string_view kRows = "PlayerSearch/Panel/Column/List/Viewport/Content";
};

TEST_F(Search, ABlankNameAsksNothingAndAnyOtherGoesAsTyped) {
  Look("   ");
  // A blank name goes straight to the empty state, without a request and so without a wait.
  EXPECT_EQ(server->Count("SEARCH_PLAYER"), 0);
  EXPECT_TRUE(At("PlayerSearch", "Panel/Column/List/Empty")->ActiveSelf());
  Look(" bo ");
  EXPECT_EQ(server->Last("SEARCH_PLAYER")["name"], Json(" bo "));
  EXPECT_EQ(server->Last("SEARCH_PLAYER").AsMap().size(), 10);
  // With a request under way the waiting sign shows, and even an empty reply must replace it.
  EXPECT_TRUE(At("PlayerSearch", "Panel/Column/List/Waiting")->ActiveSelf());
  server->Reply("SEARCH_PLAYER", R"({"status": 1, "searchDt": []})");
  EXPECT_TRUE(At("PlayerSearch", "Panel/Column/List/Empty")->ActiveSelf());
  EXPECT_FALSE(At("PlayerSearch", "Panel/Column/List/Waiting")->ActiveSelf());
}

TEST_F(Search, RowsLeaveOutThePlayerMarkFriendsAndAlternateTheirColours) {
  Look("e");
  server->Reply("SEARCH_PLAYER",
                fmt::format(R"({{"status": 1, "searchDt": [{}, {}, {}, {}]}})", Friend("ann", "1"),
                            Friend("x", "100"), Friend("eve", "300", 5000), Friend(kStrange, "4")));
  Step(3);
  // Four entries come back and three get rows: the one with id 100 is the player and is left out
  // by id, not by name.
  ASSERT_THAT(RowNames(kRows), testing::ElementsAre("ann", "eve", kStrange));
  const auto rows = FindObject(kRows)->Children();
  const auto colour = [&](int row) { return rows[row]->Get<Image>()->GetColor(); };
  // Positions 0, 2 and 3: the player's own entry counts.
  EXPECT_EQ(colour(0), colour(1));
  EXPECT_NE(colour(1), colour(2));
  EXPECT_EQ(rows[1]->FindDescendant("Level")->Get<Text>()->GetText(),
            fmt::format("{} lvl", PlayerLevel::CalculateLevel(5000)));
  // A friend can't be asked again, so the button is disabled and also drawn at half strength.
  EXPECT_FALSE(rows[1]->FindDescendant("Add")->Get<Button>()->Interactable());
  EXPECT_FLOAT_EQ(rows[1]->FindDescendant("Add")->Get<Group>()->Alpha(), 0.5f);
  EXPECT_EQ(rows[2]->FindDescendant("Name")->Get<Text>()->PlainText(), kStrange);

  rows[0]->FindDescendant("Add")->Get<Button>()->Click();
  // The button is disabled on the click itself, without waiting for a reply, so a second click
  // can't send the request twice.
  EXPECT_FALSE(rows[0]->FindDescendant("Add")->Get<Button>()->Interactable());
  EXPECT_THAT(SearchAddPlayer::sendeds, testing::ElementsAre("ann"));
  EXPECT_EQ(At("PlayerSearch", "Sent")->FindDescendant("Name")->Get<Text>()->GetText(), "\"ann\"");
  ASSERT_EQ(server->Count("FRE"), 1);
  EXPECT_EQ(server->Last("FRE")["username"], Json("ann"));
  EXPECT_EQ(server->Last("FRE")["idnumber"], Json("1"));
}

TEST_F(Search, TheClanButtonFollowsTheRankEachTimeARowIsReused) {
  // Each search fills the list again from the same reply, so a difference in the button can only
  // come from the saved rank or clan id.
  const auto search = [&](const std::string& reply) {
    Look("a");
    server->Reply("SEARCH_PLAYER", reply);
    Step(3);
    return FindObject(kRows)->Children()[0]->FindDescendant("Clan");
  };
  const std::string reply = fmt::format(R"({{"status": 1, "searchDt": [{}]}})", Friend("ann", "1"));
  ExternalDatabase::clanId = "c1";
  ExternalDatabase::clanRank = 2;
  const auto clan = search(reply);
  ASSERT_TRUE(clan->ActiveSelf());
  clan->Get<Button>()->Click();
  EXPECT_EQ(server->Last("INVITE_USER_TO_CLAN")["invited_id"], Json("1"));
  // The clan stays and only the rank drops to 0, which is enough to take the button away.
  ExternalDatabase::clanRank = 0;
  EXPECT_FALSE(search(reply)->ActiveSelf());
  ExternalDatabase::clanRank = 1;
  // The rank is raised again and the id is a single blank. That counts as having no clan, so the
  // button stays hidden.
  ExternalDatabase::clanId = " ";
  EXPECT_FALSE(search(reply)->ActiveSelf());
}

}  // namespace
}  // namespace Korvan
