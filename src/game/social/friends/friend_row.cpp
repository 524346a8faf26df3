/*
 * Shows one player in a pooled list row and turns the row's buttons into requests. Initialize
 * copies the player in, and the buttons then act on that copy. A friend's row also carries
 * presence: RefreshOnlineLook sets the online flag and the look, UpdatePlayerState stores the
 * latest status and its text, and joining needs both. Profile, room and join actions are handed to
 * FriendActions, removal to the open friends list.
 */
#include "game/social/friends/friend_row.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/render/texture.h"
#include "engine/ui/ui.h"
#include "game/backend/data/external_database.h"
#include "game/backend/requests/clans.h"
#include "game/shell/assets/resource_handler.h"
#include "game/social/clans/clan_profile.h"
#include "game/social/friends/friend_actions.h"
#include "game/social/friends/friends_list.h"
#include "game/social/friends/presence.h"
#include "game/social/profile/player_level.h"
#include "game/social/profile/profile_view.h"

namespace Korvan {

void FriendPanelBase::Describe(Type<FriendPanelBase>& type) {
  using Self = FriendPanelBase;
  KORVAN_FIELD_LIST(type, levelTxt, nameTxt, playerIcon, rightSection, clan)
  type.Operation("InviteToClan", &Self::InviteToClan);
}

void FriendPanelBase::Initialize(const KVFriendPlayerData& shown, int position) {
  player = shown;
  // The place the caller gave when the row was filled; reordering the list later does not change
  // it.
  index = position;
  shownName = shown.username;
  idnumber = shown.idnumber;
  // Names are shown as typed: mark-up in one is only characters.
  if (nameTxt) {
    nameTxt->SetRich(false);
    nameTxt->SetText(shown.username);
  }
  if (levelTxt) levelTxt->SetText(fmt::format("{} lvl", PlayerLevel::CalculateLevel(shown.Xp)));
  if (playerIcon) ShowPlayerIcon(*playerIcon, shown.icon);
  // Shown, or hidden, on every use of the row.
  if (clan) {
    clan->Self().SetActive(ClanProfile::MayInvite(idnumber));
    // InviteToClan switches the button off after sending, so a reused row needs it on again for
    // the next player.
    clan->SetInteractable(true);
  }
}

void FriendPanelBase::InviteToClan() {
  if (IsBlank(ExternalDatabase::clanId.Get())) return;
  API::EmitInviteClanRequest({.clan_id = ExternalDatabase::clanId.Get(), .invited_id = idnumber});
  clan->SetInteractable(false);
}

void FriendPanelBase::OnDisable() {
  if (playerIcon) playerIcon->SetSprite({});
}

void FriendPanel::Describe(Type<FriendPanel>& type) {
  using Self = FriendPanel;
  type.Base<FriendPanelBase>();
  KORVAN_FIELD_LIST(type, onlineIcon, cg, statusTxt, joinBut, onlineColor, offlineColor, onlineCanvasAlpha,
                    offlineCanvasAlpha)
  type.Operation("OnClick_ViewProfile", &Self::OnClick_ViewProfile)
      .Operation("OnClick_DeleteFriend", &Self::OnClick_DeleteFriend)
      .Operation("OnClick_InviteFreeroam", &Self::OnClick_InviteFreeroam)
      .Operation("OnClick_Join", &Self::OnClick_Join)
      .Operation("OpenCloseRightSection", &Self::OpenCloseRightSection);
}

void FriendPanel::OnClick_ViewProfile() { FriendActions::ViewProfileAsked(idnumber); }

void FriendPanel::OnClick_DeleteFriend() {
  // Remove takes the id number from this static and gets only the name as an argument, so this
  // must be set first.
  FriendsPanelGrid::idNumberForInvite = idnumber;
  if (const auto list = FriendsPanelGrid::Live()) list->Remove(shownName);
  Log::Info("delete");
}

void FriendPanel::OnClick_InviteFreeroam() { FriendActions::RoomInviteAsked(player); }

void FriendPanel::OnClick_Join() {
  if (JoinOffered()) FriendActions::JoinAsked(status);
}

void FriendPanel::OpenCloseRightSection() {
  if (rightSection) rightSection->SetActive(!rightSection->ActiveSelf());
}

void FriendPanel::setOnlineStatus(bool value) {
  // The icon's colour, not the online flag, decides whether anything changed. A row already in the
  // right colour keeps its status text and join button; without an icon there is nothing to
  // compare, so the look is refreshed on each call.
  if (!onlineIcon || onlineIcon->GetColor() != (value ? onlineColor : offlineColor)) RefreshOnlineLook(value);
}

void FriendPanel::RefreshOnlineLook(bool value) {
  online = value;
  if (cg) cg->SetAlpha(value ? onlineCanvasAlpha : offlineCanvasAlpha);
  if (onlineIcon) onlineIcon->SetColor(value ? onlineColor : offlineColor);
  // Going offline also drops the old status, text and join button, so no stale room stays on the
  // row. An online row keeps them until UpdatePlayerState brings new ones.
  if (value) return;
  status = {};
  if (statusTxt) statusTxt->SetText("");
  if (joinBut) joinBut->Self().SetActive(false);
}

// Leaves the online flag alone, so callers set that through RefreshOnlineLook as well.
void FriendPanel::UpdatePlayerState(const PlayerStatus& latest) {
  status = latest;
  const auto where = KVClientCallbacks::ProcessState(latest);
  if (joinBut) joinBut->Self().SetActive(where.joinable);
  if (statusTxt) {
    // A room's name is the player's own text.
    statusTxt->SetRich(false);
    statusTxt->SetText(where.text);
  }
}

bool FriendPanel::JoinOffered() const { return online && KVClientCallbacks::ProcessState(status).joinable; }

}  // namespace Korvan
