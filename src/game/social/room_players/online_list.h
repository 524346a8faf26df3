#pragma once

#include <string>

#include "engine/content/template.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ordered_map.h"
#include "game/shell/serialized_dictionary.h"
#include "services/room_protocol/records.h"

namespace Korvan {

class Button;
class Graphic;
class Image;
class Text;
class Toggle;

enum class OnlineHeaderType { CHAT = 0, PLAYERS = 1, INFO = 2 };
KORVAN_ENUM(OnlineHeaderType, CHAT, PLAYERS, INFO)

// A tab of the room panel: its header and its page.
struct OnlineHeaderSelectionPanel {
  Ref<Toggle> tab;
  Ref<Graphic> icon;
  Ref<Text> name;
  Ref<Object> selected, panel;
  KORVAN_FIELDS(tab, icon, name, selected, panel)
};

// A row of the room panel's players tab. Its mute is stored in the player's data.
class InGamePlayerInfo : public Component {
 public:
  static void Describe(Type<InGamePlayerInfo>& type);

  void Initialize(const Rooms::Player& player);
  void CloseButtons();
  void MutePlayer();
  void InviteFriend();
  void InviteClan();

  bool IsMute() const { return isMute; }

 private:
  Ref<Text> username;
  Ref<Button> block, clanInvite, addFriends;
  Color muteColor{0.85f, 0.28f, 0.23f, 1}, unMuteColor{0.6f, 0.64f, 0.69f, 1};
  Ref<Graphic> blockImage;
  std::string playerName, idnumber;
  bool isMute = false, isMine = false;
};

// The room panel of a match, in three tabs: the chat, the players and the room.
class OnlinePlayerList : public Component {
 public:
  static void Describe(Type<OnlinePlayerList>& type);

  void OpenMainPanel();
  void ChangePanel(OnlineHeaderType panel);
  void OpenChatPanel() { ChangePanel(OnlineHeaderType::CHAT); }
  void OpenPlayersPanel();
  void OpenInfoPanel() { ChangePanel(OnlineHeaderType::INFO); }
  void CreatePlayers();

  OnlineHeaderType CurrentPanel() const { return static_cast<OnlineHeaderType>(currentPanel); }
  int RowCount() const { return static_cast<int>(players.size()); }

  void Wake() override;

 private:
  void CloseOpenPanel(OnlineHeaderSelectionPanel& tab, bool open);
  void ShowInfo();

  Ref<Object> grid;
  OrderedMap<std::string, Ref<InGamePlayerInfo>> players;
  Shared<Template> rowTemplate;
  SerializedDictionary<OnlineHeaderType, OnlineHeaderSelectionPanel> panels;
  Color closedColor{0.6f, 0.64f, 0.69f, 1}, openedColor{0.95f, 0.94f, 0.91f, 1};
  Ref<Object> mainObject;
  Ref<Text> roomName, roomDetails;
  int currentPanel = 1;
};

}  // namespace Korvan
