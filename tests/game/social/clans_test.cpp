/*
 * Each test opens the menu's clan screen and then plays the server: the screen sends a request by
 * name, the test answers it with JSON or pushes a message unasked, and frames are stepped until
 * the objects have settled. Results are read from three places: the objects on screen, the shared
 * state in Database and ExternalDatabase, and the requests the server has recorded. The fixture's
 * Open answers the session check that guards the screen, and OpenOwnClan goes on to answer the
 * profile request. A reply needs its request to have been sent first, so the order of clicks,
 * replies and steps matters throughout.
 */
#include "game/backend/requests/clans.h"

#include <fmt/format.h>

#include <set>

#include "engine/ui/inspect.h"
#include "game/backend/data/database.h"
#include "game/backend/data/external_database.h"
#include "game/backend/data/saved/currencies.h"
#include "game/backend/data/saved/identity.h"
#include "game/backend/session/socket_manager.h"
#include "game/shell/widgets/grid_layout_size_fitter.h"
#include "game/social/clans/clan_profile.h"
#include "game/social/clans/clan_rows.h"
#include "game/social/clans/clan_screen.h"
#include "game/social/clans/create_clan.h"
#include "game/social/social_test.h"

namespace Korvan {
namespace {

constexpr char kOwnClan[] = "c1";

// The id serves as username too, so a row can be looked up by either. The arguments come as rank,
// then experience, while the text places them by index: Member("C", 1, 50) gives "Xp": 50 and
// "rank": 1. Doubled braces are how fmt writes a literal one.
std::string Member(const std::string& id, int rank, int xp) {
  return fmt::format(R"({{"idnumber": "{0}", "username": "{0}", "icon": "1", "Xp": {1}, "rank": {2}}})", id,
                     xp, rank);
}

// The own clan as the server describes it, with these members.
std::string ClanReply(const std::vector<std::string>& members, int rank, int applicants = 0) {
  // The separator goes in front of every member but the first, so no members at all still leaves a
  // valid empty array.
  std::string list;
  for (const std::string& member : members) list += (list.empty() ? "" : ", ") + member;
  // The viewer's own rank goes in as user_rank, apart from the ranks in the members list, and the
  // two need not agree. The player count is the length of the list as given, so a member listed
  // twice counts twice.
  return fmt::format(
      R"({{"status": 1, "user_rank": {}, "applicant_count": {}, "clan": {{"clan_id": "{}", "clan_name": "Wolves",
          "icon": 3, "color": [1, 0.5, 0], "player_count": {}, "maxplayer_count": 30, "weekly_xp": 70,
          "clan_location": "International", "clan_visibility": true, "players_cache": [{}]}}}})",
      rank, applicants, kOwnClan, members.size(), list);
}

// The clan screen of the menu, with its pools and popups, opened by a player in a session.
class ClanScreen : public SocialTest {
 protected:
  void SetUp() override {
    // Session and player id are in place before the menu is built, so anything that reads them
    // while it is being made finds them. The id "me" is what makes the row of Member("me", ...)
    // the player's own.
    BeginSession();
    Database::IdNumber = "me";
    Build(R"(
      use: ui/canvas
      name: Menu
      children:
        - {name: Panels, children: [{use: clans/screen}]}
        - {name: Pools, DvObjectPooler: {pools: {use: menu/pools}}})");
    // The pools open one a frame.
    Step(12);
  }

  // Opening only asks for a session check. The screen itself appears after the reply with status
  // 1, so a test that skips this answer would look at a hidden screen.
  void Open() {
    ClanSystemController::Instance()->OpenClanPanel();
    server->Reply("SESSION_CHECK", R"({"status": 1})");
    Step();
  }
  // Opens the screen, or reloads the profile when it is open.
  void OpenOwnClan(const std::vector<std::string>& members, int rank, int applicants = 0) {
    // The id must be known before the screen opens, because membership decides between the create
    // panel and the own clan. Either branch below sends one GET_THIS_CLAN, which the reply after
    // them answers, so this can be called again and again within one test.
    ExternalDatabase::clanId = kOwnClan;
    if (Part("Clan/Own")->IsActive()) {
      ClanProfile::Instance()->ShowClanProfile();
    } else {
      Open();
    }
    server->Reply("GET_THIS_CLAN", ClanReply(members, rank, applicants));
    // Rows are read only after these frames, so a list that fills over several of them is complete
    // by then.
    Step(30);
  }

