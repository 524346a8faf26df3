/*
 * Runs the list of players in the room and what can be done about each of them. The list keeps one
 * row for each nickname in a map, builds it anew whenever it is enabled, and follows arrivals and
 * departures while it is active. A row fills itself from the room's player and sends friend
 * requests, clan invitations and mutes from its buttons. Others reach a row by name: reports mute
 * through RowOf, and replies to requests find their row in OnReply.
 */
#include "game/social/room_players/ingame_list.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/render/texture.h"
#include "engine/ui/ui.h"
#include "game/backend/data/external_database.h"
#include "game/backend/player_manager.h"
#include "game/backend/requests/clans.h"
#include "game/shell/language/translate.h"
#include "game/shell/widgets/grid_layout_size_fitter.h"
#include "game/social/chat/chat_panel.h"
#include "game/social/chat/chat_rules.h"
#include "game/social/profile/player_level.h"
#include "game/social/profile/profile_view.h"
#include "game/social/reports/reports.h"
#include "game/social/room_players/player_card.h"
#include "services/rooms/rooms.h"

namespace Korvan {
namespace {

Color ColourOf(const Rooms::Player& player) {
  // A missing or unknown colour gives white.
  const auto* found = Managers::PlayerManager::PColors.Find(player.properties.Get<std::string>("ColorInfo"));
  return found ? *found : Color{1, 1, 1, 1};
}

// For names that players choose: with rich text off, tags in them are shown, not applied.
void ShowLiteral(Text& text, const std::string& value) {
  text.SetRich(false);
  text.SetText(value);
}

}  // namespace

void IngamePlayerListInfo::Describe(Type<IngamePlayerListInfo>& type) {
  using Self = IngamePlayerListInfo;
  KORVAN_FIELD_LIST(type, iconImg, ignoredImg, nicknameText, levelText, defaultIcon, inviteBut, inviteClan,
                    muteChat, reportPlayer, muteLine, muteColor, UnMuteColor)
  type.Operation("MutePlayer", &Self::MutePlayer)
      .Operation("InviteFriend", &Self::InviteFriend)
      .Operation("InviteClan", &Self::InviteClan);
}

void IngamePlayerListInfo::Start() {
  // The row only announces a change of mute; this listener is what passes it on to the chat.
  muteAction.Add(this, [](const std::string& name, const std::string& idnumber, bool mute) {
    KVRealtimeChatManager::MutePlayer(name, idnumber, mute);
  });
}

// Sets the look that remains if the player sends no usable card: no level and the default icon.
void IngamePlayerListInfo::Reset() {
  isMute = false;
  MutePlayerUI(false);
  if (levelText) levelText->SetText("");
  if (iconImg) iconImg->SetSprite(defaultIcon);
  if (inviteClan) inviteClan->Self().SetActive(false);
}

void IngamePlayerListInfo::Initialize(const Rooms::Player& player) {
  Reset();
  playerName = player.nickName;
  playerIdnumber = IdNumberOf(player);
  ShowLiteral(*nicknameText, player.nickName);
  const bool self = IsLocal(player);
  if (const auto report = Self().GetInChildren<BanReportPopup>(Include::Inactive))
    report->SetDatas(player.nickName, playerIdnumber, ColourOf(player));
  // Only the flag and the look are set, since the chat already has this player muted; MutePlayer
  // would toggle and announce it again.
  if (Chat::IsMuted(playerIdnumber)) {
    isMute = true;
    MutePlayerUI(true);
  }
  // This shows the friend button for everyone but oneself, so InitializeButton has to come later
  // to hide it for friends.
  for (Object* shown : {&inviteBut->Self(), &muteChat->Self(), reportPlayer.Get()}) shown->SetActive(!self);
  if (ignoredImg) ignoredImg->Self().SetActive(!self);
  // Takes both a clan and rank 1 or 2: with rank 3, or with a blank clan id, the button stays
  // hidden.
  const bool canInvite = !IsBlank(ExternalDatabase::clanId.Get()) &&
                         (ExternalDatabase::clanRank == 1 || ExternalDatabase::clanRank == 2);
  if (inviteClan) inviteClan->Self().SetActive(!self && canInvite);
  // One's own row counts as a friend's, which hides the friend button there too.
  InitializeButton(self || IsFriend(player.nickName));
  // Its card is the one part that a member may lack or send broken.
  const auto card = ReadPlayerCard(player);
  if (!card) return;
  if (iconImg && !IsBlank(card->icon)) ShowPlayerIcon(*iconImg, card->icon);
  if (levelText && card->xp)
    levelText->SetText(fmt::format("{} lvl", PlayerLevel::CalculateLevel(*card->xp)));
}

void IngamePlayerListInfo::InitializeButton(bool isFriended) {
  inviteBut->Self().SetActive(!isFriended);
  // A row from the pool may still carry the disabled button of its last player.
  inviteBut->SetInteractable(true);
}

void IngamePlayerListInfo::InviteFriend() {
  SendFriendRequest(playerName, "-1");
  // Blocks a second request until OnReply or a new Initialize frees the button.
  inviteBut->SetInteractable(false);
}

void IngamePlayerListInfo::InviteClan() {
  // Checked again at the press, as the clan may have changed since the row was filled.
  if (IsBlank(ExternalDatabase::clanId.Get())) return;
  API::EmitInviteClanRequest({.clan_id = ExternalDatabase::clanId.Get(), .invited_id = playerIdnumber});
  inviteClan->SetInteractable(false);
}

void IngamePlayerListInfo::MutePlayer() {
  // Flipped before the event, so listeners get the new state: an unmuted row announces true.
  isMute = !isMute;
  muteAction(playerName, playerIdnumber, isMute);
  MutePlayerUI(isMute);
}

void IngamePlayerListInfo::SetMuted(bool muted) {
  // MutePlayer is a toggle, so without this test reporting a player who is already muted would
  // unmute him.
  if (muted != isMute) MutePlayer();
}

void IngamePlayerListInfo::MutePlayerUI(bool muted) {
  if (muteChat) {
    if (const auto image = muteChat->Self().GetInChildren<Icon>(Include::Inactive))
      image->SetColor(muted ? muteColor : UnMuteColor);
  }
  if (muteLine) muteLine->SetActive(muted);
}

void IngamePlayerListInfo::OpenClose(Ref<Object> object, bool open) {
  if (object) object->SetActive(open);
}

void IngamePlayerList::Describe(Type<IngamePlayerList>& type) {
  using Self = IngamePlayerList;
  KORVAN_FIELD_LIST(type, TQChatM, gridObject, panelPoolName, maxPlayerText, currentPlayersText, roomNameText)
  type.Operation("CreatePlayers", &Self::CreatePlayers);
}

// Searches the inactive too, so a closed list is still found.
Ref<IngamePlayerList> IngamePlayerList::Instance() { return Find<IngamePlayerList>(Include::Inactive); }

Ref<IngamePlayerListInfo> IngamePlayerList::RowOf(const std::string& name) {
  const auto list = Instance();
  // An empty result covers both no list and no such row, and callers have to test for it.
  if (!list) return {};
  const auto* row = list->players.Find(name);
  return row ? *row : Ref<IngamePlayerListInfo>{};
}

void IngamePlayerList::Wake() {
  // Every later step that adds or removes rows goes through this grid.
  grid = gridObject->Get<GridLayoutSizeFitterComponent>();
  const Rooms::Room& room = Rooms::CurrentRoom();
  if (maxPlayerText) maxPlayerText->SetText(std::to_string(room.maxPlayers));
  // Co-op rooms have no display name; theirs is the room's own.
  const std::string title = room.properties.Get<std::string>("DName", room.name);
  if (roomNameText) ShowLiteral(*roomNameText, Rooms::InRoom() ? title : Tr("Not in a room"));
  OnReplyArrivedInCity.Add(this, &IngamePlayerList::OnReply);
  KVRealtimeChatManager::CheckForWrongfulBlock();
}

void IngamePlayerList::OnEnable() {
  // Arrivals and departures are ignored while the list is inactive, so old rows may be out of
  // date. They go back to the pool before the map is cleared, because the map holds the references
  // needed to return them.
  for (const auto& [name, row] : players) {
    if (row) grid->RemoveObj(row->Self(), panelPoolName);
  }
  players.clear();
  CreatePlayers();
}

void IngamePlayerList::CreatePlayers() {
  for (const Rooms::Player& player : Rooms::Players()) {
    // Names that have a row are skipped, so calling this again adds only the missing ones. It does
    // not remove players who have left.
    if (!players.Contains(player.nickName)) AddRow(player);
  }
  ShowCount();
}

void IngamePlayerList::AddRow(const Rooms::Player& player) {
  const Ref<Object> object = grid->AddFromPool(panelPoolName);
  // Without an object from the pool the player gets no entry, so a later CreatePlayers tries
  // again.
  if (!object) return;
  const auto row = object->Get<IngamePlayerListInfo>();
  row->Initialize(player);
  players[player.nickName] = row;
}

void IngamePlayerList::ShowCount() {
  // Counts the room, not the rows: two players with the same nickname share one row but count as
  // 2.
  if (currentPlayersText) currentPlayersText->SetText(std::to_string(Rooms::PlayerCount()));
}

void IngamePlayerList::PlayerConnected(const Rooms::Player& player) {
  if (!Self().IsActive() || players.Contains(player.nickName)) return;
  AddRow(player);
  ShowCount();
}

void IngamePlayerList::PlayerDisconnected(const Rooms::Player& player) {
  const auto* row = players.Find(player.nickName);
  if (!Self().IsActive() || !row) return;
  // Has to come before Erase, since the pointer leads into the map's own entry.
  if (*row) grid->RemoveObj((*row)->Self(), panelPoolName);
  players.Erase(player.nickName);
  ShowCount();
}

void IngamePlayerList::OnReply(const ReplyInfo& reply) {
  const auto* row = players.Find(reply.username);
  // The reply may concern someone without a row. Otherwise a reply of true disables the friend
  // button, and false frees it for another try.
  if (!row || !*row) return;
  Log::Info("Reply processing for buttons");
  (*row)->InviteButton().SetInteractable(!reply.reply);
}

}  // namespace Korvan
