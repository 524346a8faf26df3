/*
 * Declares the exchanges that load, save, back up and reset the player's data, and those for
 * names, codes and purchases. CurrentGameData is an empty marker whose codec puts the live save in
 * its place when a request is turned into JSON. That happens inside the call, before the socket is
 * checked, so later changes to the data aren't in that request. Replies without a type of their
 * own resolve as a plain Response.
 */
#pragma once

#include "engine/core/date_time.h"
#include "game/backend/requests/frame.h"
#include "game/backend/requests/people.h"

// The save, the name and purchases.
namespace Korvan {

// Is written as the player's data at the moment of sending.
struct CurrentGameData {};

// Must stay ahead of the requests that hold the marker, so that they are written with this codec.
template <>
struct Codec<CurrentGameData> {
  // Reading does nothing because the marker has no state to fill.
  static void Read(CurrentGameData&, const Json&, Reader&) {}
  static Json Write(CurrentGameData);
};

struct GetDataResponse : Response {
  std::string username, clan_id;
  DateTime time;
  int ban_type = 0;
  // Empty when there is no date, which a plain DateTime couldn't tell from a real one.
  std::optional<DateTime> ban_end_date;
  bool invite_redeemed = false;
  int success_count = 0, win_count = 0, lose_count = 0, ranked_points = 0;
  // Optional, so a missing list can be told from an empty one.
  std::optional<std::vector<KVFriendPlayerData>> friend_infos;
  std::vector<std::string> social_rewards;
  // The invite milestones redeemed on any device.
  std::vector<int> redeemed_invite_gifts;
  KORVAN_FIELDS_AFTER(Response, username, clan_id, time, ban_type, ban_end_date, invite_redeemed,
                      success_count, win_count, lose_count, ranked_points, friend_infos, social_rewards,
                      redeemed_invite_gifts)
};

// Needs no filling in: EmitSetUserData() with its default payload already sends the current save.
struct SetDataRequest : Request {
  CurrentGameData game_data;
  KORVAN_FIELDS_AFTER(Request, game_data)
};

// Takes its snapshot when EmitDatabaseReset is called, so call that before clearing the data if
// the old save is to be reported.
struct DatabaseReset : Request {
  std::string StackTrace;
  CurrentGameData game_data;
  KORVAN_FIELDS_AFTER(Request, StackTrace, game_data)
};

struct DataBackupRequest : Request {
  // Text supplied by the caller, unlike the `game_data` of SetDataRequest, which is taken from
  // Database.
  std::string game_data;
  KORVAN_FIELDS_AFTER(Request, game_data)
};

struct DailyRewardResetBackupRequest : Request {
  std::vector<int> completed_daily_reward_days;
  int today_number = 0;
  KORVAN_FIELDS_AFTER(Request, completed_daily_reward_days, today_number)
};

struct RedeemedUpdateRewardsRequest : Request {
  std::vector<std::string> redeemed_versions;
  KORVAN_FIELDS_AFTER(Request, redeemed_versions)
};

// Uses `new_username` so that the identity's `username` still carries the present name.
struct ChangeUsernameRequest : Request {
  std::string new_username;
  KORVAN_FIELDS_AFTER(Request, new_username)
};

struct ChangeUsernameResponse : Response {
  std::string new_username;
  KORVAN_FIELDS_AFTER(Response, new_username)
};

struct RedeemCodeRequest : Request {
  std::string code;
  KORVAN_FIELDS_AFTER(Request, code)
};

struct NewPurchase : Request {
  std::vector<std::string> choosen_cars;
  KORVAN_FIELDS_AFTER(Request, choosen_cars)
};

struct RestorePurchasesResponse : Response {
  std::vector<std::string> cars_to_restore;
  KORVAN_FIELDS_AFTER(Response, cars_to_restore)
};

namespace API {

inline constexpr Call<Request, GetDataResponse> EmitGetUserData{"GET_USER"};
inline constexpr Call<SetDataRequest> EmitSetUserData{"SET_USER"};
inline constexpr Call<DatabaseReset> EmitDatabaseReset{"RESET_DATABASE"};
inline constexpr Call<DataBackupRequest> EmitDataBackup{"DATA_BACKUP"};
inline constexpr Call<Request> EmitDataRestore{"DATA_RESTORE"};
inline constexpr Call<DailyRewardResetBackupRequest> EmitDailyRewardsReset{"DAILY_REWARDS_RESET"};
inline constexpr Call<RedeemedUpdateRewardsRequest> UpdateRedeemedGameVersions{"UPDATE_REDEEMED_REWARDS"};
inline constexpr Call<ChangeUsernameRequest, ChangeUsernameResponse> EmitChangeUsername{"CHANGE_USERNAME"};
inline constexpr Call<RedeemCodeRequest> EmitRedeemCode{"REDEEM_CODE"};
inline constexpr Call<NewPurchase> EmitNewPurchase{"NEW_PURCHASE"};
inline constexpr Call<Request, RestorePurchasesResponse> EmitCheckPurchases{"RESTORE_PURCHASE"};

}  // namespace API
}  // namespace Korvan