  // Inactive ones too, from the screen's own object.
  static Ref<Object> Part(std::string_view path) { return FindObject("Panels/Clans")->Resolve(path); }
  // Part finds inactive objects too, so a hidden part gives false here instead of failing the
  // lookup.
  static bool Shown(std::string_view path) { return Part(path)->IsActive(); }
  static bool Visible(const std::string& text) {
    const std::vector<std::string> texts = Ui::VisibleTexts();
    // Whole texts are compared, so a name that is only part of a longer label doesn't count.
    return std::ranges::count(texts, text) > 0;
  }
  // The member rows in the list's order.
  static std::vector<Ref<PlayerInCLan>> Rows() {
    std::vector<Ref<PlayerInCLan>> rows;
    for (const Ref<Object>& row : FindObject("Members/List/Viewport/Content")->Children()) {
      // The content also holds spacers, which carry no PlayerInCLan, and may hold rows that are
      // switched off. Neither is a listed member.
      if (const auto member = row->Get<PlayerInCLan>(); member && row->ActiveSelf()) rows.push_back(member);
    }
    return rows;
  }
  static Ref<Object> RowOf(const std::string& id) {
    for (const auto& row : Rows()) {
      if (row->PlayerId() == id) return row->Self();
    }
    // An empty reference means that nobody with this id is listed. Tests use that to check that a
    // member has gone.
    return {};
  }
  static bool ShowsOn(const std::string& id, std::string_view button) {
    // Only the button's own flag is read, so RankTools need not be opened first. The id has to be
    // in the list, since the row is used without a check.
    return RowOf(id)->FindChild(button)->ActiveSelf();
  }
};

// Each case is chosen to show which check comes first or where its limit lies. Three blanks with
// no gold report the name, not the money. 249 gold is one short of the price of 250. The fourth
// name is 23 characters as typed but 20 without its outer blanks, and the last is 20 characters in
// 60 bytes of UTF-8, so length is a matter of characters and not of bytes.
TEST_F(ClanScreen, TheFormChecksEmptinessThenGoldThenLengthAndSendsTheNameAsTyped) {
  const struct {
    std::string typed;
    int gold;
    std::string refusal;
  } cases[] = {
      {"   ", 0, "Clan name can't be empty!"},
      {"Wolves", 249, "You have not enough money for creating clan!"},
      {std::string(21, 'w'), 300, "Clan name can't exceed 20 characters!"},
      {"  " + std::string(20, 'w') + " ", 250, ""},
      {"夜明けを待つ狼たちの静かな森の誓いの団員", 250, ""},
  };
  for (const auto& [typed, gold, refusal] : cases) {
    // Refusal takes only the name and finds the gold in Database, so it has to be set anew for
    // each case.
    Database::Gold = gold;
    EXPECT_EQ(CreateClan::Refusal(typed), refusal) << typed;
  }

  Database::Gold = 250;
  Open();
  FindObject("Form/Name")->Get<InputField>()->SetText(" Wolves ");
  Click("Form/Send");
  // Outer blanks are left off for the length check alone; the request carries them.
  EXPECT_EQ(server->Last("CREATE_CLAN")["clan_name"], Json(" Wolves "));
  server->Reply("CREATE_CLAN",
                R"({"status": 1, "code": 0, "clan": {"clan_id": "c9", "clan_name": "Wolves"}})");
  // The price of 250 uses up all the gold. The new clan's id comes from the reply, and the changed
  // player is uploaded once.
  EXPECT_EQ(Database::Gold.Get(), 0);
  EXPECT_EQ(ExternalDatabase::clanId.Get(), "c9");
  EXPECT_EQ(TextOf("Info/Window/Body/Message"), "Clan has been succesfully created!");
  EXPECT_EQ(server->Count("SET_USER"), 1);
}

