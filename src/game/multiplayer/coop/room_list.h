#pragma once

#include <string>
#include <vector>

#include "engine/content/template.h"
#include "services/rooms/rooms.h"

namespace Korvan {

class Image;
class Text;

// Shows a co-op room and its settings.
class RoomListElement : public Component {
 public:
  static void Describe(Type<RoomListElement>& type);

  void Setup(const std::string& roomName, int playerCount, const Rooms::Properties& properties);
  // A protected room is not joined.
  void OnClickToRoom() const;

 private:
  Ref<Text> roomNameField, playerCountField;
  Ref<Object> passwordIcon, frFireIcon, whenJoinable;
  Ref<Image> mapIconSprite;
  // Takes the map's number and the weather's.
  std::string mapIconName = "map_{0}.{1}";
  std::string _roomName;
  bool _passwordProtected = false;
};

// Lists the default lobby's co-op rooms while it is enabled.
class PhotonRoomLister : public Component {
 public:
  static void Describe(Type<PhotonRoomLister>& type);

  void Wake() override;
  void OnEnable() override;

 private:
  void Rebuild(const std::vector<Rooms::RoomInfo>& rooms);

  Ref<Object> gridElement;
  Shared<Template> rowTemplate;
  std::vector<Ref<Object>> _listElements;
};

}  // namespace Korvan
