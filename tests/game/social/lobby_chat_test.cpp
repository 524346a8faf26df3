/*
 * Runs the lobby chat against a local relay with a second player in the room, and checks what is
 * shown, what is sent and what a ban stops. A line travels as JSON text inside an array: bob
 * raises it as an event, or this player's Send button does, and the chat shows it once the relay
 * has delivered it. Delivery takes steps, so the tests step between sending and looking. Two
 * smaller parts, the animated dots and the watcher of an input field, are tested in scenes of
 * their own.
 */
#include "game/social/chat/lobby_chat.h"

#include <gmock/gmock.h>

#include "engine/ui/input_field.h"
#include "game/backend/data/saved/identity.h"
#include "game/backend/data/saved/standing.h"
#include "game/backend/json_text.h"
#include "game/social/chat/input_focus.h"
#include "game/social/social_test.h"
#include "services/rooms/module.h"
#include "support/relay/local_relay.h"

namespace Korvan {
namespace {

using Rooms::To;
using Rooms::Value;

// The sender written here is merely what the message claims. The tests pass a false one to show
// that the chat goes by the relay instead.
std::string Line(const std::string& sender, const std::string& text, bool subscribed = false) {
  return Utils::ToJson(LobbyChatMessage{.Message = text, .Sender = sender, .IsSubs = subscribed});
}

// This player ("me") and Bob in one room, with the lobby's chat of the test scene.
class LobbyChatLines : public SocialTest {
 protected:
  // The order matters: the ban type and nickname are set before the room is entered, and the room
  // is joined before the scene is built, so the chat wakes with everything in place. The object
  // pool has to be in the scene as well, under the name of the line prefab.
  LobbyChatLines() {
    InstallOnce(InstallRooms);
    BeginSession();
    Database::BanType = -1;
    Rooms::SetNickName("me");
    bob = &relay.AddPeer("bob").Enter();
    relay.Enter();
    Build(R"(
      use: ui/canvas
      children:
        - {name: Pools, DvObjectPooler: {pools: [{name: LobbyChatLine, templateObject: Prefabs/UIElements/LobbyChatLine}]}}
        - {use: chat/lobby})");
    Step(5);
  }

  void FromBob(const Value& payload) {
    bob->Raise(0, payload, To::All());
    Step(2);
  }
  // Inactive objects are searched too, so the chat is found even while its panel is hidden.
  static RLobbyChat& Chat() { return *Find<RLobbyChat>(Include::Inactive); }
  // Top first, without their colours.
  static std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    for (const auto& row : FindObject("LobbyChat/List/Viewport/Content")->Children()) {
      if (row->ActiveSelf()) lines.push_back(row->FindDescendant("Line")->Get<Text>()->PlainText());
    }
    return lines;
  }