// A code has no meaning without its status: code 2 is an unknown error under status 0 but a taken
// name under status 1. Status 1 by itself is no success either, as only code 0 founds a clan. The
// cases share one open form, so every reply must also replace the message that the one before it
// left in the popup.
TEST_F(ClanScreen, TheServersAnswerToACreationIsShownAndOnlyAFoundedClanIsPaid) {
  const struct {
    std::string reply, message;
  } cases[] = {
      {R"({"status": 0, "code": 1})", "Clan name can't exceed 20 characters."},
      {R"({"status": 0, "code": 2})", "Unknown error."},
      {R"({"status": 0, "code": 7})", ""},
      {R"({"status": 1, "code": 2})", "The name you specified is already being used."},
      {R"({"status": 1, "code": 1})", ""},
  };
  Database::Gold = 300;
  Open();
  FindObject("Form/Name")->Get<InputField>()->SetText("Wolves");
  for (const auto& [reply, message] : cases) {
    Click("Form/Send");
    server->Reply("CREATE_CLAN", reply);
    EXPECT_EQ(TextOf("Info/Window/Body/Message"), message) << reply;
    EXPECT_TRUE(Shown("Info")) << reply;
  }
  // Five answers without a founded clan have left the gold untouched, so payment waits for the
  // success reply and is not taken on sending.
  EXPECT_EQ(Database::Gold.Get(), 300);
  EXPECT_EQ(ExternalDatabase::clanId.Get(), "");
}

TEST_F(ClanScreen, TabsFollowTheMembershipAndTheChosenTabKeepsItsMark) {
  Open();
  EXPECT_TRUE(Shown("Clan/Create"));
  EXPECT_FALSE(Shown("Clan/Own"));
  ClanSystemController& screen = *ClanSystemController::Instance();
  // Asking for the own clan without having one lands on the create panel. The request is corrected
  // by membership and not refused.
  screen.ChagePanel(static_cast<int>(ClubPanelSelection::ownClan));
  EXPECT_EQ(screen.CurrentType(), ClubPanelSelection::create);

  screen.ChagePanel(static_cast<int>(ClubPanelSelection::rankings));
  EXPECT_TRUE(Shown("Areas/Rankings"));
  EXPECT_FALSE(Shown("Areas/Clan"));
  // The mark belongs to the tab that was chosen, so it must leave the create tab when the rankings
  // open.
  EXPECT_TRUE(Part("RankingsTab/Selected")->ActiveSelf());
  EXPECT_FALSE(Part("CreateTab/Selected")->ActiveSelf());

  // The id is set directly, with no message to the screen, which shows that membership is read
  // again at each change of panel. Now the correction runs the other way: asking for create gives
  // the own clan.
  ExternalDatabase::clanId = kOwnClan;
  // The applications popup is opened by hand here to check that a change of panel closes it.
  Part("Applications")->SetActive(true);
  screen.ChagePanel(static_cast<int>(ClubPanelSelection::create));
  EXPECT_EQ(screen.CurrentType(), ClubPanelSelection::ownClan);
  EXPECT_TRUE(Shown("Clan/Own"));
  EXPECT_FALSE(Shown("Clan/Create"));
  EXPECT_FALSE(Part("Applications")->ActiveSelf());
}

TEST_F(ClanScreen, AScreenWithoutASessionShowsTheLoginPanel) {
  // With no connection the login panel comes up at once and no session check is sent.
  KVSocketManager::AlreadyConnected = false;
  ClanSystemController::Instance()->OpenClanPanel();
  EXPECT_TRUE(Shown("Login"));
  EXPECT_EQ(server->Count("SESSION_CHECK"), 0);

  // Retry runs the same check again. Status 0 keeps the screen hidden and the login panel usable,
  // which the second click on Retry depends on.
  KVSocketManager::AlreadyConnected = true;
  Click("Login/Window/Body/Actions/Retry");
  server->Reply("SESSION_CHECK", R"({"status": 0})");
  EXPECT_FALSE(Shown("Screen"));
  Click("Login/Window/Body/Actions/Retry");
  server->Reply("SESSION_CHECK", R"({"status": 1})");
  Step();
  EXPECT_TRUE(Shown("Screen"));
  EXPECT_FALSE(Shown("Login"));
}

