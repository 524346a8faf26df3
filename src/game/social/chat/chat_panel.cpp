/*
 * Keeps a match's chat in two lists: messages waiting to be shown and rows already on screen.
 * Receive puts each message in the waiting list; an open panel turns it into a row at once, while
 * a closed one shows the count and a popup with the newest line. Opening the panel runs
 * InitializeMessages, which empties the waiting list into rows. Outgoing text goes to the room
 * chat and adds no row here. OnDisable clears both lists, so the panel starts empty when it is
 * enabled again.
 */
#include "game/social/chat/chat_panel.h"

#include "engine/content/resources.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui.h"
#include "game/backend/data/saved/identity.h"
#include "game/backend/player_manager.h"
#include "game/social/chat/chat_rules.h"
#include "game/social/chat/room_chat.h"
#include "game/social/reports/reports.h"
#include "services/rooms/rooms.h"

namespace Korvan {
namespace {

constexpr double kOutlineSeconds = 0.2;

// A key without an entry gives opaque white.
Color PlayerColour(const std::string& key) {
  const auto* found = Managers::PlayerManager::PColors.Find(key);
  return found ? *found : Color{1, 1, 1, 1};
}

void SetLiteral(const Ref<Text>& text, const std::string& value) {
  if (!text) return;
  // Names and messages are typed by players; with rich text off, tags in them appear as plain
  // characters.
  text->SetRich(false);
  text->SetText(value);
}

}  // namespace

void KVRealtimeChatManager::Describe(Type<KVRealtimeChatManager>& type) {
  using Self = KVRealtimeChatManager;
  KORVAN_FIELD_LIST(type, gridPanel, actionPanel, banPanel, playersPanel, chatMainPanel, messageLimit,
                    messagePanelPrefab, input, chatInfoText, unseenCountText, LastMessage, LastMessageOwner,
                    LastMessagePopup, unseenCountPopUp, subscriptionColor, closeLastPopuptime)
  type.Operation("OnClick_ToSendMessage", &Self::OnClick_ToSendMessage)
      .Operation("OnClick_ToOpenChatPanel", &Self::OnClick_ToOpenChatPanel)
      .Operation("OnClick_ToPlayersPanel", &Self::OnClick_ToPlayersPanel)
      .Operation("OpenClose", &Self::OpenClose);
}

Ref<KVRealtimeChatManager> KVRealtimeChatManager::Live() {
  return Find<KVRealtimeChatManager>(Include::Inactive);
}

// The mute goes by id alone, so a change of name does not lift it.
void KVRealtimeChatManager::MutePlayer(const std::string&, const std::string& idnumber, bool mute) {
  Chat::SetMuted(idnumber, mute);
}

void KVRealtimeChatManager::CheckForWrongfulBlock() { Chat::ForgetOwnMute(); }

void KVRealtimeChatManager::Wake() {
  if (!messagePanelPrefab) messagePanelPrefab = Resources::Require<Template>("Prefabs/MessagePanel");
  // Inactive children are searched too, because the input may sit under a panel that is switched
  // off.
  if (!input && actionPanel) input = actionPanel->GetInChildren<InputField>(Include::Inactive);
  if (input) input->onSubmit.Add(this, [this] { OnClick_ToSendMessage(); });
  // The panels follow the ban state as it is at this moment; SendMessage asks again for each
  // message.
  const bool banned = Chat::IsChatBanned();
  if (actionPanel) actionPanel->SetActive(!banned);
  if (banPanel) banPanel->SetActive(banned);
}

// Overrides whatever value the field was given before.
void KVRealtimeChatManager::OnEnable() { closeLastPopuptime = 5; }

// Rows are objects of their own, so they are destroyed before the list that refers to them is
// cleared.
void KVRealtimeChatManager::OnDisable() {
  unseenMessageInfos.clear();
  for (const ChatMessage& row : messages) {
    if (row.messagePnl) Destroy(row.messagePnl);
  }
  messages.clear();
  if (chatInfoText) chatInfoText->SetActive(false);
  if (chatMainPanel) chatMainPanel->SetActive(false);
}

void KVRealtimeChatManager::Update() {
  // The time counts from the newest message, since LastMessageUpdate sets lastMessageTime anew for
  // each one.
  if (LastMessagePopup && LastMessagePopup->ActiveSelf() &&
      (DateTime::UtcNow() - lastMessageTime).TotalSeconds() >= closeLastPopuptime)
    LastMessagePopup->SetActive(false);
  if (Input::Pressed(Key::Escape) && IsOpen()) chatMainPanel->SetActive(false);
}

bool KVRealtimeChatManager::IsOpen() const { return chatMainPanel && chatMainPanel->ActiveSelf(); }

void KVRealtimeChatManager::Receive(const ChatCoreData& data, const Rooms::Sender& sender) {
  // The sender may have left the room by now; the message is still shown, without that player's
  // colour.
  const Rooms::Player* player = Rooms::FindPlayer(sender.actor);
  unseenMessageInfos.push_back({.senderName = data.username,
                                .idnumber = data.idnumber,
                                .messageText = data.message,
                                .color = player ? player->properties.Get<std::string>("ColorInfo") : "",
                                .isLocal = data.idnumber == Database::IdNumber.Get(),
                                .id = ++nextId});
  // An open panel needs neither count nor popup.
  if (IsOpen()) return InitializeMessages();
  ShowUnseenCount(true, UnseenCount());
  LastMessageUpdate(data.message, data.username);
}

// The text has to be sent first, because FocusToInputfield empties the field. It does so even when
// SendMessage refused the text.
void KVRealtimeChatManager::OnClick_ToSendMessage() {
  SendMessage();
  FocusToInputfield();
}

void KVRealtimeChatManager::SendMessage() {
  if (!input || IsBlank(input->GetText()) || Chat::IsChatBanned()) return;
  if (const auto chat = QMRealtimeChatManager::Live()) chat->Send(input->GetText());
}

void KVRealtimeChatManager::FocusToInputfield() {
  if (!input) return;
  input->SetText("");
  if (input->Self().IsActive()) input->Focus();
}

// Works as a toggle: a second click closes the panel. The players panel gives way when the chat
// opens, and OnClick_ToPlayersPanel closes the chat in turn.
void KVRealtimeChatManager::OnClick_ToOpenChatPanel() {
  if (unseenCountPopUp) unseenCountPopUp->SetActive(false);
  Log::Info("Opening Chat");
  if (IsOpen()) {
    chatMainPanel->SetActive(false);
    return;
  }
  if (playersPanel) playersPanel->SetActive(false);
  chatMainPanel->SetActive(true);
  InitializeMessages();
}

void KVRealtimeChatManager::OnClick_ToPlayersPanel() {
  if (playersPanel) playersPanel->SetActive(!playersPanel->ActiveSelf());
  if (chatMainPanel) chatMainPanel->SetActive(false);
}

void KVRealtimeChatManager::OpenClose(Ref<Object> object) {
  if (object) object->SetActive(!object->ActiveSelf());
}

// Whether to make room is decided once, from the rows there were before.
void KVRealtimeChatManager::InitializeMessages() {
  if (unseenMessageInfos.empty()) {
    if (chatInfoText && messages.empty()) chatInfoText->SetActive(true);
    return;
  }
  if (chatInfoText) chatInfoText->SetActive(false);
  // messageLimit decides when rows start to be replaced and is no hard ceiling. With a limit of
  // 20, 18 rows and 5 waiting messages make 23 rows; from then on each new message drops one, so
  // the number stays at 23.
  const bool full = RowCount() >= messageLimit;
  for (const ChatMessageInfo& info : unseenMessageInfos) {
    if (full) DropOldestRow();
    messages.push_back(CreateMessage(info));
  }
  // Cleared only after the loop, which reads from this list.
  unseenMessageInfos.clear();
  ShowUnseenCount(false, 0);
}

void KVRealtimeChatManager::DropOldestRow() {
  if (messages.empty()) return;
  if (messages.front().messagePnl) Destroy(messages.front().messagePnl);
  // New rows are appended, so the first one is the oldest.
  messages.erase(messages.begin());
}

ChatMessage KVRealtimeChatManager::CreateMessage(const ChatMessageInfo& info) {
  messagePanel = Instantiate(messagePanelPrefab, gridPanel);
  // The prefab's first child has to carry the message text.
  const Ref<Text> text = messagePanel->Child(0)->Get<Text>();
  SetLiteral(text, info.messageText);
  if (info.isSubs) text->SetColor(subscriptionColor);
  if (const auto report = messagePanel->GetInChildren<BanReportPopup>(Include::Inactive)) {
    // The player's own messages offer no report.
    report->Self().SetActive(!info.isLocal);
    report->SetDatas(info.senderName, info.idnumber, info.messageText, PlayerColour(info.color));
  }
  if (const Ref<Object> name = messagePanel->FindDescendant("NamePanel")) {
    // A sender "Ann" with id 42 is shown as "Ann#42".
    SetLiteral(name->GetInChildren<Text>(), info.senderName + "#" + info.idnumber);
    if (const auto image = name->Get<Image>()) image->SetColor(PlayerColour(info.color).WithAlpha(0.35f));
  }
  return {messagePanel, ChatMessageType::chat};
}

void KVRealtimeChatManager::ShowUnseenCount(bool open, int count) {
  if (unseenCountPopUp) unseenCountPopUp->SetActive(open);
  if (unseenCountText) unseenCountText->SetText(std::to_string(count));
  // OutlineDelay uses the popup without checking it, so it is started only when there is one.
  if (open && unseenCountPopUp) Run(OutlineDelay());
}

// Flashes a white border for kOutlineSeconds, then makes it transparent again.
Routine KVRealtimeChatManager::OutlineDelay() {
  const auto image = unseenCountPopUp->Get<Image>();
  if (!image) co_return;
  image->SetBorderColor(Color{1, 1, 1, 1});
  co_await Seconds(kOutlineSeconds);
  image->SetBorderColor(Color{1, 1, 1, 0});
}

void KVRealtimeChatManager::LastMessageUpdate(const std::string& message, const std::string& sender) {
  SetLiteral(LastMessage, message);
  SetLiteral(LastMessageOwner, sender);
  if (LastMessagePopup) LastMessagePopup->SetActive(true);
  lastMessageTime = DateTime::UtcNow();
}

}  // namespace Korvan
