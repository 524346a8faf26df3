#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "services/rooms/rooms.h"

// The room list: the friends' rooms of the lobby, a row each, filtered by name, and the password question.
namespace Korvan {

class Button;
class GameEvent;
class GridLayoutSizeFitterComponent;
class Image;
class InputField;
class ListStates;
class Text;

// One room of the list.
class RJoinablePanel : public Component {
 public:
  static void Describe(Type<RJoinablePanel>& type);

  // Sets all of the row, which may come back from its pool as another room's.
  void Initialize(const Rooms::RoomInfo& info);
  void Select(bool open);
  void SelectRoom();
  void UnselectRoom();
  // Asks for the password where the room has one; a full room is not joined.
  void JoinRoom();
  // Case aside, anywhere in the display name.
  bool ContainsSearchFilter(const std::string& value) const;

  const Rooms::RoomInfo& Room() const { return room; }

 private:
  Ref<Text> roomName, playerCount;
  Ref<Image> fullness, daynNight;
  Ref<Object> lockImage, policeImage, selected;
  Ref<Button> button;
  Color fullColor{0.85f, 0.28f, 0.23f, 1}, availableColor{0.36f, 0.72f, 0.36f, 1};
  Rooms::RoomInfo room;
};

// Keeps the rows in step with the lobby's list of rooms while it is enabled.
class RealtimeJoinHandler : public Component {
 public:
  static constexpr char kPool[] = "RJoinableRoomPanel";

  static void Describe(Type<RealtimeJoinHandler>& type);

  void OnReceivedRoomListUpdate();
  void CheckRoomInfos();
  void CreateOrUpdateRoom(int index);
  void RemoveUnnecessaryPanels();
  void OnChangedSearchFilter();
  void OnUnselectRoom(const std::string& newRoom);
  void JoinRoomWithPassword();
  void OnClick_JoinRoom();
  void OnClick_JoinWithPassword();

  void Wake() override;
  void OnEnable() override;
  void OnDisable() override;

  const std::map<std::string, Ref<RJoinablePanel>>& Rows() const { return rooms; }

  static inline std::string cachedRoomName;
  // A selected row offers itself here.
  static inline Event<std::string> UnselectRoom;
  static inline Event<> JoinRoom, JoinRoomWithPass;

 private:
  Routine GenerateRoomUI();
  // Rooms of other kinds share the lobby.
  static bool Listable(const Rooms::RoomInfo& info);

  Ref<GridLayoutSizeFitterComponent> grid;
  Ref<Object> passwordPanel, wrongPassword;
  Ref<InputField> passwordText, inputSearch;
  Ref<ListStates> states;
  Shared<GameEvent> onTextFade;
  std::vector<Rooms::RoomInfo> rInfos;
  std::map<std::string, Ref<RJoinablePanel>> rooms;
  bool opened = false;
  Running filling;
};

}  // namespace Korvan