// Rank decides first and the higher one leads: B with rank 2 stands above everyone despite 10
// experience, and A with rank 0 comes last despite 900. Within rank 1, D with 70 comes before C
// with 50. D is sent twice and must get a single row.
TEST_F(ClanScreen, MembersAreListedByRankThenExperienceWithNoRowTwice) {
  OpenOwnClan(
      {Member("A", 0, 900), Member("B", 2, 10), Member("C", 1, 50), Member("D", 1, 70), Member("D", 1, 70)},
      2);
  std::vector<std::string> order;
  for (const auto& row : Rows()) order.push_back(row->PlayerId());
  EXPECT_THAT(order, testing::ElementsAre("B", "D", "C", "A"));
  EXPECT_EQ(TextOf("Profile/Xp/Value"), "70");
  // The player's saved rank is taken from user_rank; nobody in this list has the player's id.
  EXPECT_EQ(ExternalDatabase::clanRank.Get(), 2);
  EXPECT_EQ(TextOf("Profile/ClanName"), "Wolves");
}

// The order of the cases matters: the zero in the middle hides the badge, and the 3 after it
// proves that it is switched on again. 1500 is shown as 999, and at zero the label is still
// written although its badge is hidden. The first pass opens the screen, the later ones reload it.
TEST_F(ClanScreen, TheBadgeCountsApplicationsUpTo999AndComesBackAfterNone) {
  for (const auto& [count, shown, text] :
       {std::tuple(1500, true, "999"), std::tuple(0, false, "0"), std::tuple(3, true, "3")}) {
    OpenOwnClan({Member("me", 2, 0)}, 2, count);
    EXPECT_EQ(Part("Requests/Badge")->ActiveSelf(), shown) << count;
    EXPECT_EQ(Part("Requests/Badge/Label")->Get<Text>()->GetText(), text) << count;
  }
}

TEST_F(ClanScreen, AManagerSeesTheButtonsHisRankAllowsAndAReusedRowForgetsItsLastMember) {
  // Seen with rank 1, a member of higher or equal rank offers no buttons, so only "m" with rank 0
  // can be managed. Even there a co-leader may kick but not change the rank.
  OpenOwnClan({Member("me", 1, 0), Member("lead", 2, 0), Member("co", 1, 0), Member("m", 0, 0)}, 1);
  EXPECT_FALSE(ShowsOn("lead", "Ranks"));
  EXPECT_FALSE(ShowsOn("co", "Ranks"));
  EXPECT_TRUE(ShowsOn("m", "Ranks"));
  for (const char* button : {"RankTools/CoLead", "RankTools/Lead", "RankTools/Demote"})
    EXPECT_FALSE(ShowsOn("m", button)) << button;
  EXPECT_TRUE(ShowsOn("m", "RankTools/Kick"));
  EXPECT_TRUE(Shown("Manage/Requests"));

  // As the leader, turn about: co-leaders, then plain members on rows that the pool gives back.
  const std::vector<std::string> ids = {"a", "b", "c"};
  // Both lists start with the player. The second is a copy of the first, taken before the loop
  // below adds anyone, so it holds only "me" at that point.
  std::vector<std::string> coLeaders = {Member("me", 2, 0)}, members = coLeaders;
  for (const std::string& id : ids)
    coLeaders.push_back(Member(id, 1, 0)), members.push_back(Member(id, 0, 0));
  // Addresses of the row objects, gathered over all turns. Four turns with three ids make 12
  // insertions, and fewer than 12 distinct addresses mean that rows were used again.
  std::set<Object*> rows;
  for (int turn = 0; turn < 4; ++turn) {
    // Turns 0 and 2 list co-leaders, turns 1 and 3 plain members. A reused row must therefore undo
    // what the last turn set: a plain member can be made co-leader, while a co-leader can be made
    // leader or demoted.
    const bool co = turn % 2 == 0;
    OpenOwnClan(co ? coLeaders : members, 2);
    for (const std::string& id : ids) {
      EXPECT_EQ(ShowsOn(id, "RankTools/CoLead"), !co) << id << turn;
      EXPECT_EQ(ShowsOn(id, "RankTools/Lead"), co) << id << turn;
      EXPECT_EQ(ShowsOn(id, "RankTools/Demote"), co) << id << turn;
      rows.insert(&*RowOf(id));
    }
    EXPECT_FALSE(ShowsOn("me", "Ranks"));
  }
  EXPECT_LT(rows.size(), 4 * ids.size()) << "rows come back from the pool";

  // A plain member, on the same rows again, manages nobody.
  OpenOwnClan(members, 0);
  // The list still gives "me" rank 2, but the reply's user_rank is 0. The buttons follow the
  // latter.
  for (const std::string& id : ids) EXPECT_FALSE(ShowsOn(id, "Ranks")) << id;
  EXPECT_FALSE(Shown("Manage/Requests"));
}

