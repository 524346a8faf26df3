#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/backend/requests/people.h"

// What the friend screens know of the friends: the list as the server last gave it, and who is online where.
namespace Korvan::KVClientCallbacks {

inline std::optional<std::vector<KVFriendPlayerData>> friendInfos;
inline OnlinePlayers onlineFriendsFromSocket;

bool IsFriendReallyOnline(const std::string& idnumber);

// A friend's whereabouts as a row shows them, and whether the friend's room can be joined.
struct Whereabouts {
  std::string text;
  bool joinable = false;
};
Whereabouts ProcessState(const PlayerStatus& status);

}  // namespace Korvan::KVClientCallbacks
