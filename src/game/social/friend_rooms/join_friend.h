#pragma once

#include <string>

#include "engine/core/routine.h"
#include "game/backend/requests/people.h"

// Meeting friends in rooms: inviting one into the player's room, and joining the room that one is in.
namespace Korvan::FriendRooms {

// The region this player plays in: the one chosen, else that of the connection; empty when neither is known.
std::string OwnRegion();

// The free-roam invitation of the player's current room, as the server forwards it.
GameRequestInfo InvitationInto(const std::string& room, const std::string& friendName,
                               const std::string& friendId);

// Waits until the player is in a room, however long that takes, and then invites the friend into it once.
Routine SendDuelByCheck(std::string friendName, std::string friendId);

// The friends row's join button: the refusals of the scene's PlayerStateSystem, or its join.
void JoinFriend(const PlayerStatus& status);

// Connects first where there is no connection, and leaves the room the player is in.
Routine JoinFriendsRoom(RoomInfoForFriends room);

}  // namespace Korvan::FriendRooms
