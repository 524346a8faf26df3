/*
 * Turns a friend's last known status into the line a row shows and a flag for whether the room can
 * be joined.
 */
#include "game/social/friends/presence.h"

#include "game/shell/language/translate.h"

namespace Korvan::KVClientCallbacks {
namespace {

// The room texts below spell out the same number, so they must change together.
constexpr int kRoomSeats = 6;

// Five people give "5/6" and a joinable room; six give "6/6" and one that is not.
Whereabouts InRoom(std::string_view english, const PlayerStatus& status) {
  const RoomInfoForFriends room = status.roomInfo.value_or(RoomInfoForFriends{});
  // One pass of formatting: a room name holding "{0}" shows as typed.
  return {Tr(english, room.roomName, room.numberOfPeople), room.numberOfPeople != kRoomSeats};
}

}  // namespace

bool IsFriendReallyOnline(const std::string& idnumber) {
  return !onlineFriendsFromSocket.empty() && onlineFriendsFromSocket.Find(idnumber) != nullptr;
}

Whereabouts ProcessState(const PlayerStatus& status) {
  // A status without a state counts as the main menu, which is not joinable.
  switch (status.playerState.value_or(PlayerState::MainMenu)) {
    case PlayerState::OnlineGameplayLobby: return InRoom("[LOBBY] {0} - {1}/6", status);
    case PlayerState::OnlineGameplay: return InRoom("{0} - {1}/6", status);
    case PlayerState::CareerMode: return {Tr("Playing Career Mode.")};
    case PlayerState::Tutorial: return {Tr("Playing Tutorial Levels.")};
    case PlayerState::MainMenu: break;
  }
  return {Tr("In main menu.")};
}

}  // namespace Korvan::KVClientCallbacks
