/*
 * Fills the menu's list of co-op rooms and the row that shows one room. Whenever the service
 * delivers a room list, PhotonRoomLister destroys its rows and creates new ones, and Setup copies
 * the room's properties into the row's widgets. A click joins by the room's internal name, which
 * Setup keeps apart from the displayed one.
 */
#include "game/multiplayer/coop/room_list.h"

#include "engine/render/texture.h"
#include "engine/ui/ui.h"
#include "game/multiplayer/coop/protocol.h"
#include "game/multiplayer/session/lobby.h"
#include "game/shell/assets/resource_handler.h"

namespace Korvan {

using namespace Coop;

void RoomListElement::Describe(Type<RoomListElement>& type) {
  using Self = RoomListElement;
  KORVAN_FIELD_LIST(type, roomNameField, playerCountField, passwordIcon, frFireIcon, whenJoinable,
                    mapIconSprite, mapIconName)
  type.Operation("OnClickToRoom", &Self::OnClickToRoom);
}

void RoomListElement::Setup(const std::string& roomName, int playerCount,
                            const Rooms::Properties& properties) {
  _roomName = roomName;
  _passwordProtected = properties.Get(kProtected, 0) == 1;
  roomNameField->SetText(Text::Escape(properties.Get(kRoomName, roomName)));
  playerCountField->SetText(fmt::format("{}/{}", playerCount, kRoomSize));
  passwordIcon->SetActive(_passwordProtected);
  frFireIcon->SetActive(properties.Get(kFriendlyFire, 1) == 1);
  if (whenJoinable) whenJoinable->SetActive(!_passwordProtected);

  const int weather = static_cast<int>(properties.Get(kWeather, Weather::Day));
  // The pattern is a field, known only at run time, hence fmt::runtime. The map number is fixed at
  // 1, so the default pattern with a weather value of 2 gives "map_1.2". If no such sprite is
  // found, the previous picture stays.
  const std::string picture = fmt::format(fmt::runtime(mapIconName), 1, weather);
  if (const auto sprite = ResourceHandler::Get<Sprite>(RT::CommonSpr, picture))
    mapIconSprite->SetSprite(sprite);
}

void RoomListElement::OnClickToRoom() const {
  if (!_passwordProtected) Rooms::JoinRoom(_roomName);
}

void PhotonRoomLister::Describe(Type<PhotonRoomLister>& type) {
  using Self = PhotonRoomLister;
  KORVAN_FIELD_LIST(type, gridElement, rowTemplate)
}

void PhotonRoomLister::Wake() {
  Rooms::On::RoomList.Add(this, &PhotonRoomLister::Rebuild);
  // Whoever leaves a room is in no lobby.
  Rooms::On::ConnectedToMaster.Add(this, [] { Rooms::JoinLobby(); });
}

void PhotonRoomLister::OnEnable() {
  Rebuild({});
  // Must follow the rebuild above, which clears old rows but also switches the waiting state off.
  // The next delivered list ends the waiting.
  Get<ListStates>()->SetWaiting(true);
  Rooms::JoinLobby();
}

void PhotonRoomLister::Rebuild(const std::vector<Rooms::RoomInfo>& rooms) {
  Get<ListStates>()->SetWaiting(false);
  for (const Ref<Object>& row : std::exchange(_listElements, {})) Destroy(row);
  for (const Rooms::RoomInfo& room : rooms) {
    // Rooms of other kinds share the lobby, and have no display name.
    if (!room.open || !room.visible || room.playerCount == 0 || !room.properties.Contains(kRoomName))
      continue;
    _listElements.push_back(Instantiate(rowTemplate, gridElement));
    _listElements.back()->Get<RoomListElement>()->Setup(room.name, room.playerCount, room.properties);
  }
}

}  // namespace Korvan
