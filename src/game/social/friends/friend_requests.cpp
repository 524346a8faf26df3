/*
 * Shows incoming friend requests and sends the player's answers, in two forms. The popup managers
 * fill FrQue from pushes, and in the menu from the server's list too, then show its front until
 * OnClick_Reply answers and removes it. The grid asks the server whenever it is enabled and gives
 * each request a row, whose buttons lead back to SendReply. Both forms send through Answer.
 */
#include "game/social/friends/friend_requests.h"

#include "engine/core/log.h"
#include "engine/ui/ui.h"
#include "game/backend/data/external_database.h"
#include "game/backend/data/saved/identity.h"
#include "game/backend/json_text.h"
#include "game/backend/player_manager.h"
#include "game/backend/requests/friends.h"
#include "game/shell/events/game_event.h"
#include "game/social/friends/player_search.h"
#include "game/social/friends/presence.h"
#include "game/social/profile/player_level.h"
#include "game/social/profile/profile_view.h"

namespace Korvan {
namespace {

void Answer(bool accept, const KVFriendPlayerData& asker) {
  // The id and name are those of the player who asked, not of the one answering.
  API::SendFriendRequestAnswer({.reply = accept, .senderer = asker.idnumber, .username = asker.username});
}

void ForgetAskedIfDeclined(const std::string& name, bool accepted) {
  // An accepted name stays in sendeds; only a decline takes it out.
  if (!accepted) std::erase(SearchAddPlayer::sendeds, name);
}

}  // namespace

void FriendRequestsManager::Describe(Type<FriendRequestsManager>& type) {
  using Self = FriendRequestsManager;
  KORVAN_FIELD_LIST(type, nameTxt, levelTxt, playerIcon, panel, refreshFriends)
  type.Operation("OnClick_Reply", &Self::OnClick_Reply);
}

void FriendRequestsManager::Wake() {
  // The fetch sends the player's own id number, so it waits for the user data.
  Managers::PlayerManager::UserDataReceived.Add(this, [this] { GetFriendRequestsFromServer(); });
  API::CbFriendshipRequest.Add(this, [this](const FriendshipScktResponse& push) {
    InitilizeRequest(push.data);
    Log::Info("{}", Utils::ToJson(push.data));
  });
}

void FriendRequestsManager::InitilizeRequest(const FriendReqInfo& request) {
  // Queued even while the popup is open; the call below then does nothing, and the request gets
  // its turn once those before it are answered.
  FrQue.push_back(request);
  PopUpFriendRequest();
}

void FriendRequestsManager::PopUpFriendRequest() {
  // An open panel already shows the front, which a push at the back does not change.
  if (FrQue.empty() || panel->ActiveSelf()) return;
  panel->SetActive(true);
  Parse(FrQue.front());
}

void FriendRequestsManager::ClosePopup() { panel->SetActive(false); }

void FriendRequestsManager::Parse(const FriendReqInfo& request) {
  // As typed: a name holding mark-up or braces shows those characters.
  nameTxt->SetRich(false);
  nameTxt->SetText(request.username);
  // The level and the icon are optional in a scene; the name text is not.
  if (levelTxt) levelTxt->SetText(fmt::format("{} lvl", PlayerLevel::CalculateLevel(request.Xp)));
  if (playerIcon) ShowPlayerIcon(*playerIcon, request.icon);
}

void FriendRequestsManager::OnClick_Reply(bool accept) {
  if (FrQue.empty()) return;
  // Sent before the pop, which destroys the entry that Answer reads by reference. With A and B
  // queued, a reply to A sends A's answer and shows B, and a reply to B closes the popup.
  Answer(accept, FrQue.front());
  FrQue.pop_front();
  // The new friend shows on the friends screen.
  if (accept && refreshFriends) refreshFriends->Raise();
  if (FrQue.empty()) return ClosePopup();
  Parse(FrQue.front());
}

void FriendRequestsManager::GetFriendRequestsFromServer() {
  // A list already at hand is shown without asking the server.
  if (SenderInfos) return ShowRequests(*SenderInfos);
  API::EmitGetFriendRequests({.idnumber = Database::IdNumber.Get()})
      .Then(this, [this](const GetFriendRequestsResponse& reply) {
        if (reply.Success()) ShowRequests(reply.senderInfos);
      });
}

void FriendRequestsManager::ShowRequests(const std::vector<KVFriendPlayerData>& senders) {
  for (const auto& sender : senders) InitilizeRequest(sender);
}

// Concerns a request that went out, unlike OnClick_Reply, which is why a decline clears the name
// from sendeds.
void FriendRequestsManager::OnReplied(const std::string& name, bool accepted) {
  ForgetAskedIfDeclined(name, accepted);
  Log::Info("Onreplied = {}", name);
  if (refreshFriends) refreshFriends->Raise();
}

void IngameFriendRequestsManager::Describe(Type<IngameFriendRequestsManager>& type) {
  using Self = IngameFriendRequestsManager;
  type.Base<FriendRequestsManager>();
  KORVAN_FIELD_LIST(type, replyNotice, accepted, declined, noticeSeconds)
}

void IngameFriendRequestsManager::Wake() {
  // The base Wake is not called, so nothing is fetched here: this manager shows only pushes and
  // what is still queued.
  API::CbFriendshipRequest.Add(this, [this](const FriendshipScktResponse& push) {
    Log::Info("INITY INGAME FREQ");
    InitilizeRequest(push.data);
    Log::Info("{}", Utils::ToJson(push.data));
  });
  Managers::PlayerManager::SaveUserData();
  // What the menu left unanswered.
  PopUpFriendRequest();
}

void IngameFriendRequestsManager::OnReplied(const std::string& name, bool wasAccepted) {
  ForgetAskedIfDeclined(name, wasAccepted);
  RefreshFriends();
  // Exactly one of the two is active, and both are set before Anim brings up the notice that holds
  // for noticeSeconds.
  accepted->SetActive(wasAccepted);
  declined->SetActive(!wasAccepted);
  RunTask(Anim());
}

void IngameFriendRequestsManager::RefreshFriends() {
  API::EmitGetFriends({.idnumber = Database::IdNumber.Get()}).Then(this, [](const GetFriendResponse& reply) {
    // A failed reply leaves both friend lists as they were.
    if (!reply.Success()) return;
    Log::Info("friendslist arrived");
    ExternalDatabase::FriendInfos = reply.friendInfos;
    KVClientCallbacks::friendInfos = ExternalDatabase::FriendInfos.Get();
  });
}

Routine IngameFriendRequestsManager::Anim() {
  replyNotice->SetActive(true);
  co_await Seconds(noticeSeconds);
  replyNotice->SetActive(false);
}

void FriendRequestGrid::Describe(Type<FriendRequestGrid>& type) { type.Base<FriendsPanelGridBase>(); }

Ref<FriendRequestGrid> FriendRequestGrid::Live() { return Find<FriendRequestGrid>(); }

void FriendRequestGrid::OnEnable() {
  // Shown only when there is nothing to display yet; otherwise the old content stays in sight
  // until the reply replaces it.
  if (fps.empty()) SetWaiting(true);
  GetFriendRequestsFromServer();
}

void FriendRequestGrid::GetFriendRequestsFromServer() {
  // Both outcomes must end the waiting sign: a reply does so through CreateFriendRequestPanels, a
  // failure through the Catch.
  API::EmitGetFriendRequests({.idnumber = Database::IdNumber.Get()})
      .Then(this,
            [this](const GetFriendRequestsResponse& reply) {
              Log::Info("friend req count {}", reply.senderInfos.size());
              CreateFriendRequestPanels(reply.senderInfos);
            })
      .Catch(this, [this](const std::exception&) { SetWaiting(false); });
}

void FriendRequestGrid::CreateFriendRequestPanels(const std::vector<KVFriendPlayerData>& senders) {
  // Clears the rows of the previous reply, which would otherwise stand beside the new ones.
  Reset();
  SetWaiting(false);
  Log::Info("GETTING FRIEND REQUESTS");
  for (int index = 0; index < static_cast<int>(senders.size()); ++index) TakeRow(senders[index], index);
}

void FriendRequestGrid::SendReply(const std::string& name, bool accept, const std::string& idnumber) {
  // A second tap on a row that is leaving answers nothing.
  const auto row = RowNamed(name);
  if (!row) return;
  // Only these two fields are filled, as Answer reads no others. It goes out before the row is
  // returned, because name and idnumber may refer to that row's own fields.
  Answer(accept, {.username = name, .idnumber = idnumber});
  ReturnRow(row);
}

void FriendRequestPanel::Describe(Type<FriendRequestPanel>& type) {
  using Self = FriendRequestPanel;
  type.Base<FriendPanelBase>()
      .Operation("OnClick_Accept", &Self::OnClick_Accept)
      .Operation("OnClick_Decline", &Self::OnClick_Decline);
}

void FriendRequestPanel::OnClick_Accept() {
  // The list is looked up at the click; if none is live, no answer is sent.
  if (const auto list = FriendRequestGrid::Live()) list->SendReply(shownName, true, idnumber);
  Log::Info("accept");
}

void FriendRequestPanel::OnClick_Decline() {
  if (const auto list = FriendRequestGrid::Live()) list->SendReply(shownName, false, idnumber);
  Log::Info("decline");
}

}  // namespace Korvan
