#pragma once

#include "server/request.h"

// What the server serves: one file and one list of routes a topic.
namespace Korvan::Server {

Routes BackupRoutes();
Routes PresenceRoutes();
Routes ProfileRoutes();
Routes RewardRoutes();
Routes SessionRoutes();
Routes UserDataRoutes();
Routes ClanRoutes();
Routes FriendRoutes();
Routes InviteRoutes();
Routes BoardRoutes();
Routes ReportRoutes();

inline constexpr Routes (*kTopics[])() = {BackupRoutes,  PresenceRoutes, ProfileRoutes, RewardRoutes,
                                          SessionRoutes, UserDataRoutes, ClanRoutes,    FriendRoutes,
                                          InviteRoutes,  BoardRoutes,    ReportRoutes};

// What one topic needs of another.

// The record of "TEST" and "VERIFYNEWTOKEN": a token that this session can answer once.
Json Challenge(const Config& config, Session& session);
Json Infos(const Json& infos);

// Twice this, for the escapes, still fits into a reply.
inline constexpr std::size_t kMaxGameDataBytes = 400'000;
// Keeps the sender's last few of each kind.
void KeepBackup(Request& request, std::string_view kind, const Json& data);

// Rewards that a player gets only once, by name. Those that are recorded stay so, whatever an old save says.
inline constexpr std::string_view kSocialRewards = "social";
inline constexpr std::string_view kVersionRewards = "version";
void Redeem(Request& request, std::string_view kind, const Json& names);
Json::List Redeemed(const Request& request, std::string_view kind);
// The oldest unclaimed "gift" or "clan_gift", or null.
Json NextGift(const Request& request, std::string_view kind);

// The sender's clan, or empty.
std::string ClanOf(const Request& request);
// Counts towards the sender's clan's week, if he has one.
void AddClanExperience(Request& request, int amount);

// Who asked the sender to be friends and waits for the answer, oldest first, as lists show players.
Json::List PendingSenders(const Request& request);

// Invitations: whether this player entered a friend's code; how many entered his.
bool WasInvited(const Request& request);
int InvitedCount(const Request& request);
// The invite milestones that a save says were redeemed stay so, as indices.
inline constexpr std::string_view kInviteGiftRewards = "invite_gift";
void RedeemInviteGifts(Request& request, const Json& indices);
Json::List RedeemedInviteGifts(const Request& request);
// The weekly board. A week ends on Monday at 00:00 UTC by the server's date; its end is carried out once, by
// the first request or order after it, and hands last week's prizes out as "gift"s.
// Of the Monday 00:00 UTC that began the date's week.
std::int64_t WeekStart(DateTime date);
void RollWeekOver(Store& store, DateTime now);
// Gives the members of the week's best clans their "clan_gift".
void CrownClans(Store& store, DateTime week);
void AddWeeklyScore(Request& request, int amount);
// For the console: ranked matches are arranged, not played, on this server.
void RecordRankedMatch(Store& store, const std::string& winner, const std::string& loser);
// Monday 00:00 UTC of the date's week, as "2030-01-14"; a clan's weekly experience counts only in its own
// week.
std::string ClanWeek(DateTime date);

}  // namespace Korvan::Server
