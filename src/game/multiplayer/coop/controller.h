#pragma once

#include <string>

#include "services/rooms/rooms.h"

namespace Korvan {

class CharacterSpawnManager;

// The co-op session on the map. The spawn manager makes the characters and the match kit gives the own one
// its camera and controls; this ties the map to the room, which the player leaves along with it.
class PhotonController : public Component {
 public:
  static inline Event<> joinedRoomEvent;

  static void Describe(Type<PhotonController>& type);
  static Ref<PhotonController> Instance() { return instance; }

  // Asks the master to spawn the local player, should it have no character.
  void SendCharacterNameEvent() const;
  // The same for the master itself.
  void SpawnCharacter(const std::string& name);

  void Wake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void SpawnCharacterName(const Rooms::RoomEvent& event);
  void SpawnedCharacter(int actor);
  void OnJoinedRoom();
  void DisableZombieComponents();

  static inline Ref<PhotonController> instance;

  Ref<CharacterSpawnManager> characterSpawnManager;
  std::string spawnCharacterName = "Character_AlexPun";
  // The controls, hidden until there is a character for them.
  Ref<Object> canvasObject;
  // Carries the ZombieContainer, which belongs to a later folder.
  Ref<Object> zombieContainer;
  Ref<Object> connectionLost;
};

}  // namespace Korvan
