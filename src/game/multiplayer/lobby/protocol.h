#pragma once

#include <string>

#include "engine/core/describe.h"
#include "services/rooms/rooms.h"

// What the clients of a friends' free-roam room agree on.
namespace Korvan::FreeRoam {

inline constexpr int kRoomSize = 6;

// The room's properties, all but "Scene" listed in the lobby. "Password" holds a salted digest, or "" for
// none.
inline constexpr char kMap[] = "Map", kMode[] = "Mode", kPassword[] = "Password", kStatus[] = "Status",
                      kScene[] = "Scene", kPolice[] = "IsPolice", kDisplayName[] = "DName";
// Written at the start, for the map's lighting and for those who come later.
inline constexpr char kWeather[] = "Weather", kStartTime[] = "GameStartTime";

// A member's lobby card, published as JSON under "data".
inline constexpr char kData[] = "data", kSubscribed[] = "issub", kIdNumber[] = "idnumber";

struct DvPlayerData {
  std::string icon, xp;
  int carColorIndex = 0, car = 0, level = 0;
  KORVAN_FIELDS(icon, xp, carColorIndex, car, level)
};

// The own card, from the saved icon and experience.
DvPlayerData OwnPlayerData();
std::string OwnPlayerDataJson();
// A peer's, or an empty card for one that is missing or malformed.
DvPlayerData PlayerDataOf(const Rooms::Player& player);

// A room that the friends' lobby made: free roam, with a display name. Co-op rooms share the lobby.
bool IsFreeRoamRoom(const Rooms::Properties& properties);
// The password as the room publishes it; "" stays "".
std::string PasswordDigest(const std::string& password);
// Whether a typed password opens a room that publishes this digest.
bool PasswordOpens(const std::string& typed, const std::string& published);

}  // namespace Korvan::FreeRoam