// Rows go back to the pool on every reload, so one load would prove little. A spacer returned
// along with them would later be handed out as a row without a PlayerInCLan, and the count of
// members would fall below 3.
TEST_F(ClanScreen, SpacersNeverJoinThePoolSoEveryRowFromItIsAMember) {
  for (int load = 0; load < 3; ++load) {
    OpenOwnClan({Member("me", 2, 0), Member("a", 0, 1), Member("b", 0, 2)}, 2);
    const auto children = FindObject("Members/List/Viewport/Content")->Children();
    const auto members = std::ranges::count_if(
        children, [](const Ref<Object>& row) { return row->ActiveSelf() && row->Get<PlayerInCLan>(); });
    EXPECT_EQ(members, 3) << load;
    // The total must stay the same on each load, or spacers would pile up with every reload.
    EXPECT_EQ(std::ssize(children), 3 + ClanProfile::kSpacers) << load;
  }
}

TEST_F(ClanScreen, RankChangesAndKicksGoToTheServerAndTheRowFollowsOnlyItsAnswer) {
  OpenOwnClan({Member("me", 2, 0), Member("m", 0, 0)}, 2);
  // The row's own button opens its rank tools, which the clicks below need.
  RowOf("m")->FindChild("Ranks")->Get<Button>()->Click();
  Click("RankTools/CoLead");
  EXPECT_EQ(server->Last("CHANGE_RANK_OF_MEMBER")["new_rank"], Json(1));
  EXPECT_EQ(server->Last("CHANGE_RANK_OF_MEMBER")["member_id"], Json("m"));
  // A refusal leaves the row as it was and its tools open, so the same button can be pressed again
  // without reopening them.
  server->Reply("CHANGE_RANK_OF_MEMBER", R"({"status": 0})");
  EXPECT_EQ(RowOf("m")->FindChild("Who/Rank")->Get<Text>()->GetText(), "MEMBER");
  Click("RankTools/CoLead");
  server->Reply("CHANGE_RANK_OF_MEMBER", R"({"status": 1})");
  EXPECT_EQ(RowOf("m")->FindChild("Who/Rank")->Get<Text>()->GetText(), "CO-LEADER");
  // The accepted change also refreshes the buttons: a member who is now co-leader can be demoted.
  EXPECT_TRUE(ShowsOn("m", "RankTools/Demote"));

  Click("RankTools/Kick");
  EXPECT_EQ(server->Last("KICK_MEMBER_FROM_CLAN")["kick_idnumber"], Json("m"));
  server->Reply("KICK_MEMBER_FROM_CLAN", R"({"status": 1})");
  // One request came from opening the profile and one from the accepted kick, so the list is
  // loaded afresh.
  EXPECT_EQ(server->Count("GET_THIS_CLAN"), 2);
}

