/*
 * Declares what is exchanged about friends, room invitations and other players, and the constants
 * that send it. A Call returns a promise for its acknowledgement, while a Notice returns nothing.
 * The Event objects at the end carry typed records for the names beside them; nothing here raises
 * them. Records derived from Request go out with the player's identity, whereas the plain structs
 * sent by the notices hold just their own fields, so the caller must fill in whatever names the
 * sender.
 */
#pragma once

#include "game/backend/requests/frame.h"
#include "game/backend/requests/people.h"

// Friends, their invitations to rooms, and other players.
namespace Korvan {

// Shared by the friend list and the list of pending requests. Its `idnumber` takes the place of
// the one that WithIdentity supplies.
struct GetFriendsRequest : Request {
  std::string idnumber;
  KORVAN_FIELDS_AFTER(Request, idnumber)
};

struct GetFriendResponse : Response {
  std::vector<KVFriendPlayerData> friendInfos;
  KORVAN_FIELDS_AFTER(Response, friendInfos)
};

struct GetFriendRequestsResponse : Response {
  std::vector<KVFriendPlayerData> senderInfos;
  KORVAN_FIELDS_AFTER(Response, senderInfos)
};

struct OnlineFriendsSocketResponse : Response {
  OnlinePlayers onlineFriends;
  KORVAN_FIELDS_AFTER(Response, onlineFriends)
};

struct SearchPlayerRequest : Request {
  std::string name;
  KORVAN_FIELDS_AFTER(Request, name)
};

struct SearchPlayerResponse : Response {
  std::vector<KVFriendPlayerData> searchDt;
  KORVAN_FIELDS_AFTER(Response, searchDt)
};

// `idnumber` overrides the player's own key of that name; `user_id` and the other identity keys
// still describe the sender.
struct WhoIsThisPersonRequest : Request {
  std::string idnumber;
  KORVAN_FIELDS_AFTER(Request, idnumber)
};

struct WhoIsThisPersonResponse : Response {
  std::string current_icon, person_username;
  OrderedMap<std::string, int> stats;
  KORVAN_FIELDS_AFTER(Response, current_icon, person_username, stats)
};

// The `reported_` prefix keeps these fields from replacing the sender's `username` among the
// identity keys.
struct SendChatReportRequest : Request {
  std::string reported_id, reported_username, reported_msg, report_type, userNote;
  KORVAN_FIELDS_AFTER(Request, reported_id, reported_username, reported_msg, report_type, userNote)
};

struct SendChatReportResponse : Response {
  std::string report_id;
  KORVAN_FIELDS_AFTER(Response, report_id)
};

// `senderer` and `username` are the id number and name of who asked.
struct FriendRequestAnswer {
  // An answer that is built without setting this carries false.
  bool reply = false;
  std::string senderer, username;
  KORVAN_FIELDS(reply, senderer, username)
};

// Not a Request, so these two keys are the whole payload.
struct FriendRemoval {
  std::string idnumber, username;
  KORVAN_FIELDS(idnumber, username)
};

// Nests the invitation one level down, as {"data": {"room": ..., "region": ...}} with the sender's
// fields beside them. FreeRoomScktResponse has the same nesting.
struct RoomInvitation {
  GameRequestInfo data;
  KORVAN_FIELDS(data)
};

// `idnumber` and `sender` are the id number and name of who invited.
struct RoomInvitationAnswer {
  std::string idnumber;
  bool reply = false;
  std::string sender;
  KORVAN_FIELDS(idnumber, reply, sender)
};

struct FriendshipScktResponse : Response {
  // Separate from the inherited `Data`, which differs in case and is read from "game_data".
  FriendReqInfo data;
  KORVAN_FIELDS_AFTER(Response, data)
};

struct ReplyFreScktResponse : Response {
  std::string username;
  bool reply = false;
  KORVAN_FIELDS_AFTER(Response, username, reply)
};

struct RmoveFreScktResponse : Response {
  std::string username;
  KORVAN_FIELDS_AFTER(Response, username)
};

struct FreeRoomScktResponse : Response {
  GameRequestInfo data;
  KORVAN_FIELDS_AFTER(Response, data)
};

struct FreeRoomReplyScktResponse : Response {
  ReplyInfo data;
  KORVAN_FIELDS_AFTER(Response, data)
};

namespace API {

inline constexpr Call<GetFriendsRequest, GetFriendResponse> EmitGetFriends{"GET_FRIENDS"};
inline constexpr Call<GetFriendsRequest, GetFriendRequestsResponse> EmitGetFriendRequests{
    "GET_FRIEND_REQUESTS"};
// Silent keeps this call and its acknowledgement out of the log, though a record that can't be
// read is still logged. SendOnlineFriends uses the same event name, but its answer doesn't come
// through this promise.
inline constexpr Call<Request, OnlineFriendsSocketResponse> EmitOnlineFriends{"ONLINE_FRIENDS",
                                                                              Logging::Silent};
inline constexpr Call<SearchPlayerRequest, SearchPlayerResponse> EmitSearchPlayer{"SEARCH_PLAYER"};
inline constexpr Call<WhoIsThisPersonRequest, WhoIsThisPersonResponse> EmitWhoIsThisPerson{"WHO_IS_THIS"};
inline constexpr Call<SendChatReportRequest, SendChatReportResponse> EmitSendChatReport{"REPORT_PLAYER"};

// Carries the sender's name and icon in the payload itself, since no identity is added to a
// FriendReqInfo.
inline constexpr Notice<FriendReqInfo> SendFriendRequest{"FRE"};
inline constexpr Notice<FriendRequestAnswer> SendFriendRequestAnswer{"REPLY_FRE"};
inline constexpr Notice<FriendRemoval> SendFriendRemoval{"REMOVE_FRE"};
// Sends null, as the event name alone is the message.
inline constexpr Notice<Nothing> SendRefreshFriends{"REFRESH_FRE"};
// Takes the text "{}", and is answered by a push.
inline constexpr Notice<std::string> SendOnlineFriends{"ONLINE_FRIENDS"};
inline constexpr Notice<RoomInvitation> SendRoomInvitation{"FREEROAM"};
inline constexpr Notice<RoomInvitationAnswer> SendRoomInvitationAnswer{"FREEROAM_REPLY"};

// Being inline, each event is one object for the whole program, so a handler added in one source
// file is reached when another raises it.
inline Event<FriendshipScktResponse> CbFriendshipRequest;   // "FRE"
inline Event<ReplyFreScktResponse> CbReplyFre;              // "REPLY_FRE"
inline Event<RmoveFreScktResponse> CbRemoveFre;             // "REMOVE_FRE"
inline Event<OnlineFriendsSocketResponse> CbOnlineFriends;  // "ONLINE_FRIENDS"
inline Event<FreeRoomScktResponse> CbFreeRoom;              // "FREEROAM"
inline Event<FreeRoomReplyScktResponse> CbFreeRoomReply;    // "FREEROAM_REPLY"

}  // namespace API
}  // namespace Korvan
