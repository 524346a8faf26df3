/*
 * Declares one request and one reply that finding a room, keeping it alive and leaving it all
 * share. The event name alone tells the server which is meant, so a change to either record
 * affects all three calls.
 */
#pragma once

#include "game/backend/requests/frame.h"

// Rooms that the game server assigns.
namespace Korvan {

struct GenericRoomRequest : Request {
  // With this player's region, version and icon.
  static GenericRoomRequest For(std::string roomType, int roomNumber);

  // A number despite its name, as is Room::name in the reply.
  int room_name = 0;
  std::string region, room_type, photon_id, photon_version, current_icon;
  KORVAN_FIELDS_AFTER(Request, room_name, region, room_type, photon_id, photon_version, current_icon)
};

struct PlayerInfoInRoom {
  std::string photonId, idnumber, username;
  bool isMaster = false;
  std::string icon;
  KORVAN_FIELDS(photonId, idnumber, username, isMaster, icon)
};

struct GenericRoomResponse : Response {
  struct Room {
    int name = 0;
    std::string region, type;
    std::vector<PlayerInfoInRoom> players;
    KORVAN_FIELDS(name, region, type, players)
  };

  // Has default values when a Response is freshly made, so check Success() before relying on the
  // room or its players.
  Room room;
  KORVAN_FIELDS_AFTER(Response, room)
};

namespace API {

inline constexpr Call<GenericRoomRequest, GenericRoomResponse> EmitFindRoom{"FIND_ROOM"};
inline constexpr Call<GenericRoomRequest, GenericRoomResponse> EmitHeartbeat{"HEARTBEAT"};
inline constexpr Call<GenericRoomRequest, GenericRoomResponse> EmitLeaveRoom{"LEAVE_ROOM"};

}  // namespace API
}  // namespace Korvan
