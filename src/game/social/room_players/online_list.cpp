/*
 * Shows the room's members as rows and switches the room panel between its tabs. Joins and leaves
 * reach the handlers added in Wake, which keep the rows and the room text current. The map
 * `players`, keyed by nickname, ties a member to his row, so it has to change whenever a row is
 * made or destroyed. Opening the players tab discards the rows and builds them anew, which picks
 * up joins that came while the grid was hidden. A row reads its player in Initialize, and its
 * buttons then work from the name and id kept there.
 */
#include "game/social/room_players/online_list.h"

#include "engine/core/strings.h"
#include "engine/ui/ui.h"
#include "game/backend/data/external_database.h"
#include "game/backend/requests/clans.h"
#include "game/shell/language/translate.h"
#include "game/social/chat/chat_rules.h"
#include "game/social/room_players/player_card.h"
#include "services/rooms/rooms.h"

namespace Korvan {

void InGamePlayerInfo::Describe(Type<InGamePlayerInfo>& type) {
  using Self = InGamePlayerInfo;
  KORVAN_FIELD_LIST(type, username, block, clanInvite, addFriends, muteColor, unMuteColor, blockImage)
  type.Operation("MutePlayer", &Self::MutePlayer)
      .Operation("InviteFriend", &Self::InviteFriend)
      .Operation("InviteClan", &Self::InviteClan);
}

void InGamePlayerInfo::Initialize(const Rooms::Player& player) {
  playerName = player.nickName;
  username->SetRich(false);
  username->SetText(player.nickName);
  isMine = IsLocal(player);
  // The local player's row ends here with its buttons hidden, so its idnumber stays empty and its
  // mute is not looked up.
  if (isMine) return CloseButtons();
  idnumber = IdNumberOf(player);
  isMute = Chat::IsMuted(idnumber);
  if (blockImage) blockImage->SetColor(isMute ? muteColor : unMuteColor);
  addFriends->SetInteractable(!IsFriend(player.nickName));
  // An invite needs a row inside the room panel, a clan on this side and none on the other.
  // Include::Inactive finds the panel even while it is switched off.
  const bool offered =
      Self().GetInParents<OnlinePlayerList>(Include::Inactive) && clanInvite->Self().ActiveSelf();
  clanInvite->SetInteractable(offered && !IsBlank(ExternalDatabase::clanId.Get()) &&
                              IsBlank(player.properties.Get<std::string>("clan_name")));
}

void InGamePlayerInfo::CloseButtons() {
  for (const Ref<Button>* button : {&block, &clanInvite, &addFriends}) (*button)->Self().SetActive(false);
}

void InGamePlayerInfo::MutePlayer() {
  isMute = !isMute;
  if (blockImage) blockImage->SetColor(isMute ? muteColor : unMuteColor);
  Chat::SetMuted(idnumber, isMute);
}

void InGamePlayerInfo::InviteFriend() {
  SendFriendRequest(playerName, idnumber);
  addFriends->SetInteractable(false);
}

void InGamePlayerInfo::InviteClan() {
  if (IsBlank(ExternalDatabase::clanId.Get())) return;
  API::EmitInviteClanRequest({.clan_id = ExternalDatabase::clanId.Get(), .invited_id = idnumber});
  clanInvite->SetInteractable(false);
}

void OnlinePlayerList::Describe(Type<OnlinePlayerList>& type) {
  using Self = OnlinePlayerList;
  KORVAN_FIELD_LIST(type, grid, rowTemplate, panels, closedColor, openedColor, mainObject, roomName,
                    roomDetails)
  type.Operation("OpenMainPanel", &Self::OpenMainPanel)
      .Operation("OpenChatPanel", &Self::OpenChatPanel)
      .Operation("OpenPlayersPanel", &Self::OpenPlayersPanel)
      .Operation("OpenInfoPanel", &Self::OpenInfoPanel);
}

void OnlinePlayerList::Wake() {
  namespace On = Rooms::On;
  On::PlayerEntered.Add(this, [this] {
    // A hidden grid gets no rows here; OpenPlayersPanel creates them when the tab is opened.
    if (grid->IsActive()) CreatePlayers();
    ShowInfo();
  });
  On::PlayerLeft.Add(this, [this](const Rooms::Player& player) {
    if (const auto* row = players.Find(player.nickName)) {
      // The object goes before its map entry, because the entry holds the reference used to reach
      // it.
      if (*row) Destroy((*row)->Self());
      players.Erase(player.nickName);
    }
    ShowInfo();
  });
}

// The chat always comes first.
void OnlinePlayerList::OpenMainPanel() {
  // ChangePanel does nothing for the tab that is already current. Naming PLAYERS first makes the
  // switch to CHAT run in full, even if CHAT was the last tab shown.
  currentPanel = static_cast<int>(OnlineHeaderType::PLAYERS);
  mainObject->SetActive(true);
  ShowInfo();
  ChangePanel(OnlineHeaderType::CHAT);
}

void OnlinePlayerList::ChangePanel(OnlineHeaderType panel) {
  if (static_cast<int>(panel) == currentPanel) return;
  // Closing all tabs before opening one leaves a single page visible whatever state the panel was
  // in.
  for (auto& [type, tab] : panels) CloseOpenPanel(tab, false);
  if (auto* tab = panels.Find(panel)) CloseOpenPanel(*tab, true);
  currentPanel = static_cast<int>(panel);
}

void OnlinePlayerList::CloseOpenPanel(OnlineHeaderSelectionPanel& tab, bool open) {
  const Color colour = open ? openedColor : closedColor;
  if (tab.icon) tab.icon->SetColor(colour);
  if (tab.name) tab.name->SetColor(colour);
  if (tab.tab) tab.tab->SetIsOnSilently(open);
  if (tab.selected) tab.selected->SetActive(open);
  if (tab.panel) tab.panel->SetActive(open);
}

void OnlinePlayerList::OpenPlayersPanel() {
  ChangePanel(OnlineHeaderType::PLAYERS);
  // The map is emptied along with the rows; otherwise CreatePlayers would find the old nicknames
  // and skip those players.
  players.clear();
  // The loop runs over a copy of the child list, since DestroyNow changes the real one. Children
  // without an InGamePlayerInfo stay.
  for (const Ref<Object>& row : std::vector(grid->Children())) {
    if (row->Get<InGamePlayerInfo>()) DestroyNow(row);
  }
  CreatePlayers();
}

void OnlinePlayerList::CreatePlayers() {
  for (const Rooms::Player& player : Rooms::Players()) {
    // This makes repeated calls harmless: with A and B listed and C just joined, only C gets a
    // row.
    if (players.Contains(player.nickName)) continue;
    const Ref<Object> row = Instantiate(rowTemplate, grid);
    row->name = player.nickName;
    const auto info = row->Get<InGamePlayerInfo>();
    info->Initialize(player);
    players[player.nickName] = info;
  }
}

void OnlinePlayerList::ShowInfo() {
  const Rooms::Room& room = Rooms::CurrentRoom();
  if (roomName) {
    roomName->SetRich(false);
    roomName->SetText(room.properties.Get<std::string>("DName", room.name));
  }
  if (!roomDetails) return;
  if (!Rooms::InRoom()) return roomDetails->SetText(Tr("Not in a room"));
  roomDetails->SetText(room.maxPlayers > 0 ? Tr("{0} of {1} players", Rooms::PlayerCount(), room.maxPlayers)
                                           : Tr("{0} players", Rooms::PlayerCount()));
}

}  // namespace Korvan
