/*
 * Carries friend-room requests in both directions, from the player's tap to the relay. Inviting
 * waits until the player holds a room, then sends its name together with the player's region.
 * Joining has two stages: JoinFriend either shows a refusal or password popup or hands over to
 * PlayerStateSystem, and that in turn runs JoinFriendsRoom here for the leave, connect and join
 * calls.
 */
#include "game/social/friend_rooms/join_friend.h"

#include "game/backend/data/saved/progress.h"
#include "game/backend/data/saved/standing.h"
#include "game/backend/requests/friends.h"
#include "game/multiplayer/session/connection.h"
#include "game/social/friend_rooms/presence_state.h"
#include "services/device/preferences.h"
#include "services/rooms/rooms.h"

namespace Korvan::FriendRooms {
namespace {

constexpr int kRoomSeats = 6;

// A region that the player has not chosen is the relay's own, which every client of it shares.
bool SameRegion(const std::string& region) {
  // With neither a choice nor a connection there is nothing to compare, so any region passes; with
  // "eu" chosen, a room in "us" fails.
  const std::string own = OwnRegion();
  return own.empty() || own == region;
}

}  // namespace

std::string OwnRegion() {
  std::string chosen = Preferences::GetString(Rooms::kRegionKey);
  if (chosen.empty() && Rooms::IsConnected()) chosen = Rooms::Region();
  return chosen;
}

GameRequestInfo InvitationInto(const std::string& room, const std::string& friendName,
                               const std::string& friendId) {
  GameRequestInfo invitation;
  invitation.username = friendName;
  invitation.idnumber = friendId;
  invitation.icon = Database::CurrentIcon;
  invitation.Xp = Database::Xp;
  invitation.issub = false;
  invitation.room = room;
  invitation.region = OwnRegion();
  return invitation;
}

Routine SendDuelByCheck(std::string friendName, std::string friendId) {
  if (!Rooms::InRoom()) {
    co_await NextFrame();
    co_await Until(Rooms::InRoom);
  }
  // The room is read after the wait, so the invitation names the room the player ended up in.
  API::SendRoomInvitation({.data = InvitationInto(Rooms::CurrentRoom().name, friendName, friendId)});
  Log::Error("Sending FREEROOM Request");
}

void JoinFriend(const PlayerStatus& status) {
  Log::Error("pressed on join room button");
  const Ref<PlayerStateSystem> popups = PlayerStateSystem::Instance();
  const RoomInfoForFriends room = status.roomInfo.value_or(RoomInfoForFriends{});
  if (!popups) return Log::Warning("No popups here to join {}", room.roomName);
  if (room.gameVersion != AuthenticationPhoton::VERSION) return popups->DifferentGameVersion(status.username);
  if (!SameRegion(room.region)) return popups->DifferentRegion(status.username, room.region);
  // Either count can refuse. An unlisted room gives -1 here, which is below six, so the friend's
  // reported count then decides alone.
  if (room.numberOfPeople >= kRoomSeats || popups->GetRoomMaxLimit(room.roomName) >= kRoomSeats)
    return popups->MaxPlayerLimit();
  if (popups->CheckRoomPasssword(room.roomName)) return popups->EnterRoomWithPassWord(status);
  popups->JoinFriendsRoom(room);
}

Routine JoinFriendsRoom(RoomInfoForFriends room) {
  // Checked again because the password popup may have stayed open since JoinFriend's check.
  if (!SameRegion(room.region)) {
    Log::Error("denk değiller.");
    co_return;
  }
  if (Rooms::InRoom()) {
    // The join waits for the leave.
    Rooms::LeaveRoom();
  } else if (!Rooms::IsReady()) {
    ConnectToRooms();
    co_await Until(Rooms::IsReady);
    Rooms::RemoveLocalProperty("data");
  }
  Rooms::JoinRoom(room.roomName);
}

}  // namespace Korvan::FriendRooms
