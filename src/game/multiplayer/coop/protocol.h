#pragma once

// What the clients of a co-op room agree on.
namespace Korvan::Coop {

inline constexpr int kRoomSize = 6;

// From the master to the others, without a payload.
inline constexpr int kStartGame = 111;
// [the sender's actor, a character template], to all.
inline constexpr int kSpawnRequest = 142;
// [id, is ammunition, visible, spawn point, time of appearance], from the master to a newcomer.
inline constexpr int kPickupState = 151;
// [actor], to that downed player.
inline constexpr int kRevive = 161;

// The room's properties. The lobby lists all but the start time, so the password is there as a digest.
inline constexpr char kRoomName[] = "RoomName", kPassword[] = "Password",
                      kProtected[] = "IsPasswordProtected", kFriendlyFire[] = "FriendlyFire",
                      kWeather[] = "Weather", kStartTime[] = "GameStartTime";

}  // namespace Korvan::Coop