TEST_F(ClanScreen, PushesAboutTheClanReachTheProfileUntilItIsGone) {
  OpenOwnClan({Member("me", 0, 0), Member("m", 0, 0)}, 0);
  // New properties arrive in the push itself and are on screen without a frame in between.
  server->Push("CHANGED_CLAN_PROPERTY", R"({"clan_description": "Hunters", "clan_location": "Turkey"})");
  EXPECT_EQ(TextOf("Profile/Description"), "Hunters");
  server->Push("GOT_RANK_CHANGED", R"({"new_rank": 1})");
  EXPECT_EQ(ExternalDatabase::clanRank.Get(), 1);
  // Opening the screen accounts for one request, so only one of the two pushes reloads the
  // profile. That reload stays unanswered, and the new rank is known all the same.
  EXPECT_EQ(server->Count("GET_THIS_CLAN"), 2);
  server->Push("ON_MEMBER_LEFT_CLAN", R"({"clan_id": "c1", "member_id": "m"})");
  Step();
  EXPECT_FALSE(RowOf("m"));

  // Earlier uploads don't matter here, so the count is taken just before the push that is tested.
  const int uploads = server->Count("SET_USER");
  // The same push with the player's own id means leaving the clan: the saved id is cleared, the
  // create panel returns and the player is uploaded once.
  server->Push("ON_MEMBER_LEFT_CLAN", R"({"clan_id": "c1", "member_id": "me"})");
  Step();
  EXPECT_EQ(ExternalDatabase::clanId.Get(), "");
  EXPECT_TRUE(Shown("Clan/Create"));
  EXPECT_EQ(server->Count("SET_USER"), uploads + 1);

  // Gone with the menu, the screen hears nothing more.
  Destroy(FindObject("/Menu"));
  Step();
  // While the screen lives, an accepted application sets the clan id. The id staying as it was
  // shows that the handlers went with the menu.
  server->Push("NEW_MEMBER_IN_CLAN");
  server->Push("REPLY_APPLICATION", R"({"clan_id": "c2"})");
  EXPECT_EQ(ExternalDatabase::clanId.Get(), "");
}

TEST_F(ClanScreen, AnAcceptedApplicationMakesTheApplicantAMemberOnTheSpot) {
  Open();
  // The id, the change of panel and the profile request all come from handling the push; no frame
  // is stepped before they are checked.
  server->Push("REPLY_APPLICATION", R"({"clan_id": "c1"})");
  EXPECT_EQ(ExternalDatabase::clanId.Get(), kOwnClan);
  EXPECT_TRUE(Shown("Clan/Own"));
  EXPECT_EQ(server->Last("GET_THIS_CLAN")["clan_id"], Json(kOwnClan));
}

TEST_F(ClanScreen, ApplicationsAnsweredFullStayAndThoseInAnotherClanGo) {
  OpenOwnClan({Member("me", 2, 0)}, 2, 2);
  Click("Manage/Requests");
  server->Reply("GET_CLAN_APPLICATIONS", fmt::format(R"({{"status": 1, "applicants": [{}, {}]}})",
                                                     Member("p", 0, 5), Member("q", 0, 6)));
  Step(3);
  const Ref<Object> list = FindObject("Applications/Window/Body/List/Viewport/Content");
  // An assertion and not an expectation, because the rows are used by index below and a missing
  // one would break the test.
  ASSERT_EQ(list->ChildCount(), 2);
  list->Child(0)->FindChild("Accept")->Get<Button>()->Click();
  EXPECT_EQ(server->Last("REPLY_CLAN_APPLICATION")["applicant_id"], Json("p"));
  // Code 2 means the clan is full. The application stays in the list, so it can be accepted once
  // there is room.
  server->Reply("REPLY_CLAN_APPLICATION", R"({"status": 1, "code": 2})");
  Step();
  EXPECT_EQ(list->ChildCount(), 2);
  EXPECT_EQ(
      TextOf("Info/Window/Body/Message"),
      "Your clan is completely full. You must increase the maximum number of members in the clan settings.");

  list->Child(1)->FindChild("Accept")->Get<Button>()->Click();
  // Code 1 means that the applicant has joined a clan, so the row can no longer be answered and
  // goes, leaving one of two. Both replies carry status 1; the code tells them apart.
  server->Reply("REPLY_CLAN_APPLICATION", R"({"status": 1, "code": 1})");
  Step();
  EXPECT_EQ(list->ChildCount(), 1);
  EXPECT_EQ(TextOf("Info/Window/Body/Message"), "This member is already in a clan!");
}

