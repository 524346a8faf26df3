#pragma once

#include "engine/core/hook.h"
#include "engine/core/object.h"
#include "services/room_protocol/records.h"

namespace Korvan {

// What the multiplayer menus ask of later folders.
namespace MultiplayerHooks {

// PlayerLevel's: the level of any experience.
inline Hook<int(int exp)> CalculateLevel;
// Fills the friend and club parts of a lobby card for a member of the room.
inline Hook<void(Ref<Object> card, const Rooms::Player& player)> FillLobbySlot;

}  // namespace MultiplayerHooks
}  // namespace Korvan
