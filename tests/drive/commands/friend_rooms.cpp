#include "drive/session.h"
#include "game/social/friend_rooms/join_friend.h"
#include "game/social/friend_rooms/presence_state.h"

namespace Korvan::Drive {
namespace {

// What a friend row's join button does for a friend of that presence, such as
// {"state": 1, "username": "bob", "room_info": {"room_name": "r", "game_version": "v0"}}.
const Command kJoinFriend("join-friend", "STATUS", [](Session&, Arguments& arguments) {
  if (!PlayerStateSystem::Instance()) throw std::runtime_error("this scene has no friends' popups");
  FriendRooms::JoinFriend(FromJson<PlayerStatus>(Json::Parse(arguments.Rest())));
});

}  // namespace
}  // namespace Korvan::Drive
