/*
 * Declares the exchanges for experience, quiz prizes, social rewards and invite codes. Each
 * payload is a Request, so the identity keys go along even where a call has no fields of its own.
 * Calls that name no reply type resolve with a plain Response.
 */
#pragma once

#include "game/backend/requests/frame.h"
#include "services/device/protected.h"

// Experience, prizes and invite codes.
namespace Korvan {

struct WinLevelExpRequest : Request {
  int xp = 0;
  KORVAN_FIELDS_AFTER(Request, xp)
};

// The amounts in this reply are held as Protected<int>, while the request sends a plain int.
struct WinLevelExpResponse : Response {
  Protected<int> xp, amount;
  KORVAN_FIELDS_AFTER(Response, xp, amount)
};

struct QuizResultRequest : Request {
  int xp = 0, gold = 0;
  // Replaces the `username` that WithIdentity takes from Database, so it has to be filled in.
  std::string username;
  KORVAN_FIELDS_AFTER(Request, xp, gold, username)
};

struct QuizResultResponse : Response {
  Protected<int> xp, gold;
  KORVAN_FIELDS_AFTER(Response, xp, gold)
};

struct GetSocialRewardsResponse : Response {
  std::vector<std::string> social_rewards;
  KORVAN_FIELDS_AFTER(Response, social_rewards)
};

struct CheckInvIdResponse : Response {
  std::string inviteCode;
  KORVAN_FIELDS_AFTER(Response, inviteCode)
};

// The key is `invite_code` when sent but `inviteCode` in CheckInvIdResponse; the two spellings
// aren't interchangeable.
struct SendInvIdRequest : Request {
  std::string invite_code;
  KORVAN_FIELDS_AFTER(Request, invite_code)
};

struct InviteStatsResponse : Response {
  int inviteCompleteFriendCount = 0;
  KORVAN_FIELDS_AFTER(Response, inviteCompleteFriendCount)
};

namespace API {

inline constexpr Call<WinLevelExpRequest, WinLevelExpResponse> EmitWinLevelExp{"WIN_LEVEL_EXP"};
inline constexpr Call<QuizResultRequest, QuizResultResponse> EmitQuizResult{"QUIZ_RESULT"};
inline constexpr Call<Request> EmitClaimReward{"CLAIM_REWARD"};
inline constexpr Call<Request, GetSocialRewardsResponse> EmitGetSocialRewards{"EMIT_GET_SOCIAL_REWARDS"};

inline constexpr Call<Request, CheckInvIdResponse> EmitCheckInvite{"NEW_INVITE_CODE"};
inline constexpr Call<SendInvIdRequest> EmitSendInvite{"CONFIRM_INVITE"};
inline constexpr Call<Request, InviteStatsResponse> EmitGetInviteStats{"INVITE_STAT"};

}  // namespace API
}  // namespace Korvan
