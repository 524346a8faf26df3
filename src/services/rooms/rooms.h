#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/promise.h"
#include "services/room_protocol/records.h"

// The client of the room relay; see docs/rooms.md. A call in the wrong state logs and returns false. Answers
// come in a later frame's network phase, never inside the call.
namespace Korvan::Rooms {

// The preference with the region's code, read at each Connect. Without it the relay's own region is taken.
inline constexpr std::string_view kRegionKey = "PUNCloudBestRegion";

// False while connecting or connected.
bool Connect();
// At once; only the callback comes later.
void Disconnect();
// Clients meet only those of their version. Both count from the next Connect.
void SetVersion(std::string version);
void SetUserId(std::string userId);
// The game's own until one is set.
std::string Version();

// In any state but disconnected.
bool IsConnected();
// On the master server, in a lobby or in a room, and not on the way into a room or out of one.
bool IsReady();
// Ready, and in neither a lobby nor a room.
bool IsOnMasterServer();
bool InLobby();
// While a CreateRoom, JoinRoom or JoinRandom awaits its answer.
bool IsJoining();
bool InRoom();
bool IsMaster();
int PlayersOnline();
// The region of this connection.
const std::string& Region();
// Seconds since the room was created, alike for all its members. It never runs backwards. 0 outside a room.
double Clock();

// The default lobby's name is empty. From inside a lobby this changes to the other.
bool JoinLobby(const std::string& name = {});
bool LeaveLobby();
const std::string& LobbyName();

// These three wait for a leave that is under way. Without a lobby they mean the current one, or the default.
// An empty name gets a made-up one.
bool CreateRoom(const std::string& name, const RoomOptions& options = {},
                const std::optional<std::string>& lobby = {});
bool JoinRoom(const std::string& name);
bool JoinRandom(const Properties& expected = {}, int maxPlayers = 0);
// Also calls off a join.
bool LeaveRoom();
// For the master. The player leaves the room and stays connected.
bool Kick(int actor);
// By user id, outside a room. On::FriendsFound gives those who are online.
bool FindFriends(const std::vector<std::string>& userIds);

// Nameless and empty outside a room. Don't keep references into it beyond the frame.
const Room& CurrentRoom();
inline const std::vector<Player>& Players() { return CurrentRoom().players; }
inline int PlayerCount() { return static_cast<int>(Players().size()); }
// Null for one who is not in the room.
const Player* FindPlayer(int actor);
// Both are -1 outside a room.
int LocalActor();
int MasterActor();
bool SetOpen(bool open);
bool SetVisible(bool visible);
bool SetListedKeys(const std::vector<std::string>& keys);

// The local player's name and table can be set in any state. They outlast rooms and connections.
const Player& LocalPlayer();
void SetNickName(const std::string& name);
bool SetLocalProperties(const Properties& changes);
bool RemoveLocalProperty(const std::string& key);

// Changes are merged, and the writer can read them at once. Everybody, the writer too, gets the callback.
bool SetPlayerProperties(int actor, const Properties& changes);
bool SetRoomProperties(const Properties& changes);
// Only if the relay's table still has the expected values. Tells whether it did; nothing shows before that.
Promise<bool> SetPlayerPropertiesIf(int actor, const Properties& changes, const Properties& expected);
Promise<bool> SetRoomPropertiesIf(const Properties& changes, const Properties& expected);
// Adds 1 to a count that starts at 0, retrying until no other writer comes between.
void IncrementPlayerProperty(int actor, const std::string& key);
void IncrementRoomProperty(const std::string& key);

struct RoomEvent {
  int code = 0;
  Value payload;
  Sender sender;
};

// Reliable, and never kept for those who join later. Codes run from 0 to 255.
bool RaiseEvent(int code, const Value& payload, const To& to);
// The raw events of one code. A listener hears them until it is destroyed, enabled or not.
Event<RoomEvent>& OnEvent(int code);
// The same, without those that anybody but the master sent.
Event<RoomEvent>& OnMasterEvent(int code);

// While paused the link stays alive, and what arrives waits in order.
void SetDispatchPaused(bool paused);
bool IsDispatchPaused();
// In a room: pauses until that scene has been loaded and its components have started.
void HoldUntilScene(const std::string& scene);
// Kept for those who set it; every client loads its scenes itself.
inline bool automaticallySyncScene = false;

// An event that a component hears only while it is active and enabled. Add it once, in Wake.
template <class... Args>
class Callback {
 public:
  // The listener takes all of the arguments or none.
  template <class Listener>
  ListenerId Add(Component* target, Listener listener) {
    return event.Add(target, [target, listener = std::move(listener)](const Args&... args) mutable {
      if (!target->IsActiveAndEnabled()) return;
      if constexpr (std::is_invocable_v<Listener&, const Args&...>) {
        listener(args...);
      } else {
        listener();
      }
    });
  }
  template <class T, class Base, class Result, class... Params>
  ListenerId Add(T* target, Result (Base::*method)(Params...)) {
    return Add(target, [target, method](Params... params) { (target->*method)(params...); });
  }
  void Remove(Owner target) { event.Remove(target); }

  // For listeners that are no components, or that also listen while disabled.
  Event<Args...> event;
};

// The queries already show the new state when these are raised.
namespace On {

// After Connect, and again after each room.
inline Callback<> ConnectedToMaster;
inline Callback<DisconnectCause> Disconnected;
inline Callback<> JoinedLobby, LeftLobby;
// Every visible room of the lobby, on joining it and on each change.
inline Callback<std::vector<RoomInfo>> RoomList;
inline Callback<std::vector<std::string>> FriendsFound;
// A creator gets both, in this order. LeftRoom also comes ahead of a Disconnected that ends a room.
inline Callback<> CreatedRoom, JoinedRoom, LeftRoom;
inline Callback<Failure> CreateRoomFailed, JoinRoomFailed, JoinRandomFailed;
// Never for oneself. MasterSwitched follows the PlayerLeft of the old master.
inline Callback<Player> PlayerEntered, PlayerLeft, MasterSwitched;
// With the changes.
inline Callback<Properties> RoomProperties;
inline Callback<Player, Properties> PlayerProperties;

}  // namespace On
}  // namespace Korvan::Rooms
