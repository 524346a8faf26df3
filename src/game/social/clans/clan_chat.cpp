/*
 * Runs the chat of the player's clan. ShowMessages loads the history once for the clan in
 * shownClan and MessageListing builds it newest first, a row a frame, while pushes from the server
 * enter through NewMessage and go on top. Both paths end in AddRow, where messagesDict keeps a
 * message from being listed twice. SendMessage adds no row itself. When the clan id changes,
 * ClearForClan must run before rows of the new clan are added, as it resets the rows, the ids, the
 * pinned line and the request flag.
 */
#include "game/social/clans/clan_chat.h"

#include <array>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/ui/ui.h"
#include "game/backend/data/external_database.h"
#include "game/backend/data/saved/standing.h"
#include "game/backend/requests/clans.h"
#include "game/social/clans/clan_look.h"
#include "services/settings/secrets.h"

namespace Korvan {
namespace {

ClanMessage MessageOf(const NewClanMessageResponse& push) {
  return {.idnumber = push.idnumber,
          .username = push.username,
          .message = push.message,
          .message_id = push.message_id,
          .rank = push.rank};
}

}  // namespace

void ClanChat::Describe(Type<ClanChat>& type) {
  using Self = ClanChat;
  KORVAN_FIELD_LIST(type, grid, row, actionPanel, banPanel, pinMessage, sendButton, messageInput, messageText)
  type.Operation("ShowMessages", &Self::ShowMessages)
      .Operation("OnClick_ToSendMessage", &Self::OnClick_ToSendMessage)
      .Operation("SendMessage", &Self::SendMessage)
      .Operation("FocusToInputfield", &Self::FocusToInputfield);
}

const char* ClanChat::GetMessageColor(int rank) { return ClanLook::RankColour(rank); }

// Fills the placeholders of the format. Names and messages are escaped, and a name such as
// "{message}" stays as it is, because inserted text goes to the output and not back into the
// format.
std::string ClanChat::DisplayLine(std::string_view format, int rank, std::string_view playername,
                                  std::string_view message) {
  const std::array<std::pair<std::string_view, std::string>, 3> fields{{
      {"{color}", GetMessageColor(rank)},
      {"{playername}", Text::Escape(playername)},
      {"{message}", Text::Escape(message)},
  }};
  // One pass over the format, so that nothing inserted is looked at again.
  std::string line;
  for (std::size_t at = 0; at < format.size();) {
    bool replaced = false;
    for (const auto& [key, value] : fields) {
      if (format.substr(at, key.size()) == key) {
        line += value;
        at += key.size();
        replaced = true;
        break;
      }
    }
    if (!replaced) line += format[at++];
  }
  return line;
}

std::string ClanChat::GenerateMessageID() { return RandomHex(16); }

bool ClanChat::Banned() {
  const int ban = Database::BanType;
  return ban == 1 || ban == 2;
}

std::string ClanChat::LineOf(const ClanMessage& message) const {
  return DisplayLine(messageText, message.rank, message.username, message.message);
}

void ClanChat::Wake() {
  if (sendButton) sendButton->onClick.Add(this, &ClanChat::OnClick_ToSendMessage);
  if (messageInput) messageInput->onSubmit.Add(this, [this] { OnClick_ToSendMessage(); });
  // One chat hears the pushes; its listeners end with it.
  API::NewClanMessage.RemoveAll();
  API::NewClanMessage.Add(this, &ClanChat::NewMessage);
  API::OnUpdatePinMessage.RemoveAll();
  API::OnUpdatePinMessage.Add(this, &ClanChat::UpdatePinMessage);
}

void ClanChat::ShowMessages() {
  const bool banned = Banned();
  actionPanel->SetActive(!banned);
  banPanel->SetActive(banned);

  const std::string clanId = ExternalDatabase::clanId;
  if (clanId != shownClan) ClearForClan(clanId);
  // Set while a request is running or once it has succeeded, so reopening the chat doesn't list
  // the history again.
  if (asked) return;
  asked = true;
  API::EmitGetClanMessages().Then(this, [this, clanId](const GetClanMessagesResponse& reply) {
    // The clan may have changed while the request was on its way; this history would then land in
    // the wrong chat.
    if (clanId != shownClan) return;
    if (!reply.Success()) {
      // Lets the next ShowMessages try again.
      asked = false;
      return;
    }
    listing = Run(MessageListing(reply));
  });
}

void ClanChat::ClearForClan(const std::string& clanId) {
  // Stopped first, or it would go on adding the old clan's rows to the cleared grid.
  listing.Stop();
  // Goes through a copy, so that removing children can't disturb the loop.
  for (const Ref<Object>& child : std::vector(grid->Children())) Destroy(child);
  messagesDict.clear();
  pinMessage->SetActive(false);
  shownClan = clanId;
  asked = false;
}

Routine ClanChat::MessageListing(GetClanMessagesResponse reply) {
  if (reply.pinned_message && !reply.pinned_message->message.empty()) {
    // The line may still be switched off here, so the search has to include inactive objects.
    pinMessage->GetInChildren<Text>(Include::Inactive)->SetText(LineOf(*reply.pinned_message));
    pinMessage->SetActive(true);
  }
  std::vector<ClanMessage> messages = std::move(reply.clan_messages);
  // The server sends the oldest first; the newest goes on top, where pushes go.
  for (auto message = messages.rbegin(); message != messages.rend(); ++message) {
    co_await EndOfFrame();
    if (message->message_id.empty()) message->message_id = GenerateMessageID();
    // Appended below: a history of m1, m2, m3 is listed as m3, m2, m1, and a push that arrives
    // meanwhile still goes to the very top.
    AddRow(*message, /*onTop=*/false);
  }
}

Ref<Object> ClanChat::AddRow(const ClanMessage& message, bool onTop) {
  // A message can come both by push and in the history; the first copy to arrive stays. Without an
  // id it can't be compared and is listed.
  if (!message.message_id.empty() && messagesDict.contains(message.message_id)) return {};
  const Ref<Object> made = Instantiate(row, grid);
  if (onTop) made->SetAsFirstSibling();
  made->GetInChildren<Text>()->SetText(LineOf(message));
  if (const Ref<Object> pin = made->FindChild("Pin")) {
    const bool canPin = ExternalDatabase::clanRank > 0;
    pin->SetActive(canPin);
    if (canPin) {
      // Holds its own copy of the message, since the reference may end with this call.
      pin->Get<Button>()->onClick.Add(made, [message] { API::EmitPinMessage({.pinned_message = message}); });
    }
  }
  if (!message.message_id.empty()) messagesDict[message.message_id] = made;
  return made;
}

void ClanChat::OnClick_ToSendMessage() {
  SendMessage();
  FocusToInputfield();
}

void ClanChat::SendMessage() {
  const std::string typed = messageInput->GetText();
  if (IsBlank(typed) || Banned()) {
    Log::Error("Boş mesaj yada banlı birisin gönderemessin mesag");
    return;
  }
  API::EmitSendMessage({.message = std::string(Trim(typed)), .message_id = GenerateMessageID()});
  messageInput->SetText("");
}

void ClanChat::FocusToInputfield() { messageInput->SetText(""); }

void ClanChat::NewMessage(const NewClanMessageResponse& push) {
  // A push names the clan it came from by reaching this player; it shows in the clan being shown.
  if (shownClan != ExternalDatabase::clanId.Get()) ClearForClan(ExternalDatabase::clanId);
  AddRow(MessageOf(push), /*onTop=*/true);
}

void ClanChat::UpdatePinMessage(const NewClanMessageResponse& push) {
  pinMessage->GetInChildren<Text>(Include::Inactive)->SetText(LineOf(MessageOf(push)));
  pinMessage->SetActive(true);
}

}  // namespace Korvan