TEST_F(ClanScreen, AHiddenClanWontOpenAndABlankBrowseAsksForTheServersChoice) {
  Open();
  // Switching the browser on is what sends the first request, with no search typed.
  Part("Browse")->SetActive(true);
  EXPECT_EQ(server->Count("SHOW_OTHER_CLANS"), 1);
  server->Reply("SHOW_OTHER_CLANS", R"({"status": 1, "search_result": [
      {"clan_id": "h", "clan_name": "<b>Hidden</b>", "clan_visibility": false},
      {"clan_id": "o", "clan_name": "Open", "clan_visibility": true}]})");
  Step(4);
  const Ref<Object> list = FindObject("Browse/Window/Body/List/Viewport/Content");
  ASSERT_EQ(list->ChildCount(), 2);
  // The tags must appear as characters. Clan names are typed by players and must not be read as
  // mark-up.
  EXPECT_TRUE(Visible("<b>Hidden</b>"));

  list->Child(0)->FindChild("About/Line/Show")->Get<Button>()->Click();
  EXPECT_EQ(TextOf("Info/Window/Body/Message"),
            "Guards won't let us in. They want to keep the clan information as a secret!");
  // The visibility that came with the list is enough to refuse, so no profile request is sent for
  // the hidden clan. The visible one below does send it.
  EXPECT_EQ(server->Count("GET_THIS_CLAN"), 0);
  list->Child(1)->FindChild("About/Line/Show")->Get<Button>()->Click();
  EXPECT_EQ(server->Last("GET_THIS_CLAN")["clan_id"], Json("o"));

  // The two searches treat blanks differently. The browser falls back to its unfiltered request,
  // which raises that count to 2, while the other search sends the three blanks just as typed.
  FindObject("Browse/Window/Body/Search/Input")->Get<InputField>()->SetText("   ");
  Click("Browse/Window/Body/Search/Go");
  EXPECT_EQ(server->Count("SHOW_OTHER_CLANS"), 2);
  FindObject("Find/Search/Input")->Get<InputField>()->SetText("   ");
  Click("Find/Search/Go");
  EXPECT_EQ(server->Last("SEARCH_CLAN")["clan_name"], Json("   "));
}

TEST_F(ClanScreen, AListSpinsUntilItsReplyAndThenSaysItIsEmpty) {
  Open();
  Step();
  // The invitations are asked for as the screen opens. Until the reply the list shows that it is
  // waiting and must not claim to be empty.
  EXPECT_TRUE(Shown("Invites/List/Waiting"));
  EXPECT_FALSE(Shown("Invites/List/Empty"));
  server->Reply("MY_CLAN_INVITES", R"({"status": 1, "invites": []})");
  Step();
  EXPECT_FALSE(Shown("Invites/List/Waiting"));
  EXPECT_TRUE(Shown("Invites/List/Empty"));

  // A request that can't be sent doesn't leave the list spinning.
  server->Drop();
  // With the connection dropped no reply can come to end the wait, so the failed send has to end
  // it.
  Click("Find/Search/Go");
  Step();
  EXPECT_FALSE(Shown("Find/List/Waiting"));
}

TEST_F(ClanScreen, AnAnsweredInvitationLeavesAtOnceAndAnAcceptedOneMakesAMember) {
  Open();
  server->Reply("MY_CLAN_INVITES", R"({"status": 1, "invites": [{"clan_id": "a"}, {"clan_id": "b"}]})");
  Step();
  const Ref<Object> list = FindObject("Invites/List/Viewport/Content");
  ASSERT_EQ(list->ChildCount(), 2);
  list->Child(0)->FindChild("About/Line/Reject")->Get<Button>()->Click();
  server->Reply("REPLY_CLAN_INVITE", R"({"status": 1})");
  Step();
  EXPECT_EQ(list->ChildCount(), 1);
  // Rejecting goes through the same request as accepting, with reply set to false.
  EXPECT_EQ(server->Last("REPLY_CLAN_INVITE")["reply"], Json(false));

  // The row goes on the click: the list is already empty before the server has answered.
  list->Child(0)->FindChild("About/Line/Accept")->Get<Button>()->Click();
  Step();
  EXPECT_EQ(list->ChildCount(), 0);
  server->Reply("REPLY_CLAN_INVITE", R"({"status": 1})");
  // The reply holds nothing but a status, so the clan that is joined has to be remembered from the
  // invitation accepted.
  EXPECT_EQ(ExternalDatabase::clanId.Get(), "b");
  EXPECT_TRUE(Shown("Clan/Own"));
}

}  // namespace
}  // namespace Korvan
