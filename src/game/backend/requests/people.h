#pragma once

#include <optional>
#include <string>

#include "engine/core/describe.h"
#include "game/shell/reply_info.h"

// How players appear to each other.
namespace Korvan {

struct KVFriendPlayerData {
  std::string username, idnumber, icon;
  int Xp = 0;
  bool issub = false;
  bool operator==(const KVFriendPlayerData&) const = default;
  KORVAN_FIELDS(username, idnumber, icon, Xp, issub)
};

// Names the player who is asked ("-1" for an id that the sender lacks); the rest describes the sender.
using FriendReqInfo = KVFriendPlayerData;

// An invitation to a room.
struct GameRequestInfo : FriendReqInfo {
  std::string room, region;
  bool operator==(const GameRequestInfo&) const = default;
  KORVAN_FIELDS_AFTER(FriendReqInfo, room, region)
};

enum class PlayerState { MainMenu, OnlineGameplayLobby, OnlineGameplay, CareerMode, Tutorial };
KORVAN_ENUM(PlayerState, MainMenu, OnlineGameplayLobby, OnlineGameplay, CareerMode, Tutorial)

struct RoomInfoForFriends {
  std::string roomName, region;
  int numberOfPeople = 0;
  std::string gameVersion;
  static void Describe(Type<RoomInfoForFriends>& type);
};

// Where a player is, as friends see it.
struct PlayerStatus {
  std::optional<PlayerState> playerState;
  std::optional<RoomInfoForFriends> roomInfo;
  std::string levelName, username;
  static void Describe(Type<PlayerStatus>& type);
};

// By id number.
using OnlinePlayers = OrderedMap<std::string, PlayerStatus>;

}  // namespace Korvan
