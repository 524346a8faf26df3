/*
 * Fills a room request from the device's stored region, the multiplayer version and the player's
 * current icon.
 */
#include "game/backend/requests/rooms.h"

#include "game/backend/data/saved/standing.h"
#include "game/backend/hooks.h"
#include "services/device/preferences.h"

namespace Korvan {

// `photon_id` is left empty. The initializers must keep the order in which the fields are
// declared.
GenericRoomRequest GenericRoomRequest::For(std::string roomType, int roomNumber) {
  return {.room_name = roomNumber,
          .region = Preferences::GetString("PUNCloudBestRegion"),
          .room_type = std::move(roomType),
          .photon_version = BackendHooks::MultiplayerVersion(),
          .current_icon = Database::CurrentIcon};
}

}  // namespace Korvan
