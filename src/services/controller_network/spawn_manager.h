#pragma once

#include <string>

#include "engine/content/template.h"
#include "services/controller/movement/respawner.h"
#include "services/rooms/network_view.h"

namespace Korvan {

// Gives every player of the room a character on every client, from the template that its "CharacterName"
// names. It stands beside a NetworkView of the scene and begins when its object is activated. Each character
// is announced by Events::OnPlayerEnteredRoom, between its wake and its start.
class CharacterSpawnManager : public Component {
 public:
  static constexpr int kCreateCharacters = 155, kCreationComplete = 156;
  static void Describe(Type<CharacterSpawnManager>& type);

  // Empty for a player who has none on this client.
  static Ref<Object> CharacterOf(int actor);
  static bool IsCharacterTemplate(const std::string& name);

  // Sets the default template, or empties it when the name is no character's. Spawning does not use it.
  void SetCharacterName(const std::string& name);
  const Shared<Template>& DefaultCharacter() const { return defaultCharacter; }
  // For the master. Does nothing for a player who has a character.
  void SpawnPlayer(const Rooms::Player& player);

  void Wake() override;
  void Start() override;

  // Where the local player appears. Set it before the object is activated.
  int spawnPointGroup = SpawnPoint::kAnyGroup;
  // Once, when this client has the characters of all who were there before it.
  Event<> completed;

 private:
  void ReadyToSpawnSignal(const Rooms::Sender& sender, int group);
  void Admit(int actor);
  void TakeOver();
  void CreateListed(const Rooms::RoomEvent& event);
  void Complete();

  Shared<Template> defaultCharacter;
  // The spawn-point group of each actor whose manager has begun.
  OrderedMap<int, int> ready;
  bool complete = false;
};

}  // namespace Korvan
