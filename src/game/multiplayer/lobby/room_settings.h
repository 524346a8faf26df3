#pragma once

#include <string>
#include <vector>

#include "game/multiplayer/session/lobby.h"
#include "game/shell/serialized_dictionary.h"

// The master's settings of a friends' room: its name, password, map and weather, each written into the room
// at once, where the list and the members read them.
namespace Korvan {

class Dropdown;
class Image;
class InputField;
class Sprite;
class Text;

class RLobbyGameSettings : public Component {
 public:
  static void Describe(Type<RLobbyGameSettings>& type);

  void OnRoomNameChange(const std::string& room);
  void OnPassChange(const std::string&) { SaveSettings(); }
  void CheckOnTextChanging() { SaveSettings(); }
  // The name, the password and the map; Save adds the police option.
  void SaveSettings();
  void Save();
  void SelectMap(int map);
  void SelectMapAndScene(Weather map);
  // Its options stand for the maps 0, 1, 3 and 4.
  void SelectMapFromDropDown();
  void SelectPolice();
  void OnChangesMap() const;

  void OnEnable() override;

  static inline Weather currentWeather = Weather::Day;
  static inline bool isPolice = true;

 private:
  // The properties that both saves write. False outside a room.
  bool Settings(Rooms::Properties& changes);
  // The password field's digest, made again only when the text changes.
  const std::string& PasswordDigest();

  Ref<InputField> roomNameInputTxt, passwordInputTxt;
  Ref<Object> cDayBut, cNightBut, cDayTick, cNightTick, cPoliceTick;
  Ref<Dropdown> maplist;
  std::vector<Ref<Object>> mapsSelected;
  Ref<Text> playerName, playerLevel, currentLevel;
  std::string digestOf, digest;
};

// Puts a weather's picture on the first option of a dropdown and on its caption.
class QMDropDownMapSelection : public Component {
 public:
  static void Describe(Type<QMDropDownMapSelection>& type);

  void ChangeWeather(int weatherIndex);

 private:
  Ref<Dropdown> maplist;
  // Takes the map's number and the weather's.
  std::string mapIconName = "map_{0}.{1}";
};

// A map's display name and its weather; a weather's background.
using HolderMapSelection = SerializedDictionary<std::string, Weather>;
using MapSpriteSelection = SerializedDictionary<Weather, Shared<Sprite>>;

// Turns the map that a dropdown shows into its weather, a "new" badge and a background.
class DropDownMapSelects : public Component {
 public:
  static void Describe(Type<DropDownMapSelects>& type);

  void ChangeDropDown();
  void ChangeBackgorundforMap();
  void ChangeMapOtherPlayer(int index);

  Weather currentMap = Weather::Day;

 private:
  Ref<Dropdown> maplist;
  HolderMapSelection maps;
  std::vector<std::string> newsMaps;
  Ref<Object> isNewObj;
  MapSpriteSelection mapBgs;
  Ref<Image> bgSp;
};

}  // namespace Korvan
