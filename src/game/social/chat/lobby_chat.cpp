/*
 * Runs the lobby's chat list on pooled rows and animates a set of dots. SendChatMessage only
 * raises a room event with the message as JSON; OnRaiseEvent parses such events and has
 * AddNewMessageOnUI build the row. Notices about players coming and going take the same last step
 * through AddInfo. The messages list holds each row on screen, oldest first, and Reset gives them
 * all back to the pool.
 */
#include "game/social/chat/lobby_chat.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui.h"
#include "game/backend/data/saved/standing.h"
#include "game/backend/json_text.h"
#include "game/shell/widgets/object_pooler.h"
#include "game/social/chat/chat_rules.h"
#include "services/rooms/rooms.h"

namespace Korvan {
namespace {

constexpr int kChatEvent = static_cast<int>(EEventType::R_ChatMessage);
constexpr double kDotSeconds = 0.2;

// The room member that the relay says sent it; outside a room, this player.
const Rooms::Player* SenderOf(const Rooms::RoomEvent& event) {
  // Null when the sender is not among the room's players; OnRaiseEvent then drops the message.
  return Rooms::InRoom() ? Rooms::FindPlayer(event.sender.actor) : &Rooms::LocalPlayer();
}

}  // namespace

void RLobbyChat::Describe(Type<RLobbyChat>& type) {
  using Self = RLobbyChat;
  KORVAN_FIELD_LIST(type, maxMessageLimit, grid, actionPanel, banPanel, inputText, poolName, twoDot,
                    joinedStText, leftStText, infoColor, messageColor, playernameColor, subscriptionColor)
  type.Operation("SendChatMessage", &Self::SendChatMessage)
      .Operation("ClearFocusInput", &Self::ClearFocusInput);
}

std::string RLobbyChat::ColorString(const std::string& text, Color color) {
  // Only the text is escaped, not the colour tag around it, so tags typed by a player do not take
  // effect in these rich text rows.
  return "<color=" + color.Hex() + ">" + Text::Escape(text) + "</color>";
}

void RLobbyChat::Wake() {
  const bool banned = Chat::IsChatBanned();
  if (actionPanel) actionPanel->SetActive(!banned);
  if (banPanel) banPanel->SetActive(banned);
  if (inputText) inputText->onSubmit.Add(this, [this] { SendChatMessage(); });
  Rooms::OnEvent(kChatEvent).Add(this, [this](const Rooms::RoomEvent& event) {
    // The handler is added once in Wake and stays while the component is disabled, so events that
    // arrive then are skipped here.
    if (IsActiveAndEnabled()) OnRaiseEvent(event);
  });
}

void RLobbyChat::OnEnable() {
  // The space parts the phrase from the nickname placed before it: "Ann" and a label "joined" give
  // "Ann joined".
  if (joinedStText) joinedSt = " " + joinedStText->GetText();
  if (leftStText) leftSt = " " + leftStText->GetText();
  Reset();
}

void RLobbyChat::Reset() {
  for (const LobbyChatMessage& message : messages) ReturnRow(message);
  messages.clear();
}

void RLobbyChat::ReturnRow(const LobbyChatMessage& message) {
  const auto pooler = DvObjectPooler::Instance();
  // Rows go back under the same poolName they were taken from.
  if (message.GO && pooler) pooler->RemoveToPool(poolName, message.GO);
}

void RLobbyChat::SendChatMessage() {
  if (!inputText || IsBlank(inputText->GetText()) || Chat::IsChatBanned()) return;
  const LobbyChatMessage message{.Message = inputText->GetText(),
                                 .Sender = Rooms::LocalPlayer().nickName,
                                 .IsSubs = Database::Subscription};
  // The payload is a list whose first element is the JSON text, the shape that OnRaiseEvent
  // expects.
  Rooms::RaiseEvent(kChatEvent, Rooms::Value::Array(Utils::ToJson(message)), Rooms::To::All());
  ClearFocusInput();
}

void RLobbyChat::ClearFocusInput() {
  if (inputText) inputText->SetText("");
}

// What does not parse takes no room from what is shown.
void RLobbyChat::OnRaiseEvent(const Rooms::RoomEvent& event) {
  if (event.code != kChatEvent) return;
  const auto* list = event.payload.If<Rooms::Value::List>();
  const auto* text = list && !list->empty() ? list->front().If<std::string>() : nullptr;
  if (!text) return Log::Warning("A lobby chat event without its text");
  auto message = Utils::FromJson<LobbyChatMessage>(*text);
  const Rooms::Player* sender = SenderOf(event);
  if (!message || !sender) return;
  // The name comes from the room's player entry and replaces the one in the message.
  message->Sender = sender->nickName;
  // The oldest line goes back to the pool before the new one is added, so its row can be used
  // again.
  if (static_cast<int>(messages.size()) >= maxMessageLimit) {
    ReturnRow(messages.front());
    messages.erase(messages.begin());
  }
  AddNewMessageOnUI(std::move(*message), LineType::chat);
}

void RLobbyChat::AddNewMessageOnUI(LobbyChatMessage message, LineType type) {
  const auto pooler = DvObjectPooler::Instance();
  const Ref<Object> row = pooler ? pooler->Instantiate(poolName, grid) : Ref<Object>{};
  // Without a row nothing is stored, so each entry in messages has an object to give back.
  if (!row) return;
  const auto text = row->GetInChildren<Text>(Include::Inactive);
  // Needed for the colour tags of ColorString.
  text->SetRich(true);
  if (type == LineType::info) {
    text->SetText(ColorString(message.Sender, infoColor) + ColorString(message.Message, infoColor));
  } else {
    text->SetText(ColorString(message.Sender + twoDot, playernameColor) +
                  ColorString(message.Message, message.IsSubs ? subscriptionColor : messageColor));
  }
  // The newest line is placed first in the grid, while in messages it goes last.
  row->SetAsFirstSibling();
  message.GO = row;
  messages.push_back(std::move(message));
}

void RLobbyChat::AddInfo(const std::string& nickName, const std::string& phrase) {
  AddNewMessageOnUI({.Message = phrase, .Sender = nickName}, LineType::info);
}

void RLobbyChat::OwnRoomCreated() { AddInfo(Rooms::LocalPlayer().nickName, joinedSt); }
void RLobbyChat::OwnRoomJoined() { AddInfo(Rooms::LocalPlayer().nickName, joinedSt); }
void RLobbyChat::PlayerEntered(const std::string& nickName) { AddInfo(nickName, joinedSt); }
void RLobbyChat::PlayerLeft(const std::string& nickName) { AddInfo(nickName, leftSt); }

void KvChatImageAnim::Describe(Type<KvChatImageAnim>& type) {
  type.Field("offset", &KvChatImageAnim::offset);
}

void KvChatImageAnim::Wake() {
  dots.clear();
  // Uses the first three children at most, and copes with fewer.
  for (int index = 0; index < 3 && index < Self().ChildCount(); ++index) dots.push_back(Self().Child(index));
}

void KvChatImageAnim::OnEnable() {
  // Ends an earlier loop, so that two never switch the same dots.
  StopRoutines();
  Run(Animate());
}

// Switches the dots on one by one, then off in the same order. With three dots each half takes 3 ×
// 0.2 + 0.2 = 0.8 seconds, a full round 1.6.
Routine KvChatImageAnim::Animate() {
  for (;;) {
    for (bool shown : {true, false}) {
      for (const Ref<Object>& dot : dots) {
        dot->SetActive(shown);
        co_await Seconds(kDotSeconds);
      }
      // Also keeps the endless loop yielding when there are no dots.
      co_await Seconds(kDotSeconds);
    }
  }
}

}  // namespace Korvan
