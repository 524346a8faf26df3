#pragma once

#include <string>
#include <vector>

#include "engine/content/template.h"
#include "game/multiplayer/session/lobby.h"

// A co-op room in the menu. These components answer to any room that the client enters, so they are active
// only while the co-op page is open.
namespace Korvan {

class Button;
class InputField;
class RoomListElement;
class Text;

// A member's row.
class PhotonPlayerInRoom : public Component {
 public:
  static void Describe(Type<PhotonPlayerInRoom>& type);

  void Setup(const std::string& targetPlayerName);

  std::string playerName;

 private:
  Ref<Text> playerNameField;
};

// The room's members, and for the master its settings and the start button.
class PhotonRoomUI : public Component {
 public:
  static void Describe(Type<PhotonRoomUI>& type);

  void OpenRoomUI();
  // Outside a room it leaves the lobby.
  void LeaveRoom();
  void AddPlayerToList(const std::string& playerName);
  void RemovePlayerFromList(const std::string& playerName);

  void Wake() override;
  void OnDisable() override { Close(); }

 private:
  void OnJoinedRoom();
  void ShowSummary() const;
  void Close();

  Ref<Object> roomUIObject, roomSettings, guestNotice, playersInRoomGrid;
  Shared<Template> rowTemplate;
  Ref<Button> startGameButton;
  Ref<RoomListElement> summary;
  std::vector<Ref<PhotonPlayerInRoom>> _playersInRoom;
};

// Creates the player's room, and publishes the master's settings.
class PhotonRoomCreator : public Component {
 public:
  static void Describe(Type<PhotonRoomCreator>& type);

  void CreateRoom();
  // The weather stays as it was last chosen.
  void ResetRoomDefaults();
  void UpdateRoomName();
  // An empty input removes no password.
  void UpdateRoomPassword();
  void UpdateWeather(int weatherIndex);
  void UpdateFriendlyFire();

  void Wake() override;

 private:
  void OnCreatedRoom();
  void TakeOver();
  void ShowSettings() const;

  Ref<InputField> newRoomNameField, roomPasswordField;
  Ref<Object> fireIcon;
  Ref<PhotonRoomUI> photonRoomUI;
  SerializedDictionary<Weather, Ref<Object>> weatherTicks;
  bool _frFire = true;
  Weather _selectedWeather = Weather::DayNight;
};

// Takes the room to the map: the master by its button, the members after it, and latecomers as they join.
class PhotonRoomStarter : public Component {
 public:
  static void Describe(Type<PhotonRoomStarter>& type);

  void StartGame();

  void Wake() override;
};

}  // namespace Korvan
