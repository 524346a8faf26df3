/*
 * Puts this player in a room with three others and checks the match chat, the list of players,
 * muting, clan invitations and reports. Chat lines arrive as remote calls through a local relay,
 * and the sender's name and id are taken from the relay and the player's properties, not from the
 * message. The lines feed several views at once: the newest lines on screen, the bar, the chat
 * panel and the room panel's page. Mutes are kept by id in the saved list, which the chat, the
 * player rows and the reports share.
 */
#include "game/social/chat/room_chat.h"

#include <gmock/gmock.h>

#include "engine/ui/input_field.h"
#include "game/backend/data/external_database.h"
#include "game/backend/data/saved/identity.h"
#include "game/backend/data/saved/settings.h"
#include "game/backend/data/saved/standing.h"
#include "game/backend/json_text.h"
#include "game/social/chat/chat_panel.h"
#include "game/social/chat/chat_rules.h"
#include "game/social/reports/reports.h"
#include "game/social/room_players/ingame_list.h"
#include "game/social/social_test.h"
#include "services/rooms/module.h"
#include "support/relay/local_relay.h"

namespace Korvan {
namespace {

using Rooms::Peer;
using Rooms::To;
using testing::ElementsAre;
using testing::IsEmpty;

// Remote calls are addressed to this view. The chat in the built scene has to answer to the same
// number, or nothing that bob says arrives.
constexpr int kChatView = 990;
// A name that would read as mark-up or as a placeholder if it were not shown as typed.
constexpr const char* kStrange = "{message}<color=#ff0000>*REPORTTYPE*</color>";

// The id and name are free to differ from those of the real sender, which the tests use to pose as
// somebody else.
std::string Said(const std::string& idnumber, const std::string& name, const std::string& text) {
  return Utils::ToJson(ChatCoreData{
      .messageId = "1", .idnumber = idnumber, .playerIcon = "3", .username = name, .message = text});
}

// A room of this player ("me", 100) and Bob (200), with the match's chat, lists and reports.
class RoomChat : public SocialTest {
 protected:
  // Identity, mutes and ban are set before the room is entered and the scene is built. The others
  // enter first, so the lists find them present from the start. Bob's card is JSON text inside his
  // "data" property, with numbers as strings.
  RoomChat() {
    InstallOnce(InstallRooms);
    BeginSession();
    Database::Username = "me";
    Database::IdNumber = "100";
    Database::MutedPlayers = std::vector<std::string>{};
    Database::BanType = -1;
    Rooms::SetNickName("me");
    Rooms::SetLocalProperties({{"idnumber", "100"}});
    bob = &relay
               .AddPeer(
                   "bob",
                   {{"idnumber", "200"}, {"clan_name", "Wolves"}, {"data", R"({"icon": "4", "xp": "1200"})"}})
               .Enter();
    // One without a card, as in co-op rooms, and one whose card is broken.
    relay.AddPeer("cy", {{"idnumber", "300"}, {"xp", "0"}}).Enter();
    relay.AddPeer("dee", {{"idnumber", "400"}, {"xp", "1200"}, {"data", "{broken"}}).Enter();
    relay.Enter();
    Build("{use: chat/match}");
    Step(5);
  }

  // By the end of its path, also when hidden.
  static Ref<Object> Any(std::string_view path) {
    for (const Ref<Object>& root : SceneRoots()) {
      if (const Ref<Object> found = root->Resolve(path)) return found;
    }
    // Throwing here names the path that was not found; returning an empty reference would fail
    // later, at whatever the caller does with it.
    throw std::out_of_range("there is no " + std::string(path));
  }
  static std::string TextAt(std::string_view path) { return Any(path)->Get<Text>()->GetText(); }
  static void Press(std::string_view path) { Any(path)->Get<Button>()->Click(); }

  // Goes to everyone through the relay, then steps so that the chat has handled the call before
  // the test looks.
  void FromBob(const std::string& json) {
    bob->Call(kChatView, "OnReceivedMessage", To::All(), json);
    Step(3);
  }
  void Type(std::string_view input, const std::string& text) { Any(input)->Get<InputField>()->SetText(text); }
  // Top to bottom is oldest first here, so the newest message is at the back.
  static std::vector<std::string> RowTexts() {
    std::vector<std::string> texts;
    for (const auto& row : Any("Pages/Chat/List/Viewport/Content")->Children())
      texts.push_back(row->FindDescendant("Message")->Get<Text>()->GetText());
    return texts;
  }
  static std::string Newest() { return TextAt("Lines/Newest"); }

