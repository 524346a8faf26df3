/*
 * Registers the social component types and connects the hooks through which the shell, the menus,
 * the backend and the multiplayer code reach them. Some hooks go straight to a static function and
 * work without any object on the screen. Others look for a live object at the moment of the call
 * and do nothing if there is none. The registrations are grouped by folder, with the hooks of a
 * feature next to its types.
 */
#include "game/social/module.h"

#include "game/backend/hooks.h"
#include "game/menus/hooks.h"
#include "game/multiplayer/hooks.h"
#include "game/shell/hooks.h"
#include "game/social/boards/leaderboard_screen.h"
#include "game/social/boards/reward_popup.h"
#include "game/social/boards/weekly_board.h"
#include "game/social/chat/chat_panel.h"
#include "game/social/chat/input_focus.h"
#include "game/social/chat/lobby_chat.h"
#include "game/social/chat/room_chat.h"
#include "game/social/clans/clan_board.h"
#include "game/social/clans/clan_browse.h"
#include "game/social/clans/clan_chat.h"
#include "game/social/clans/clan_emblem.h"
#include "game/social/clans/clan_invites.h"
#include "game/social/clans/clan_profile.h"
#include "game/social/clans/clan_rows.h"
#include "game/social/clans/clan_screen.h"
#include "game/social/clans/clan_search.h"
#include "game/social/clans/clan_settings.h"
#include "game/social/clans/color_pick.h"
#include "game/social/clans/create_clan.h"
#include "game/social/friend_rooms/friend_rows.h"
#include "game/social/friend_rooms/presence_state.h"
#include "game/social/friend_rooms/room_invitations.h"
#include "game/social/friends/friend_requests.h"
#include "game/social/friends/friend_row.h"
#include "game/social/friends/friends_list.h"
#include "game/social/friends/player_search.h"
#include "game/social/friends/presence.h"
#include "game/social/icons/profile_icon_manager.h"
#include "game/social/invites/invite_gift.h"
#include "game/social/invites/invite_screen.h"
#include "game/social/leagues.h"
#include "game/social/profile/ban_notice.h"
#include "game/social/profile/player_level.h"
#include "game/social/profile/profile_view.h"
#include "game/social/profile/top_bar.h"
#include "game/social/profile/username.h"
#include "game/social/ranked/ranked_screen.h"
#include "game/social/reports/reports.h"
#include "game/social/room_lobby/lobby_friends.h"
#include "game/social/room_players/ingame_list.h"
#include "game/social/room_players/online_list.h"

