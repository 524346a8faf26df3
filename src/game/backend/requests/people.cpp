/*
 * Binds the members of the presence records to their wire keys, which mostly differ from the
 * member names.
 */
#include "game/backend/requests/people.h"

namespace Korvan {

// For example, numberOfPeople is read and written as "num_of_people"; renaming the member leaves
// the wire unchanged.
void RoomInfoForFriends::Describe(Type<RoomInfoForFriends>& type) {
  type.Field("room_name", &RoomInfoForFriends::roomName)
      .Field("region", &RoomInfoForFriends::region)
      .Field("num_of_people", &RoomInfoForFriends::numberOfPeople)
      .Field("game_version", &RoomInfoForFriends::gameVersion);
}

void PlayerStatus::Describe(Type<PlayerStatus>& type) {
  type.Field("state", &PlayerStatus::playerState)
      .Field("room_info", &PlayerStatus::roomInfo)
      .Field("levelName", &PlayerStatus::levelName)
      .Field("username", &PlayerStatus::username);
}

}  // namespace Korvan
