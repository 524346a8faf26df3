#pragma once

#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/hook.h"
#include "game/backend/data/saved_records.h"
#include "game/backend/requests/frame.h"
#include "game/backend/requests/people.h"

// What the backend asks of later folders. Replies and pushes arrive in any scene, so a hook does nothing when
// its screen is missing; and they may arrive before the menu has switched that screen on.
namespace Korvan::BackendHooks {

// The record of a character that has spent no energy.
inline Hook<CharacterEnergyDBInfo(const std::string& character)> FullEnergy;
// The store has been wiped: whatever is held of it must go too.
inline Hook<void()> StoreCleared;

// PlayerStateSystem's playerStatus.
inline Hook<PlayerStatus()> CurrentPlayerStatus;
inline Hook<bool()> InRoom;
inline Hook<void(const std::string&)> SetNickName;
// AuthenticationPhoton's VERSION.
inline Hook<std::string()> MultiplayerVersion;
// RJoinRequestManager's.
inline Hook<void(const GameRequestInfo&)> PopUpRequest;
// RLobbyFRPanelGrid's.
inline Hook<void(const ReplyInfo&)> OnReplyArrived;
// Replaces KVClientCallbacks' onlineFriendsFromSocket.
inline Hook<void(const OnlinePlayers&)> SetOnlineFriends;

// FriendRequestGrid's.
inline Hook<void(const std::string& name, bool reply)> ONRepliedFreq;
// FriendsPanelGrid's.
inline Hook<void(const std::string& name)> onFriendRemoved;
// FriendRequestsManager's SenderInfos; empty when the reply had no such list.
inline Hook<void(const std::optional<std::vector<KVFriendPlayerData>>&)> SetSenderInfos;
// Switches UIInfoHandler's couldntLogin on.
inline Hook<void()> ShowCouldntLogin;
inline Hook<void()> ShowBannedPanel;
// BannedPanel's BanEndDate, in UTC.
inline Hook<void(DateTime)> SetBanEndDate;
// Each gives its popup the gift and activates it.
inline Hook<void(const Gift&)> ShowLeaderboardReward, ShowClanLeaderboardReward;

// UpdateGameManager's.
inline Hook<void()> FreeGoldCash;
// DBManager's.
inline Hook<void()> RewardCheck;
// HediyeVerici's OlasiHediyeler, as a list of reward bundles. It may throw DataError.
inline Hook<void(const Json&)> SetDailyRewards;
// DailyReward's now.
inline Hook<void(DateTime)> SetDailyRewardNow;

}  // namespace Korvan::BackendHooks
