/*
 * Sells a new user name and keeps the labels that show it current. ChangeUsername checks the input
 * and the gold, and Request sends the name. An accepted reply first updates Database through
 * TakeNewName, then raises onNicknameChange; the outcome is shown last, if the popup still exists.
 * NicknameChanger asks for a session until the socket is connected, then rewrites its labels from
 * Database until the server's data has been parsed.
 */
#include "game/social/profile/username.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/ui/ui.h"
#include "game/backend/data/database.h"
#include "game/backend/data/saved/currencies.h"
#include "game/backend/data/saved/identity.h"
#include "game/backend/data/saved/standing.h"
#include "game/backend/hooks.h"
#include "game/backend/player_manager.h"
#include "game/backend/requests/session.h"
#include "game/backend/requests/user_data.h"
#include "game/backend/session/socket_manager.h"
#include "game/shell/language/translate.h"
#include "services/device/preferences.h"

namespace Korvan {
namespace {

constexpr int kDeveloperTaps = 20;

// Both tests are needed: a reply can report success and still carry code 2, for a name in use.
bool IsAccepted(const ChangeUsernameResponse& reply) { return reply.Success() && reply.code == 0; }

void TakeNewName(const std::string& name) {
  BackendHooks::SetNickName(name);
  Database::Username = name;
  // The gold may have been spent while the reply was on its way.
  Database::Gold -= std::clamp(Database::Gold.Get(), 0, UsernameChanger::kPrice);
  Database::Save(true);
  Managers::PlayerManager::SaveUserData();
}

// Catching the exception here keeps the loop in UpdateNickname going for its next try.
void AskForSession() try { API::SendNewToken(); } catch (const SocketNotObtained& error) {
  Log::Error("{}", error.what());
}

}  // namespace

void UsernameChanger::Describe(Type<UsernameChanger>& type) {
  using Self = UsernameChanger;
  KORVAN_FIELD_LIST(type, input, result, onNicknameChange, actionPanel, banPanel, saveButton, failColor,
                    doneColor)
  type.Operation("ChangeUsername", &Self::ChangeUsername);
}

void UsernameChanger::OnEnable() {
  const bool banned = Database::BanType == 1 || Database::BanType == 2;
  actionPanel->SetActive(!banned);
  banPanel->SetActive(banned);
}

void UsernameChanger::Start() {
  if (actionPanel->ActiveSelf()) input->Focus();
}

void UsernameChanger::ChangeUsername() {
  const std::string& name = input->GetText();
  // Blank input is tested before the gold, so CountEmptyAttempt is reached at any balance.
  if (IsBlank(name)) {
    Tell("You can't have an empty nickname.");
    CountEmptyAttempt();
  } else if (Database::Gold < kPrice) {
    Tell(Tr("Not enough gold!"));
    Log::Error("Not enough gold!");
  } else if (!awaitsReply) {
    Request(name);
  }
}

void UsernameChanger::Request(const std::string& name) {
  // Blocks a second request, and so a second payment, until ShowOutcome or the failure handler
  // clears it.
  awaitsReply = true;
  result->SetText("");
  // No owner: once the server has the name, it is taken and paid for even if the popup has been closed.
  API::EmitChangeUsername({.new_username = name})
      .Then([popup = Ref(this), name, changed = onNicknameChange](const ChangeUsernameResponse& reply) {
        if (IsAccepted(reply)) {
          // The name is stored before the event is raised, because a listener such as
          // ChangeNickNameListener reads it from Database.
          TakeNewName(name);
          changed->Raise();
        }
        if (popup) popup->ShowOutcome(reply);
      })
      .Catch(this, [this](const std::exception&) { awaitsReply = false; });
}

void UsernameChanger::ShowOutcome(const ChangeUsernameResponse& reply) {
  awaitsReply = false;
  if (IsAccepted(reply)) {
    Tell(Tr("Your username has been changed."), /*good=*/true);
  } else if (reply.code == 2) {
    Tell(reply.Success() ? Tr("The name you specified is already being used.") : Tr("Unknown error."));
  } else if (reply.code == 1 && !reply.Success()) {
    Tell(Tr("Your username can't exceed 15 characters."));
  }
}

void UsernameChanger::Tell(const std::string& message, bool good) {
  result->SetText(message);
  result->SetColor(good ? doneColor : failColor);
}

void UsernameChanger::CountEmptyAttempt() {
  // The first 19 blank attempts only count. The twentieth flips the stored setting between 0 and 1
  // and replaces the message ChangeUsername has just shown.
  if (++tapCount < kDeveloperTaps) return;
  constexpr char kKey[] = "connectViaHTTPS";
  const int flipped = Preferences::GetInt(kKey) == 0 ? 1 : 0;
  Preferences::SetInt(kKey, flipped);
  Preferences::Flush();
  Tell(fmt::format("DEBUG: Connection protocol changed to {0}. Please restart the game", flipped));
  saveButton->SetInteractable(false);
}

void NicknameChanger::Describe(Type<NicknameChanger>& type) {
  using Self = NicknameChanger;
  KORVAN_FIELD_LIST(type, nickName, idnumber)
  type.Operation("ChangeNickNameListener", &Self::ChangeNickNameListener);
}

void NicknameChanger::Wake() {
  if (!nickName) nickName = Get<Text>();
}

void NicknameChanger::ChangeNickNameListener() { nickName->SetText(Database::Username); }

Routine NicknameChanger::UpdateNickname() {
  for (co_await Seconds(3); !KVSocketManager::AlreadyConnected; co_await Seconds(3)) AskForSession();

  // The labels are refreshed after 2 seconds and then every 6, the sum of both waits. They are
  // written before the flag is tested, so the last round already shows the parsed data.
  for (;; co_await Seconds(4)) {
    co_await Seconds(2);
    ChangeNickNameListener();
    if (idnumber) idnumber->SetText('#' + Database::IdNumber.Get());
    if (Database::ServerDataParsed) co_return;
  }
}

}  // namespace Korvan
