/*
 * Queues the invitations that arrive while the player is outside a room, and works through them
 * from the front. A refusal drops the front and shows the next, while an acceptance runs
 * JoinInvitedRoom, which waits for the relay where needed and ends in AcceptDuel. That clears the
 * whole queue, since the player is now bound for one room.
 */
#include "game/social/friend_rooms/room_invitations.h"

#include <algorithm>

#include "engine/ui/ui.h"
#include "game/backend/requests/friends.h"
#include "game/multiplayer/session/connection.h"
#include "game/multiplayer/session/lobby.h"
#include "game/shell/language/translate.h"
#include "game/social/friend_rooms/join_friend.h"
#include "game/social/profile/player_level.h"
#include "game/social/profile/profile_view.h"
#include "services/rooms/rooms.h"

namespace Korvan {

void RJoinRequestManager::Describe(Type<RJoinRequestManager>& type) {
  using Self = RJoinRequestManager;
  KORVAN_FIELD_LIST(type, lvlTxt, nameTxt, playerIcon, panel, waiting, onJoining)
  type.Operation("OnClick_Reply", &Self::OnClick_Reply);
}

void RJoinRequestManager::PopUpRequest(const GameRequestInfo& inf) {
  if (Rooms::InRoom()) return;
  const std::string own = FriendRooms::OwnRegion();
  if (inf.region != own) Log::Error("regions are different!");
  // While a sender's first invitation is queued, a later one is ignored, so the room named first
  // is kept.
  if (std::ranges::find(frQue, inf.idnumber, &GameRequestInfo::idnumber) == frQue.end()) frQue.push_back(inf);
  // The entry on show must stay at the front, because OnClick_Reply acts on frQue.front();
  // newcomers wait behind it.
  if (panel->IsActive()) return;
  panel->SetActive(true);
  Parse(frQue.front());
}

void RJoinRequestManager::Parse(const GameRequestInfo& fr) {
  lvlTxt->SetText(Tr("{0} lvl", PlayerLevel::CalculateLevel(fr.Xp)));
  nameTxt->SetText(Text::Escape(fr.username));
  // An icon that this version lacks must not leave the last inviter's face.
  playerIcon->SetSprite({});
  ShowPlayerIcon(*playerIcon, fr.icon);
}

void RJoinRequestManager::OnClick_Reply(bool accept) {
  if (frQue.empty()) return panel->SetActive(false);
  if (!accept) {
    frQue.pop_front();
    if (frQue.empty()) return panel->SetActive(false);
    return Parse(frQue.front());
  }
  // A second tap during the wait for the relay must not start another join.
  if (joining) return;
  Log::Info("accepted");
  const bool leaving = Rooms::InRoom();
  if (leaving) Rooms::LeaveRoom();
  joining = Run(JoinInvitedRoom(frQue.front(), leaving));
}

Routine RJoinRequestManager::JoinInvitedRoom(GameRequestInfo invitation, bool leaving) {
  waiting->SetActive(true);
  // A join waits for a leave under way; anything else needs the relay first.
  if (!leaving && !Rooms::IsReady()) {
    // A connection that is up but not yet ready is only waited for.
    if (!Rooms::IsConnected()) ConnectToRooms();
    co_await Until(Rooms::IsReady);
  } else {
    waiting->SetActive(false);
  }
  AcceptDuel(true, invitation.room, invitation.username, invitation.idnumber);
}

void RJoinRequestManager::AcceptDuel(bool accept, const std::string& roomName, const std::string& username,
                                     const std::string& idnumber) {
  API::SendRoomInvitationAnswer({.idnumber = idnumber, .reply = accept, .sender = username});
  waiting->SetActive(false);
  // The strings passed in must not belong to a queue entry, as roomName is still read after this;
  // JoinInvitedRoom passes those of its own copy.
  frQue.clear();
  if (const auto lobbies = KVLobbyHandler::Instance()) lobbies->SetCurrentLobby(KVLobbyType::Realtime);
  onJoining();
  Rooms::JoinRoom(roomName);
  panel->SetActive(false);
}

void RJoinRequestManager::OnDisable() {
  if (playerIcon) playerIcon->SetSprite({});
}

}  // namespace Korvan
