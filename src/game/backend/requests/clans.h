/*
 * Describes the clan traffic with the server: shared records, the bodies of requests and replies,
 * and the calls and events that tie them to message names. A caller fills a request, hands it to a
 * constant in API and gets the typed reply, while pushes arrive through the events. Each body
 * names its members again in its KORVAN_FIELDS or KORVAN_FIELDS_AFTER list, so a new member has to
 * be added there too. Replies derive from Response, whose Success() is to be checked before the
 * rest is used.
 */
#pragma once

#include "game/backend/requests/frame.h"
#include "game/backend/requests/people.h"

// Clans, their members and their chat.
namespace Korvan {

// One row for a person in a clan's lists. Applicants come in it too, though they aren't members
// yet.
struct PlayerOfClan {
  std::string idnumber, username, icon;
  int Xp = 0, rank = 0;
  KORVAN_FIELDS(idnumber, username, icon, Xp, rank)
};

// Creation, search, invitations and leaderboards all reply with this record, so a change to it
// reaches every one of them. An empty clan_id means no clan to PlayerManager::GetClan.
struct Clan {
  std::string clan_id, clan_name;
  int icon = 0;
  // The type doesn't fix the number of components, so check the size before indexing.
  std::vector<float> color;
  int player_count = 0, maxplayer_count = 0, weekly_xp = 0, clan_status = 0;
  std::string clan_description, clan_location;
  bool clan_visibility = false, clan_hasprivate = false;
  // Separate from player_count, and nothing here keeps the two equal; don't take one for the
  // other.
  std::vector<PlayerOfClan> players_cache;
  KORVAN_FIELDS(clan_id, clan_name, icon, color, player_count, maxplayer_count, weekly_xp, clan_status,
                clan_description, clan_location, clan_visibility, clan_hasprivate, players_cache)
};

struct ClanMessage {
  std::string idnumber, username, message, message_id;
  int rank = 0;
  KORVAN_FIELDS(idnumber, username, message, message_id, rank)
};

struct CreateClanRequest : Request {
  std::string clan_name;
  KORVAN_FIELDS_AFTER(Request, clan_name)
};

struct CreateClanResponse : Response {
  Clan clan;
  KORVAN_FIELDS_AFTER(Response, clan)
};

struct GetRandomClansResponse : Response {
  std::vector<Clan> clans;
  KORVAN_FIELDS_AFTER(Response, clans)
};

struct GetFindClanRequest : Request {
  std::string clan_name;
  KORVAN_FIELDS_AFTER(Request, clan_name)
};

struct GetFindClansResponse : Response {
  std::vector<Clan> search_result;
  KORVAN_FIELDS_AFTER(Response, search_result)
};

// Has to stay an aggregate: PlayerManager::GetClan fills it as {.clan_id = ...}, which a
// constructor would break. EmitGetClanRequests sends the same body under another message name.
struct GetClanInfoRequest : Request {
  std::string clan_id;
  KORVAN_FIELDS_AFTER(Request, clan_id)
};

struct GetClanInfoResponse : Response {
  Clan clan;
  // user_rank is the player's own rank, which PlayerManager::GetClan caches as clanRank; the ranks
  // of others are in the clan's rows.
  int user_rank = 0, applicant_count = 0;
  KORVAN_FIELDS_AFTER(Response, clan, user_rank, applicant_count)
};

struct ChangeClanProfileIcon : Request {
  std::string clan_id;
  int icon = 0;
  std::vector<float> color;
  KORVAN_FIELDS_AFTER(Request, clan_id, icon, color)
};

// All settings travel together and none can be marked as unchanged. Whoever changes one has to
// fill in the others with their present values, or they go out as empty texts and false.
struct ChangeClanProperty : Request {
  std::string clan_id, clan_description, clan_location;
  bool clan_visibility = false, clan_hasprivate = false;
  KORVAN_FIELDS_AFTER(Request, clan_id, clan_description, clan_location, clan_visibility, clan_hasprivate)
};

// Names no clan, only the level.
struct BoostClanRequest : Request {
  int boost_level = 0;
  KORVAN_FIELDS_AFTER(Request, boost_level)
};

struct ApplyToJoinClan : Request {
  std::string clan_id;
  KORVAN_FIELDS_AFTER(Request, clan_id)
};

struct GetClanRequestsResponse : Response {
  std::vector<PlayerOfClan> applicants;
  KORVAN_FIELDS_AFTER(Response, applicants)
};

struct ReplyClanRequest : Request {
  std::string applicant_id, clan_id;
  // Starts as false, so a request whose answer isn't filled in goes out as a no.
  bool reply = false;
  KORVAN_FIELDS_AFTER(Request, applicant_id, clan_id, reply)
};

struct InviteClanRequest : Request {
  std::string clan_id, invited_id;
  KORVAN_FIELDS_AFTER(Request, clan_id, invited_id)
};

struct GetMyClanInvitesResponse : Response {
  // Whole clans rather than ids, so a list of invitations can be shown without asking for each
  // clan.
  std::vector<Clan> invites;
  KORVAN_FIELDS_AFTER(Response, invites)
};

struct ReplyClanInviteRequest : Request {
  std::string clan_id;
  bool reply = false;
  KORVAN_FIELDS_AFTER(Request, clan_id, reply)
};

struct KickOutMemberRequest : Request {
  std::string clan_id, kick_idnumber;
  KORVAN_FIELDS_AFTER(Request, clan_id, kick_idnumber)
};

struct ChangeMemberRankRequest : Request {
  std::string clan_id, member_id;
  int new_rank = 0;
  KORVAN_FIELDS_AFTER(Request, clan_id, member_id, new_rank)
};

// Asks by the members' ids, not by clan, so the caller needs the list of members first.
struct OnlineMembersOfClanSocketRequest : Request {
  std::vector<std::string> idnumbers;
  KORVAN_FIELDS_AFTER(Request, idnumbers)
};

struct OnlinePlayersOfClanSocketResponse : Response {
  OnlinePlayers onlineClanPLayers;
  KORVAN_FIELDS_AFTER(Response, onlineClanPLayers)
};

struct GetClanMessagesResponse : Response {
  std::vector<ClanMessage> clan_messages;
  // Empty when nothing is pinned, so test it before use.
  std::optional<ClanMessage> pinned_message;
  KORVAN_FIELDS_AFTER(Response, clan_messages, pinned_message)
};

struct SendClanMessageRequest : Request {
  std::string message, message_id;
  KORVAN_FIELDS_AFTER(Request, message, message_id)
};

struct PinMessageRequest : Request {
  std::optional<ClanMessage> pinned_message;
  KORVAN_FIELDS_AFTER(Request, pinned_message)
};

struct GetCountryBasedClanLeaderboard : Request {
  std::string country;
  KORVAN_FIELDS_AFTER(Request, country)
};

struct GetClanLeaderboardResponse : Response {
  std::vector<Clan> clans;
  KORVAN_FIELDS_AFTER(Response, clans)
};

// The id number is the sender's.
struct NewClanMessageResponse : Response {
  std::string idnumber, username, message, message_id;
  int rank = 0;
  KORVAN_FIELDS_AFTER(Response, idnumber, username, message, message_id, rank)
};

// Tells of one member, who may be somebody else: compare member_id with the player's own id before
// treating it as the player's departure.
struct OnKickOutClanResponse : Response {
  std::string clan_id, member_id;
  KORVAN_FIELDS_AFTER(Response, clan_id, member_id)
};

// The keys differ from those of ChangeClanProfileIcon: new_icon and new_color here, icon and color
// there.
struct OnClanIconModifiedResponse : Response {
  int new_icon = 0;
  std::vector<float> new_color;
  KORVAN_FIELDS_AFTER(Response, new_icon, new_color)
};

struct OnChangeMyClanRankRespnse : Response {
  int new_rank = 0;
  KORVAN_FIELDS_AFTER(Response, new_rank)
};

struct OnReplyClanApplicationResponse : Response {
  std::string clan_id;
  KORVAN_FIELDS_AFTER(Response, clan_id)
};

// Brings only the two texts. The flags that ChangeClanProperty can change as well aren't in it, so
// a listener has to get those from the clan's record.
struct OnClanSettingsChanged : Response {
  std::string clan_description, clan_location;
  KORVAN_FIELDS_AFTER(Response, clan_description, clan_location)
};

namespace API {

inline constexpr Call<CreateClanRequest, CreateClanResponse> EmitCreateClan{"CREATE_CLAN"};
inline constexpr Call<Request, GetRandomClansResponse> EmitGetRandomCLans{"GET_RANDOM_CLANS"};
inline constexpr Call<GetFindClanRequest, GetFindClansResponse> EmitFindCLans{"SEARCH_CLAN"};
// Shares the reply of the search, so its clans are in search_result and not in clans, as they are
// for EmitGetRandomCLans.
inline constexpr Call<Request, GetFindClansResponse> EmitShowOtherClans{"SHOW_OTHER_CLANS"};
inline constexpr Call<GetClanInfoRequest, GetClanInfoResponse> EmitGetClanInfo{"GET_THIS_CLAN"};
inline constexpr Call<ChangeClanProfileIcon> EmitChangeClanIcon{"MODIFY_CLAN_ICON"};
inline constexpr Call<ChangeClanProperty> EmitSaveClanSettings{"CHANGE_CLAN_PROPERTY"};
inline constexpr Call<BoostClanRequest> EmitBoostClan{"BOOST_MY_CLAN"};

inline constexpr Call<ApplyToJoinClan> EmitApplyJoinClan{"APPLY_TO_JOIN_CLAN"};
inline constexpr Call<GetClanInfoRequest, GetClanRequestsResponse> EmitGetClanRequests{
    "GET_CLAN_APPLICATIONS"};
inline constexpr Call<ReplyClanRequest> EmitReplyClanRequest{"REPLY_CLAN_APPLICATION"};
inline constexpr Call<InviteClanRequest> EmitInviteClanRequest{"INVITE_USER_TO_CLAN"};
inline constexpr Call<Request, GetMyClanInvitesResponse> EmitGetMyClanInvites{"MY_CLAN_INVITES"};
inline constexpr Call<ReplyClanInviteRequest> EmitReplyClanInvite{"REPLY_CLAN_INVITE"};
// Sends a bare Request: no clan id goes with it, unlike with EmitKickMemberfromClan.
inline constexpr Call<Request> EmitLeaveClan{"LEAVE_CLAN"};
inline constexpr Call<KickOutMemberRequest> EmitKickMemberfromClan{"KICK_MEMBER_FROM_CLAN"};
inline constexpr Call<ChangeMemberRankRequest> EmitChangeMemberRank{"CHANGE_RANK_OF_MEMBER"};
// The one call here that is marked Silent.
inline constexpr Call<OnlineMembersOfClanSocketRequest, OnlinePlayersOfClanSocketResponse>
    EmitOnlineClanPlayers{"ONLINE_CLAN_MEMBERS", Logging::Silent};

inline constexpr Call<Request, GetClanMessagesResponse> EmitGetClanMessages{"GET_MESSAGES"};
inline constexpr Call<SendClanMessageRequest> EmitSendMessage{"SEND_MESSAGE"};
inline constexpr Call<PinMessageRequest> EmitPinMessage{"PIN_MESSAGE"};

inline constexpr Call<Request, GetClanLeaderboardResponse> EmitGetClanLeaderboard{"GET_CLAN_LEADERBOARD"};
inline constexpr Call<GetCountryBasedClanLeaderboard, GetClanLeaderboardResponse>
    EmitGetCountryBasedClanLeaderboard{"GET_COUNTRY_CLAN_LEADERBOARD"};
inline constexpr Call<Request> EmitClanClaimReward{"CLAN_CLAIM_REWARD"};

inline Event<NewClanMessageResponse> NewClanMessage;                  // "NEW_CLAN_MESSAGE"
// Carries the same flat body as a new message, not the optional ClanMessage that PinMessageRequest
// sends.
inline Event<NewClanMessageResponse> OnUpdatePinMessage;              // "UPDATE_PINNED_MESSAGE"
inline Event<OnKickOutClanResponse> OnKickOutClan;                    // "ON_MEMBER_LEFT_CLAN"
// Has no payload: a listener learns that somebody joined but not who, and has to fetch the clan
// again to find out.
inline Event<> OnNewMemberInClan;                                     // "NEW_MEMBER_IN_CLAN"
inline Event<OnChangeMyClanRankRespnse> OnChangeMyClanRank;           // "GOT_RANK_CHANGED"
inline Event<OnReplyClanApplicationResponse> OnReplyClanApplication;  // "REPLY_APPLICATION"
inline Event<OnClanIconModifiedResponse> OnClanIconModified;          // "CLAN_ICON_MODIFICATION"
// The event and its payload share a name, one in API and the other in Korvan. The qualified name
// picks the struct; inside API the plain name means the event from here on.
inline Event<Korvan::OnClanSettingsChanged> OnClanSettingsChanged;    // "CHANGED_CLAN_PROPERTY"

}  // namespace API
}  // namespace Korvan
