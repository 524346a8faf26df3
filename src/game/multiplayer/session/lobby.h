#pragma once

#include <string>

#include "game/shell/serialized_dictionary.h"
#include "game/shell/singleton.h"
#include "services/rooms/rooms.h"

namespace Korvan {

// These travel in room properties as their numbers.
enum class PlayMode { Realtime, Quiz, QuizFR, ParkingRaceMode, Offline, OnlineTrafficDriving, RankedRacing };
KORVAN_ENUM(PlayMode, Realtime, Quiz, QuizFR, ParkingRaceMode, Offline, OnlineTrafficDriving, RankedRacing)
enum class Weather { Day = 1, Night, DayNight };
KORVAN_ENUM(Weather, Day, Night, DayNight)
enum class GameStatus { Lobby, Ingame };
enum class SceneType { CITY };

enum class KVLobbyType {
  Realtime,
  Quiz,
  QuizDuel,
  RealtimeRandom,
  ParkingRace,
  Singleplayer,
  OnlineTrafficDriving
};
KORVAN_ENUM(KVLobbyType, Realtime, Quiz, QuizDuel, RealtimeRandom, ParkingRace, Singleplayer,
            OnlineTrafficDriving)

// The base of the menu's lobbies, one for each kind of room. It listens to nothing: a subclass connects the
// On... operations that it wants.
class Lobby : public Component {
 public:
  static void Describe(Type<Lobby>& type);

  // Neither visible nor open unless `available`.
  static Rooms::RoomOptions DefaultRoomOpts(int maxPlayers, bool available);
  static Rooms::RoomOptions GetRoomOptions(PlayMode playMode, int maxPlayers, const std::string& pass,
                                           GameStatus status);
  static Rooms::RoomOptions GetRoomOptions(PlayMode playMode, int maxPlayers, const std::string& pass,
                                           GameStatus status, SceneType scene);
  static Rooms::RoomOptions GetRoomOptions(PlayMode playMode, int maxPlayers, const std::string& pass,
                                           Weather map, GameStatus status, SceneType scene,
                                           const std::string& displayName);

  // Only asks for a connection if there is none. A subclass calls it and then creates its room.
  virtual void CreateRoom();
  virtual void SetPlayerProperties();
  virtual void JoinRandomRoom();
  virtual void LeaveRoom();
  virtual void OnModeSwitched() {}
  virtual void OnJoinedRoom() {}
  virtual void OnPhotonCreateRoomFailed();
  virtual void OnPhotonJoinRoomFailed();
  // Throws: a lobby that joins at random has to answer this itself.
  virtual void OnPhotonRandomJoinFailed();
  virtual void OnCreatedRoom();
};

// Keeps the object of one lobby active, and those of the others not.
class KVLobbyHandler : public SingletonBehaviour<KVLobbyHandler> {
 public:
  static void Describe(Type<KVLobbyHandler>& type);

  void SetDefaultLobby() { SetCurrentLobby(KVLobbyType::Singleplayer); }
  // A kind without a lobby switches all of them off and is not remembered.
  void SetCurrentLobby(KVLobbyType type);
  void OnClick_SetCurrentLobby(int type) { SetCurrentLobby(static_cast<KVLobbyType>(type)); }
  Ref<Lobby> GetCurrent() const { return lobbies.At(CurrentLobby); }

  void Start() override { SetDefaultLobby(); }

  SerializedDictionary<KVLobbyType, Ref<Lobby>> lobbies;
  KVLobbyType CurrentLobby{};
};

}  // namespace Korvan
