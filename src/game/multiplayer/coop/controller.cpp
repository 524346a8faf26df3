/*
 * Ties the co-op map to its room. A spawn request travels as a room event to all, and its handler
 * checks the sender and the template before the spawn manager acts. When the own player enters,
 * the controls appear, and a client that is not the master switches off its zombie components.
 * Leaving the room shows the lost connection, and destroying the current controller leaves the
 * room.
 */
#include "game/multiplayer/coop/controller.h"

#include <utility>

#include "game/multiplayer/coop/protocol.h"
#include "services/controller/scene_events.h"
#include "services/controller_network/spawn_manager.h"
#include "services/device/preferences.h"

namespace Korvan {

using namespace Coop;

namespace {

// The preference has the same key as the room property. If the room lacks the property, the
// earlier preference stays in force.
void CopyFriendlyFire() {
  const Rooms::Properties& settings = Rooms::CurrentRoom().properties;
  if (!settings.Contains(kFriendlyFire)) return Log::Warning("No room says whether friendly fire is on");
  Preferences::SetInt(kFriendlyFire, settings.Get(kFriendlyFire, 1));
}

}  // namespace

void PhotonController::Describe(Type<PhotonController>& type) {
  using Self = PhotonController;
  KORVAN_FIELD_LIST(type, characterSpawnManager, spawnCharacterName, canvasObject, zombieContainer,
                    connectionLost)
  type.Operation("SendCharacterNameEvent", &Self::SendCharacterNameEvent)
      .Operation("SpawnCharacter", &Self::SpawnCharacter);
}

void PhotonController::Wake() {
  // The new controller takes over `instance` before the former one is destroyed, so the test in
  // OnDestroy fails for the former and the room is not left.
  Destroy(std::exchange(instance, this));
  Rooms::OnEvent(kSpawnRequest).Add(this, &PhotonController::SpawnCharacterName);
  Events::OnPlayerEnteredRoom.Add(this, [this](int actor, const Ref<Object>&) { SpawnedCharacter(actor); });
  Rooms::On::JoinedRoom.Add(this, &PhotonController::OnJoinedRoom);
  Rooms::On::LeftRoom.Add(this, [this] { connectionLost->SetActive(true); });
  canvasObject->SetActive(false);
  CopyFriendlyFire();
}

// The link may have broken while the map was loading.
void PhotonController::Start() { connectionLost->SetActive(!Rooms::InRoom()); }

// At once, or the others' zombies would stand still while a master that has gone loads its menu.
void PhotonController::OnDestroy() {
  if (instance.Get() == this && Rooms::InRoom()) Rooms::LeaveRoom();
}

void PhotonController::SendCharacterNameEvent() const {
  // SpawnCharacterName reads the payload by position: the actor first, then the template.
  Rooms::RaiseEvent(kSpawnRequest, Rooms::Value::Array(Rooms::LocalActor(), spawnCharacterName),
                    Rooms::To::All());
}

void PhotonController::SpawnCharacterName(const Rooms::RoomEvent& event) {
  const int actor = event.payload[0].As<int>();
  const auto& name = event.payload[1].As<std::string>();
  // A request counts only for its own sender: from actor 3, [3, name] passes and [4, name] is
  // dropped. The name must also be that of a character template.
  if (actor != event.sender.actor || !CharacterSpawnManager::IsCharacterTemplate(name)) {
    return Log::Warning("Actor {} asked for a spawn that is not its to ask", event.sender.actor);
  }
  characterSpawnManager->SetCharacterName(name);
  // The name has to be set first, as SpawnPlayer is given only the player. The sender may have
  // left before its request arrived, and then nobody is spawned.
  if (const Rooms::Player* member = Rooms::FindPlayer(actor)) characterSpawnManager->SpawnPlayer(*member);
}

void PhotonController::SpawnCharacter(const std::string& name) {
  characterSpawnManager->SetCharacterName(name);
  characterSpawnManager->SpawnPlayer(Rooms::LocalPlayer());
}

void PhotonController::SpawnedCharacter(int actor) {
  // The event comes for other players too, but only the own character brings up the controls.
  if (actor != Rooms::LocalActor()) return;
  canvasObject->SetActive(true);
  // The master runs the zombies; the other clients must not run them a second time.
  if (!Rooms::IsMaster()) DisableZombieComponents();
}

void PhotonController::DisableZombieComponents() {
  if (zombieContainer) zombieContainer->Send("DisableZombieComponents");
}

void PhotonController::OnJoinedRoom() {
  const Rooms::Player& own = Rooms::LocalPlayer();
  Log::Info("Joined Room! **{0} ** {0} **{1}** {2}", own.nickName, own.actor, own.userId);
  joinedRoomEvent();
}

}  // namespace Korvan