namespace Korvan {

void InstallSocial() {
  using Menu::Profile::ProfileView;

  Register<RankLeaugeInfos>();
  // profile/
  Register<LevelTable, PlayerLevel, ProfileView, ProfileHandler, MyProfileHandler, UsernameChanger,
           NicknameChanger, ProfileManager, UIInfoHandler, BanNotice>();
  // invites/, icons/
  Register<KVShare, InviteGiftObject, ProfileIconManager, ProfilleDialogBox>();

  // A panel is recognized by the component it carries and not by its name, so giving a panel a
  // ProfileView is enough.
  ShellHooks::IsProfileView.Connect([](Ref<Object> panel) { return bool(panel->Get<ProfileView>()); });
  MenusHooks::ChangeProfilePicture.Connect([] {
    // Looked up at each call and not captured once, as the top bar can come and go. Without one
    // the request has no effect.
    if (const auto picture = Find<ProfileManager>()) picture->Change();
  });
  // This hook and the next take static functions, so a ban or a suspension is passed on without
  // first finding an object here.
  BackendHooks::ShowBannedPanel.Connect(BanNotice::ShowBan);
  BackendHooks::SetBanEndDate.Connect(BanNotice::ShowSuspension);
  BackendHooks::ShowCouldntLogin.Connect([] {
    // A failed login is shown only if the top bar exists at that moment; otherwise the call is
    // dropped and not repeated later.
    if (const auto topBar = UIInfoHandler::Instance()) topBar->couldntLogin->SetActive(true);
  });

  // friends/
  Register<FriendPanelBase, FriendPanel, FriendsPanelGridBase, FriendsPanelGrid, FriendRequestsManager,
           IngameFriendRequestsManager, FriendRequestGrid, FriendRequestPanel, SearchAddSent, SearchAddPlayer,
           SearchedPlayerPanel>();
  // The list is kept in a static member, so it is still there for a panel that opens after the
  // call. Each call replaces the whole list and doesn't add to it.
  BackendHooks::SetOnlineFriends.Connect(
      [](const OnlinePlayers& online) { KVClientCallbacks::onlineFriendsFromSocket = online; });
  BackendHooks::onFriendRemoved.Connect(FriendsPanelGrid::FriendRemoved);
  BackendHooks::SetSenderInfos.Connect([](const std::optional<std::vector<KVFriendPlayerData>>& senders) {
    // The optional is handed on as it is, so having no value stays distinct from having an empty
    // list of senders.
    FriendRequestsManager::SenderInfos = senders;
  });
  BackendHooks::ONRepliedFreq.Connect([](const std::string& name, bool accepted) {
    // More than one manager can exist at a time, so each one found is told of the answer. With
    // none the loop does nothing.
    for (const auto& manager : FindAll<FriendRequestsManager>()) manager->OnReplied(name, accepted);
  });
  // boards/
  Register<LeaderboardReferences, LeaderboardHandler, LeaderBoardItem, LeaderboardManagers,
           LeaderboardGiftItem, LastLeaderboardItem, LastLeaderboardManagers, OwnerLeaderboardData, localRank,
           LeaderboardRewardPopup>();
  BackendHooks::ShowLeaderboardReward.Connect(LeaderboardRewardPopup::Offer);
  // ranked/
  Register<RankLeaugeIteam, RankSystemUI, RankSearchTimer>();

  // friend_rooms/
  Register<PlayerStateSystem, RJoinRequestManager, FriendRow, PWFRPanel, PWFRPanelGrid, FriendProfilePanel,
           FriendProfilePanelGrid, whoIsThis>();
  // Hook and handler share a name: the first is the member of BackendHooks, the second is what the
  // plain name finds from this namespace.
  BackendHooks::CurrentPlayerStatus.Connect(CurrentPlayerStatus);
  BackendHooks::PopUpRequest.Connect([](const GameRequestInfo& invitation) {
    // An invitation that comes in while there is no manager is not kept here for later.
    if (const auto invitations = RJoinRequestManager::Instance()) invitations->PopUpRequest(invitation);
  });
  // clans/
  Register<ClanSystemController, ClanPopupManager, CreateClan, ClanSearch, FindClanItem, ClanRequest,
           ClanRequestItem, ClanView, ShowClanItem, ShowOtherClan, ClanProfile, PlayerInCLan,
           PlayerInReqClan>();
  // clans/: the own clan's editors, chat, board and prize
  Register<ClanSettings, ClanEmblemManager, ClanEmblemItem, ClanColorPickController, ClanColorPickSlider,
           ClanColorPickUIImage, ClanColorPickMain, ClanChat, ClanLeaderboardManager, ClanLeaderboardItem,
           ClanLeaderboardRewardPopup>();
  // The clan prize has its own hook and popup, separate from the player's leaderboard reward
  // connected above.
  BackendHooks::ShowClanLeaderboardReward.Connect(ClanLeaderboardRewardPopup::Offer);

  // room_lobby/
  Register<RLobbyFRPanelGrid, RLobbySlot>();
  // Gives the multiplayer code the level calculation by way of a hook, so the rule itself stays in
  // PlayerLevel.
  MultiplayerHooks::CalculateLevel.Connect(PlayerLevel::CalculateLevel);
  MultiplayerHooks::FillLobbySlot.Connect([](const Ref<Object>& card, const Rooms::Player& player) {
    // The slot is sought on the card that was handed in, so each card fills itself; a card without
    // this component is left as it is.
    if (const auto slot = card->Get<RLobbySlot>()) slot->Initialize(player);
  });
  // The reply goes to a static function, so it is delivered whether or not a lobby grid exists.
  BackendHooks::OnReplyArrived.Connect(
      [](const ReplyInfo& reply) { RLobbyFRPanelGrid::OnReplyArrived(reply); });

  // chat/, reports/, room_players/
  Register<ChatUIData, QMRealtimeChatManager, KVRealtimeChatManager, RLobbyChat, KvChatImageAnim,
           KVRealtimeInputfieldFocus, BanReportPopup, ReportController, IngamePlayerList,
           IngamePlayerListInfo, OnlinePlayerList, InGamePlayerInfo>();
}

}  // namespace Korvan
