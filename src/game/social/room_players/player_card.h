#pragma once

#include <optional>
#include <string>

#include "services/room_protocol/records.h"

namespace Korvan {

// What the room's player lists read of a member's published card ("data"): the icon and the experience,
// which travels as text. A member without a card gives his "xp" alone; a broken card gives nothing, after a
// log line.
struct PlayerCardFacts {
  std::string icon;
  std::optional<int> xp;
};
std::optional<PlayerCardFacts> ReadPlayerCard(const Rooms::Player& player);

std::string IdNumberOf(const Rooms::Player& player);
bool IsLocal(const Rooms::Player& player);
bool IsFriend(const std::string& name);
// Asks the player into the friends of the one who sees the row.
void SendFriendRequest(const std::string& name, const std::string& idnumber);

}  // namespace Korvan