  Rooms::LocalRelay relay;
  Rooms::Peer* bob = nullptr;
};

TEST_F(LobbyChatLines, TheNewestIsOnTopUnderTheRelaysSenderAndTenAreKept) {
  // Bob sends under the name "me". The text carries a placeholder and a tag, and neither may be
  // filled in or read as mark-up.
  FromBob(Value::Array(Line("me", "{message}<b>bold</b>", true)));
  ASSERT_EQ(Lines().size(), 1U);
  EXPECT_EQ(Lines().at(0), "bob: {message}<b>bold</b>") << "the relay's name, and the text as typed";
  EXPECT_EQ(
      FindObject("LobbyChat/List/Viewport/Content")->Child(0)->FindDescendant("Line")->Get<Text>()->GetText(),
      "<color=#F2A516FF>bob: </color><color=#5CB85CFF>" + Text::Escape("{message}<b>bold</b>") + "</color>");

  // With the line above, these ten make eleven. The list holds ten, so the oldest drops out and
  // "1" becomes the bottom row.
  for (int i = 1; i <= 10; ++i) FromBob(Value::Array(Line("bob", std::to_string(i))));
  EXPECT_EQ(Chat().LineCount(), 10);
  EXPECT_EQ(Lines().front(), "bob: 10");
  EXPECT_EQ(Lines().back(), "bob: 1");

  // What does not parse takes no room from what is shown.
  FromBob(Value::Array("{not json"));
  // A bare number is not even the array that a line comes in, and it must be ignored just like the
  // broken JSON.
  FromBob(Value(7));
  EXPECT_EQ(Lines().back(), "bob: 1");
}

TEST_F(LobbyChatLines, OwnLinesComeBackThroughTheRelayAndABanTakesTheInputAway) {
  FindObject("LobbyChat/Send/Input")->Get<InputField>()->SetText("hi");
  FindObject("LobbyChat/Send/Go")->Get<Button>()->Click();
  Step(3);
  EXPECT_EQ(Lines().at(0), "me: hi");
  EXPECT_EQ(FindObject("LobbyChat/Send/Input")->Get<InputField>()->GetText(), "");

  // The ban comes with the log-in, before any lobby wakes.
  bob->TakeEvents(0);
  Database::BanType = 2;
  Build("{use: chat/lobby, name: Silenced}");
  Step();
  const Ref<Object> silenced = FindObject("Silenced");
  EXPECT_TRUE(silenced->FindChild("Banned")->ActiveSelf());
  EXPECT_FALSE(silenced->FindChild("Send")->ActiveSelf());
  // The Send box is hidden, so the text is set and the method called directly. The ban has to hold
  // inside SendChatMessage and not just in what is shown.
  silenced->FindDescendant("Input")->Get<InputField>()->SetText("let me");
  silenced->Get<RLobbyChat>()->SendChatMessage();
  Step(3);
  // Bob's earlier events were taken before the ban was set, so anything found here would have come
  // from the silenced chat.
  EXPECT_TRUE(bob->TakeEvents(0).empty());
}

TEST_F(LobbyChatLines, TheDotsLightUpOneAfterAnotherAndGoOutAgain) {
  Build(R"({name: Dots, KvChatImageAnim: {}, children: [{name: A, active: false}, {name: B, active: false},
                                                      {name: C, active: false}]})");
  const Ref<Object> dots = FindObject("Dots");
  const auto shown = [&] {
    std::string lit;
    for (const auto& dot : dots->Children()) lit += dot->ActiveSelf() ? '1' : '0';
    return lit;
  };
  // The times add up: the dots are looked at after 0.1, 0.3, 0.7, 1.1, 1.5 and 1.7 seconds.
  // Between 0.7 and 1.1 two dots go out, which is why "111" is followed directly by "001". By 1.7
  // a new round has begun.
  Play(0.1f);
  EXPECT_EQ(shown(), "100");
  Play(0.2f);
  EXPECT_EQ(shown(), "110");
  Play(0.4f);
  EXPECT_EQ(shown(), "111");
  Play(0.4f);
  EXPECT_EQ(shown(), "001");
  Play(0.4f);
  EXPECT_EQ(shown(), "000");
  Play(0.2f);
  EXPECT_EQ(shown(), "100") << "and again";
}

// The watcher of the test scene's input.
TEST_F(LobbyChatLines, AFocusWatcherStopsOnceTheFieldTakesTheKeyboardAndStartsAgainWhenItIsLost) {
  Build(R"(
    use: ui/canvas
    children: [{use: ui/input_field, name: Watched, KVRealtimeInputfieldFocus: {}}])");
  Step();
  const Ref<Object> field = FindObject("Watched");
  const auto watcher = field->Get<KVRealtimeInputfieldFocus>();
  EXPECT_TRUE(watcher->IsWatching());
  Step(3);
  EXPECT_FALSE(watcher->SawTyping());

  field->Get<InputField>()->Focus();
  Play(0.05f);
  EXPECT_TRUE(watcher->SawTyping());
  EXPECT_FALSE(watcher->IsWatching());

  // The watcher had stopped itself on seeing the focus. FocusLost is called by hand here, and
  // watching is expected again right after it, without a step.
  field->Get<InputField>()->Unfocus();
  watcher->FocusLost();
  EXPECT_TRUE(watcher->IsWatching());
  field->SetActive(false);
  EXPECT_FALSE(watcher->IsWatching()) << "disabling stops it";
}

}  // namespace
}  // namespace Korvan
