/*
 * Sends the typed line to the room as JSON through the network view and shows the lines that
 * arrive by the same operation. A sent line is not drawn at once: the two-line preview and the
 * scrolling list are both filled from OnReceivedMessage. There the payload is parsed, its id and
 * name are replaced by those of the relay's sender, muted players are dropped, and the rest goes
 * to the preview, the list and the chat panel if there is one. The order matters, as the mute
 * check relies on the replaced id.
 */
#include "game/social/chat/room_chat.h"

#include <random>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui.h"
#include "game/backend/data/saved/identity.h"
#include "game/backend/data/saved/standing.h"
#include "game/backend/json_text.h"
#include "game/social/chat/chat_panel.h"
#include "game/social/chat/chat_rules.h"
#include "game/social/profile/profile_view.h"
#include "game/social/reports/reports.h"
#include "services/rooms/network_view.h"

namespace Korvan {
namespace {

std::string NewMessageId() { return std::to_string(static_cast<std::int32_t>(std::random_device{}())); }

// Who sent it, by the relay's stamp: a room member's published id and name, or this player outside a room.
std::optional<ChatCoreData> FromSender(const Rooms::Sender& sender, ChatCoreData data) {
  // Outside a room this is the local player, so the pointer is null only for an actor the room
  // does not find; the caller then drops the message.
  const Rooms::Player* player = Rooms::InRoom() ? Rooms::FindPlayer(sender.actor) : &Rooms::LocalPlayer();
  if (!player) return {};
  data.idnumber =
      Rooms::InRoom() ? player->properties.Get<std::string>("idnumber") : Database::IdNumber.Get();
  data.username = player->nickName.empty() ? Database::Username.Get() : player->nickName;
  return data;
}

}  // namespace

void ChatUIData::Describe(Type<ChatUIData>& type) {
  using Self = ChatUIData;
  KORVAN_FIELD_LIST(type, playerIcon, username, message, report)
}

void ChatUIData::Init(const ChatCoreData& shown) {
  data = shown;
  if (playerIcon) ShowPlayerIcon(*playerIcon, shown.playerIcon);
  // Both are the players' own characters, never mark-up.
  username->SetRich(false);
  username->SetText(shown.username + " #" + shown.idnumber);
  message->SetRich(false);
  message->SetText(shown.message);
  if (!report) return;
  // The id decides, not the name, so a namesake's row keeps its report button while the player's
  // own row has it hidden.
  const bool own = shown.idnumber == Database::IdNumber.Get();
  report->Self().SetActive(!own);
  if (!own) report->SetDatas(shown.username, shown.idnumber, shown.message, Color{1, 1, 1, 1});
}

void QMRealtimeChatManager::Describe(Type<QMRealtimeChatManager>& type) {
  using Self = QMRealtimeChatManager;
  KORVAN_FIELD_LIST(type, lastN1Message, lastN2Message, chatPrefab, parentLayout, messageLimit, inputField,
                    sendMessageButton)
  type.Operation("SendMessage", &Self::SendMessage).Operation("OnReceivedMessage", &Self::OnReceivedMessage);
}

Ref<QMRealtimeChatManager> QMRealtimeChatManager::Live() {
  return Find<QMRealtimeChatManager>(Include::Inactive);
}

void QMRealtimeChatManager::Wake() {
  view = Get<NetworkView>();
  if (sendMessageButton) sendMessageButton->onClick.Add(this, [this] { SendMessage(); });
  for (Text* line : {lastN1Message.Get(), lastN2Message.Get()}) {
    if (line) line->SetRich(false);
  }
}

void QMRealtimeChatManager::Update() {
  if (inputField && Input::Pressed(Key::Enter)) SendMessage();
}

void QMRealtimeChatManager::SendMessage() {
  if (!inputField) return;
  Send(inputField->GetText());
  // Emptied whatever Send did, so a blank or refused line doesn't stay in the field either.
  inputField->SetText("");
}

// A banned player's words go nowhere; the rest of the record is the player's own.
void QMRealtimeChatManager::Send(const std::string& typed) {
  // Trimmed first, so that "  hi " travels as "hi" and spaces alone count as nothing to send.
  const std::string text(Trim(typed));
  if (text.empty()) return;
  if (Chat::IsChatBanned()) return Log::Info("Chat is closed to this account");
  const ChatCoreData data{.messageId = NewMessageId(),
                          .idnumber = Database::IdNumber,
                          .playerIcon = Database::CurrentIcon,
                          .username = Database::Username,
                          .message = text};
  view->Call("OnReceivedMessage", Rooms::To::All(), Utils::ToJson(data));
}

void QMRealtimeChatManager::OnReceivedMessage(const Rooms::Sender& sender, const std::string& json) {
  const auto parsed = Utils::FromJson<ChatCoreData>(json);
  if (!parsed) return;
  const auto data = FromSender(sender, *parsed);
  if (!data) return;
  // The player's own id is let through before the mute list is asked.
  if (data->idnumber != Database::IdNumber.Get() && Chat::IsMuted(data->idnumber))
    return Log::Info("A muted player's line was dropped");
  ShowLines(*data);
  AddRow(*data);
  if (const auto panel = KVRealtimeChatManager::Live()) panel->Receive(*data, sender);
}

void QMRealtimeChatManager::ShowLines(const ChatCoreData& data) {
  // The older line must be moved before lastN1Message is overwritten: after "A : hi" and "B : yo",
  // lastN2Message holds the first and lastN1Message the second.
  if (lastN2Message && lastN1Message) lastN2Message->SetText(lastN1Message->GetText());
  if (lastN1Message) lastN1Message->SetText(data.username + " : " + data.message);
}

void QMRealtimeChatManager::AddRow(const ChatCoreData& data) {
  if (!chatPrefab || !parentLayout) return;
  const Ref<Object> row = Instantiate(chatPrefab, parentLayout);
  row->name = data.username;
  const auto shown = row->Get<ChatUIData>();
  shown->Init(data);
  messages.push_back(shown);
  MessageLimit();
}

void QMRealtimeChatManager::MessageLimit() {
  // With a limit of 20, the 21st row removes the oldest one. A row whose object is already gone is
  // just erased from the list.
  while (static_cast<int>(messages.size()) > messageLimit) {
    if (messages.front()) DestroyNow(messages.front()->Self());
    messages.erase(messages.begin());
  }
}

}  // namespace Korvan
