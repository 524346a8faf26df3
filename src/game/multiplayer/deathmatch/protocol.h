#pragma once

// What the clients of a match agree on.
namespace Korvan::DeathMatch {

// From the master to the others, without a payload.
inline constexpr int kLoadMatch = 181;
// [the sender's record], from a newcomer to the others.
inline constexpr int kNewPlayer = 182;
// [actor, team, started, counting down] and, once started, [start, end]; from the master to all.
inline constexpr int kTeam = 183;
// [the sender's record], in answer to a newcomer.
inline constexpr int kOldPlayer = 184;
// [start, end], from the master to all.
inline constexpr int kTimes = 185;
// [victim, attacker], from the victim. Understood, but no client sends it.
inline constexpr int kPlayerDied = 186;

// A player's properties, and the room's.
inline constexpr char kKills[] = "kill", kDeaths[] = "death";
inline constexpr char kRedScore[] = "redScore", kBlueScore[] = "blueScore";

// Also the groups of the map's spawn points.
inline constexpr int kNoTeam = 0, kRed = 1, kBlue = 2;
// The attacker of a death that is no player's doing.
inline constexpr int kNobody = -1;

inline constexpr int kRespawnSeconds = 3;

}  // namespace Korvan::DeathMatch