  Rooms::LocalRelay relay;
  Peer* bob = nullptr;
};

TEST_F(RoomChat, AMessageReachesEveryoneUnderTheRelaysSenderAndTheNewestLinesMoveDown) {
  Press("Bar/Buttons/Room");
  Step();
  // The spaces around the text are dropped before it is sent, so the line reads "hi" everywhere.
  Type("Pages/Chat/Send/Input", "  hi  ");
  Press("Pages/Chat/Send/Go");
  Step(3);
  ASSERT_THAT(bob->TakeCalls("OnReceivedMessage"), testing::SizeIs(1));
  EXPECT_EQ(Newest(), "me : hi");

  // Bob claims to be this player, and then another: both lines are his.
  FromBob(Said("100", "me", "I am you"));
  FromBob(Said("300", "carol", "now carol"));
  EXPECT_EQ(Newest(), "bob : now carol");
  EXPECT_EQ(TextAt("Lines/Older"), "bob : I am you");
  EXPECT_THAT(RowTexts(), ElementsAre("hi", "I am you", "now carol"));
  const auto rows = Any("Pages/Chat/List/Viewport/Content")->Children();
  // The message claimed id 300, and the row shows the 200 from bob's own properties.
  EXPECT_EQ(rows.back()->FindDescendant("Name")->Get<Text>()->GetText(), "bob #200");

  FromBob("{not json");
  FromBob(Said("200", "bob", kStrange));
  EXPECT_EQ(Newest(), std::string("bob : ") + kStrange) << "as typed, and nothing dropped";
  // The rows were collected before the last two calls. The broken one adds none and the strange
  // one adds exactly one.
  EXPECT_EQ(rows.size() + 1, Any("Pages/Chat/List/Viewport/Content")->Children().size());
}

TEST_F(RoomChat, TheListKeepsTheNewestTwentyAndAMutedSenderIsNotHeard) {
  // One line more than the list holds: "1" drops out and "2" becomes the oldest.
  for (int i = 1; i <= 21; ++i) FromBob(Said("200", "bob", std::to_string(i)));
  const std::vector<std::string> texts = RowTexts();
  ASSERT_EQ(texts.size(), 20U);
  EXPECT_EQ(texts.front(), "2");

  KVRealtimeChatManager::MutePlayer("bob", "200", true);
  // Bob is muted by id 200 and now claims to be 999. The newest line stays at "21" because the
  // mute is checked against the sender's real id.
  FromBob(Said("999", "carol", "muted anyway"));
  EXPECT_EQ(Newest(), "bob : 21") << "the id in the payload cannot slip past a mute";
  EXPECT_THAT(Database::MutedPlayers.Get(), ElementsAre("200"));
  // Asking to mute one's own id must leave the list as it was, with just bob in it.
  KVRealtimeChatManager::MutePlayer("me", "100", true);
  EXPECT_THAT(Database::MutedPlayers.Get(), ElementsAre("200")) << "never oneself";
  KVRealtimeChatManager::MutePlayer("bob", "200", false);
  FromBob(Said("200", "bob", "back"));
  EXPECT_EQ(Newest(), "bob : back");
}

TEST_F(RoomChat, ABannedPlayerSendsNothingFromEitherInput) {
  // Both kinds of ban are tried, and both ways out: the room panel's field with its button, and a
  // direct call to Send. Each way has to check the ban for itself.
  for (const int ban : {1, 2}) {
    Database::BanType = ban;
    Type("Pages/Chat/Send/Input", "hello");
    Press("Pages/Chat/Send/Go");
    QMRealtimeChatManager::Live()->Send("hello");
    Step(3);
    EXPECT_THAT(bob->TakeCalls("OnReceivedMessage"), IsEmpty()) << ban;
  }
}

TEST_F(RoomChat, TheClosedPanelCountsWhatItHasNotShownAndShowsItAllWhenOpened) {
  // The chat panel is still closed, so the three lines are counted as unseen while the bar shows
  // the last one.
  for (int i = 0; i < 3; ++i) FromBob(Said("200", "bob", "m" + std::to_string(i)));
  EXPECT_EQ(TextAt("Chat/Unseen/Label"), "3");
  EXPECT_EQ(TextAt("Bar/Last/Message"), "m2");
  Press("Bar/Buttons/Chat");
  Step(2);
  // Opening the panel adds the rows that it had not shown yet, and the badge with their number
  // goes away.
  EXPECT_EQ(KVRealtimeChatManager::Live()->RowCount(), 3);
  EXPECT_FALSE(Any("Chat/Unseen")->ActiveSelf());
  const auto row = Any("ChatPanel/Window/List/Viewport/Content")->Child(0);
  EXPECT_EQ(row->FindDescendant("Name")->Get<Text>()->GetText(), "bob#200");
  EXPECT_TRUE(row->FindDescendant("Report")->ActiveSelf());
  // The last message leaves the bar by itself after a few seconds.
  Play(5.5f);
  EXPECT_FALSE(Any("Bar/Last")->ActiveSelf());
}

TEST_F(RoomChat, RowsShowLevelsAndOnlyOthersCanBeMutedReportedOrBefriended) {
  // The player's own id is placed in the saved list on purpose. Opening the players list removes
  // it and keeps bob's.
  Database::MutedPlayers = std::vector<std::string>{"100", "200"};
  Press("Bar/Buttons/Players");
  Step(5);
  EXPECT_THAT(Database::MutedPlayers.Get(), ElementsAre("200")) << "an own id is taken out";
  const auto own = IngamePlayerList::RowOf("me"), other = IngamePlayerList::RowOf("bob");
  ASSERT_TRUE(own && other);
  for (const char* button : {"Invite", "Mute", "Report", "Clan"})
    EXPECT_FALSE(own->Self().FindDescendant(button)->ActiveSelf()) << button;
  EXPECT_TRUE(other->Self().FindDescendant("Mute")->ActiveSelf());
  EXPECT_TRUE(other->IsMute());
  const auto level = [](const char* name) {
    return IngamePlayerList::RowOf(name)->Self().FindDescendant("Level")->Get<Text>()->GetText();
  };
  // Bob's 1200 experience, read from his card, is level 3. Cy has no card and is judged by his
  // plain "xp" property, where 0 is level 1. Dee has 1200 there too, but her card is broken and
  // the plain value does not replace it.
  EXPECT_EQ(level("bob"), "3 lvl");
  EXPECT_EQ(level("cy"), "1 lvl");
  EXPECT_EQ(level("dee"), "") << "a broken card gives no level";
  EXPECT_EQ(IngamePlayerList::RowOf("dee")->Self().FindDescendant("Name")->Get<Text>()->GetText(), "dee");

  // A row that goes back to its pool forgets whom it showed.
  other->MutePlayer();
  // MutePlayer on a row is a toggle. Bob starts out muted, so the first call frees him and the
  // second mutes him again.
  EXPECT_THAT(Database::MutedPlayers.Get(), IsEmpty());
  other->MutePlayer();
  // The saved list is emptied without telling the row, which still believes that bob is muted.
  // After closing and opening, the row has to go by the list and not by what it held before.
  Database::MutedPlayers = std::vector<std::string>{};
  Press("PlayersPanel/Window/Header/Close");
  Press("Bar/Buttons/Players");
  Step(5);
  EXPECT_FALSE(IngamePlayerList::RowOf("bob")->IsMute());
  EXPECT_FALSE(IngamePlayerList::RowOf("bob")->Self().FindDescendant("Muted")->ActiveSelf());
}

TEST_F(RoomChat, AClanOfficerAsksOthersIntoHisClanAndOnlyThoseWithoutOne) {
  // Clan id and rank are static, and the id is emptied again at the end so that later tests do not
  // start inside a clan.
  ExternalDatabase::clanId = "C1";
  ExternalDatabase::clanRank = 1;
  Press("Bar/Buttons/Players");
  Step(5);
  EXPECT_FALSE(IngamePlayerList::RowOf("me")->Self().FindDescendant("Clan")->ActiveSelf());
  const Ref<Object> clan = IngamePlayerList::RowOf("cy")->Self().FindDescendant("Clan");
  ASSERT_TRUE(clan->ActiveSelf());
  clan->Get<Button>()->Click();
  EXPECT_EQ(server->Last("INVITE_USER_TO_CLAN")["invited_id"], Json("300"));
  EXPECT_EQ(server->Last("INVITE_USER_TO_CLAN")["clan_id"], Json("C1"));

  // The room panel's rows offer it only to players who have no clan.
  Press("Bar/Buttons/Room");
  Press("RoomPanel/Window/Tabs/Players");
  Step(2);
  const auto offered = [](const char* name) {
    return Any(std::string("Pages/Players/List/Viewport/Content/") + name)
        ->FindDescendant("Clan")
        ->Get<Button>()
        ->Interactable();
  };
  // In this panel the button is judged by whether it can be pressed, not by whether it is visible.
  // Cy has no clan, while bob's properties name one.
  EXPECT_TRUE(offered("cy"));
  EXPECT_FALSE(offered("bob"));
  ExternalDatabase::clanId = "";
}

TEST_F(RoomChat, AReportConfirmsTheChosenPlayerMutesHimAndShowsTheIdOnlyOnSuccess) {
  FromBob(Said("200", "bob", "a line"));
  const auto report = Any("Pages/Chat/List/Viewport/Content")->Child(0)->FindDescendant("Report");
  // The popup sits on the row of the chat line, and the name, id and text that are sent below come
  // from that row. Only the reason is passed in.
  report->Get<BanReportPopup>()->OpenReport("cheating", "Cheating");
  Step();
  EXPECT_THAT(TextAt("Confirm/Window/Body/Description"), testing::HasSubstr("bob"));
  Any("Confirm/Window/Body/Note")->Get<InputField>()->SetText("aimbot");
  Press("Confirm/Window/Body/Actions/Send");
  Step();
  const Json sent = server->Last("REPORT_PLAYER");
  EXPECT_EQ(sent["reported_id"], Json("200"));
  EXPECT_EQ(sent["reported_username"], Json("bob"));
  EXPECT_EQ(sent["reported_msg"], Json("a line"));
  EXPECT_EQ(sent["report_type"], Json("cheating"));
  EXPECT_EQ(sent["userNote"], Json("aimbot"));
  // The player is muted as soon as the report goes out; the server has not answered yet, and the
  // refusal that follows is a matter for the message shown.
  EXPECT_TRUE(Chat::IsMuted("200"));

  server->Reply("REPORT_PLAYER", R"({"status": 0, "report_id": ""})");
  Step();
  EXPECT_EQ(TextAt("Reported/Window/Body/Text"), "The report could not be sent. Please try again later.");

  // A second report of the same player keeps him muted, and names whom it is about.
  const auto controller = ReportController::Instance();
  // Opened for one player and then for bob without sending in between. The second opening must
  // replace the first name completely, and the strange name has to appear escaped.
  controller->OpenReport(kStrange, "300", "", "bad behavior", "Bad behavior");
  EXPECT_THAT(TextAt("Confirm/Window/Body/Description"), testing::HasSubstr(Text::Escape(kStrange)));
  controller->OpenReport("bob", "200", "", "bad behavior", "Bad behavior");
  EXPECT_THAT(TextAt("Confirm/Window/Body/Description"), testing::Not(testing::HasSubstr("color=#ff0000")));
  controller->SendReport();
  // Bob was already muted by the first report. Reporting sets the mute and does not toggle it, or
  // this second report would have freed him.
  EXPECT_TRUE(Chat::IsMuted("200"));
  // On status 1 the id from the reply is shown, and the text names the player who was reported.
  server->Reply("REPORT_PLAYER", R"({"status": 1, "report_id": "A1B2"})");
  Step();
  EXPECT_EQ(TextAt("Reported/Window/Body/Id/Value"), "A1B2");
  EXPECT_EQ(TextAt("Reported/Window/Body/Text"),
            "The user bob has been reported, you can use the id above to contact us.");
}

}  // namespace
}  // namespace Korvan
