/*
 * Applies the server's answer to a load of the player's data. HandleReply first wipes the store on
 * a reset or a ban, then goes on to a known player, a new one or a failure. For a known player the
 * save numbers decide whether the local copy stays or the server's replaces it. Uploads hang on
 * savedInThisSession, which PlayerManager::SaveUserData checks, so the steps that set it have to
 * keep their place among those that tell screens or save.
 */
#include "game/backend/merge.h"

#include "engine/core/fault.h"
#include "engine/core/strings.h"
#include "game/backend/data/database.h"
#include "game/backend/data/external_database.h"
#include "game/backend/data/invariant_date.h"
#include "game/backend/data/saved/identity.h"
#include "game/backend/data/saved/progress.h"
#include "game/backend/data/saved/rewards.h"
#include "game/backend/data/saved/standing.h"
#include "game/backend/hooks.h"
#include "game/backend/player_manager.h"
#include "game/backend/session/safe_date_time.h"
#include "game/backend/session/socket_manager.h"
#include "game/backend/sign_in/network_connection_status.h"
#include "game/shell/flow/start_chain.h"
#include "services/device/preferences.h"

namespace Korvan::Merge {
namespace {

using Managers::PlayerManager;

// A code counts only together with its Desc, so neither alone wipes the store.
constexpr int kCodeBanned = 2;
constexpr int kCodeReset = 9;
constexpr int kNoBan = -1;
// A save that has come further than this is worth a backup on the server.
constexpr int kBackupAbove = 50;

// A screen that fails must not cost the player the merge.
void Tell(const auto& hook, const auto&... arguments) {
  Faults::Guard(Owner::Nobody(), [&] { hook(arguments...); });
}

// Leaves a fresh store, flushed once so that a kill finds it whole or not at all.
void Wipe(std::string_view why, bool banned) {
  Log::Info("{}", why);
  const Preferences::Transaction transaction;
  Database::Reset(why);
  // Has to follow the reset, which would otherwise take the flag away with the rest of the store.
  if (banned) Database::Banned = true;
  Database::Save(true);
}

// What the server knows better than any copy of the save.
void TakePlayerFacts(const GetDataResponse& reply) {
  // Lifts the mark that Wipe leaves on a ban; what is left of a ban is told by BanType.
  Database::Banned = false;
  Database::BanType = reply.ban_type;
  if (reply.invite_redeemed) Database::IsInvitedByFriend = true;
  // A union, so versions known only to this device survive and a second call adds nothing. The
  // gifts below work alike: 1, 2 here and 2, 3 in the reply give 1, 2, 3. SocialRewards, by
  // contrast, is replaced whole.
  Database::RedeemedUpdateRewardVersions.Edit([&](std::vector<std::string>& versions) {
    for (const std::string& version : reply.updateRewardRedeemedVersions) {
      if (std::ranges::find(versions, version) == versions.end()) versions.push_back(version);
    }
  });
  Database::SocialRewards = reply.social_rewards;
  Database::RedeemedGifts.Edit([&](std::vector<int>& redeemed) {
    for (const int index : reply.redeemed_invite_gifts) {
      if (std::ranges::find(redeemed, index) == redeemed.end()) redeemed.push_back(index);
    }
  });
  // The sum is made in 64 bits and then clamped: 2147483640 wins and 10 losses give 2147483647,
  // not a negative number.
  Database::PlayerRankedMatches = SaturatedSum(reply.win_count, reply.lose_count);
  if (!IsBlank(reply.username)) Database::Username = reply.username;
}

void TakeBanEnd(const GetDataResponse& reply) {
  // A missing date becomes the default one, so a single comparison covers both, and an earlier
  // BanEndDate stays as it was.
  const DateTime end = reply.ban_end_date.value_or(DateTime());
  if (reply.ban_type == kNoBan || end == DateTime()) return;
  // The cached text is in local time, while the hook below gets the date as the reply gave it.
  ExternalDatabase::BanEndDate = ToInvariantText(end.ToLocal());
  Log::Error("BanType: {}", reply.ban_type);
  Log::Error("banenddate: {}", ExternalDatabase::BanEndDate);
  Tell(BackendHooks::SetBanEndDate, end);
}

void CacheServerFacts(const GetDataResponse& reply) {
  ExternalDatabase::inviteCompleteFriendCount = reply.success_count;
  ExternalDatabase::infosFromServer = reply.infos;
  ExternalDatabase::clanId = reply.clan_id;
  ExternalDatabase::winCount = reply.win_count;
  ExternalDatabase::loseCount = reply.lose_count;
}

void HandOverDailyRewards(const std::string& bundles) {
  try {
    // The value is a text that holds JSON of its own, hence the second parse. Catching the error
    // here lets the log name the field.
    BackendHooks::SetDailyRewards(Json::Parse(bundles));
  } catch (const DataError& error) {
    Log::Error("daily_rewards: {}", error.what());
  }
}

void TellScreens(const GetDataResponse& reply) {
  Tell(BackendHooks::FreeGoldCash);
  if (const std::string* bundles = reply.infos.Find("daily_rewards")) Tell(HandOverDailyRewards, *bundles);
  Tell(BackendHooks::SetDailyRewardNow, reply.time);
  if (reply.gift) Tell(BackendHooks::ShowLeaderboardReward, *reply.gift);
  if (reply.clanGift) Tell(BackendHooks::ShowClanLeaderboardReward, *reply.clanGift);
  if (!IsBlank(reply.username)) Tell(BackendHooks::SetNickName, reply.username);
  Tell(BackendHooks::SetSenderInfos, reply.friend_infos);
}

// SaveUserData wants both flags, so they are set together.
void AllowUploads() { savedInThisSession = Database::ServerDataParsed = true; }

void KeepLocalCopy() {
  Database::Save(true);
  Log::Warning("--- Server Data Dismissed (Local kayit daha guncel) ---");
  NetworkConnectionStatus::IsAuthencticated = true;
}

void SyncWithCloud(const GetDataResponse& reply) {
  // Without a copy in the reply the store stays as it is, and ServerDataReceived isn't raised.
  if (!reply.Data) return;
  if (!Database::ApplyGameData(*reply.Data)) {
    Log::Warning("--- Server Data Dismissed JSONParseError ---");
    return Database::Save(true);
  }
  // The copy is older than the reply that carries it, and may date from before a ban or a change of name.
  TakePlayerFacts(reply);
  Log::Warning("--- Server Data Choosed --- ");
  Database::Save(true);
  Tell(BackendHooks::RewardCheck);
  PlayerManager::ServerDataReceived();
}

void TakeServerCopy(const GetDataResponse& reply) {
  Database::Conflict = true;
  Log::Warning("--- There is a Conflict between Local and Cloud Save !!!--- ");
  SyncWithCloud(reply);
  // Read after the sync, so number and data are those the store holds now, not the ones
  // OnKnownPlayer compared. 51 is backed up, 50 is not.
  if (Database::LocalKayitVersiyon > kBackupAbove) API::EmitDataBackup({.game_data = Database::GameData()});
}

void OnKnownPlayer(const GetDataResponse& reply) {
  // Read first: the screens told below save, which would make a stale copy look newer.
  const int localNumber = Database::LocalKayitVersiyon;
  // A tie keeps the local copy: 12 here against 12 there stays local, 12 against 13 takes the
  // server's. A server number of 0 never lets the local copy win, however high its own number.
  const bool localWins = localNumber >= reply.LastSaveNo && reply.LastSaveNo != 0;

  TakePlayerFacts(reply);
  TakeBanEnd(reply);
  Log::Info("Response Success");
  // From now on another sign-in loads again, through PlayerManager::ReLoginIfAlreadyConnected.
  KVSocketManager::AlreadyConnected = true;
  CacheServerFacts(reply);
  // Nor may they upload a copy that is about to lose.
  savedInThisSession = localWins;
  TellScreens(reply);
  PlayerManager::GetClan(reply.clan_id);
  SafeDateTime::UpdateTime();

  Log::Warning("{} :ServerNo   -   {} :LocalNo", reply.LastSaveNo, localNumber);
  AllowUploads();
  if (localWins) {
    KeepLocalCopy();
  } else {
    TakeServerCopy(reply);
  }
  PlayerManager::UserDataReceived();
}

void OnNewPlayer() {
  Log::Info("Response no_user");
  NetworkConnectionStatus::IsAuthencticated = true;
  // Has to come before SaveUserData, which would otherwise return without sending.
  // UserDataReceived isn't raised here but when the upload is answered with "new_user".
  AllowUploads();
  PlayerManager::SaveUserData();
}

}  // namespace

void HandleReply(const GetDataResponse& reply) {
  // Comes before any branch, so the start goes on whatever the reply says.
  StartChain::RaiseFirstStep();
  Log::Error("[SERVIS] Start chain next step after getUser");

  // Neither wipe ends the handling: the same reply still goes through the branches below, now
  // against a fresh store.
  if (reply.code == kCodeReset && reply.Desc == "RESET USER") Wipe("Response Reset", false);
  if (reply.code == kCodeBanned && reply.Desc == "banned") {
    Wipe("Response Banned", true);
    Tell(BackendHooks::ShowBannedPanel);
    PlayerManager::SaveUserData();
  }

  if (reply.Success()) return OnKnownPlayer(reply);
  if (reply.Desc == "no_user") return OnNewPlayer();
  PlayerManager::UserDataReceiveFailed();
  Log::Info("Response UserDataReceiveFailed");
}

}  // namespace Korvan::Merge
