#pragma once

#include <string>

#include "engine/core/event.h"
#include "game/backend/requests/people.h"

// What a friend row asks of the screens that show profiles and rooms. They listen here; the rows know none of
// them.
namespace Korvan::FriendActions {

// With the friend's id number.
inline Event<std::string> ViewProfileAsked;
// The friend to invite into the own room.
inline Event<KVFriendPlayerData> RoomInviteAsked;
// A joinable friend's presence, for the checks that lead into the friend's room.
inline Event<PlayerStatus> JoinAsked;

}  // namespace Korvan::FriendActions
