#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ordered_map.h"
#include "game/shell/reply_info.h"
#include "services/room_protocol/records.h"

namespace Korvan {

class Button;
class GridLayoutSizeFitterComponent;
class Image;
class KVRealtimeChatManager;
class Sprite;
class Text;

// A row of the match's player list: icon, level, and what can be done about that player.
class IngamePlayerListInfo : public Component {
 public:
  static void Describe(Type<IngamePlayerListInfo>& type);

  // A row comes back from its pool as it was left, so this sets all of it.
  void Initialize(const Rooms::Player& player);
  void InitializeButton(bool isFriended);
  void InviteFriend();
  void InviteClan();
  void MutePlayer();
  // Mutes or unmutes, if that is a change.
  void SetMuted(bool muted);
  void MutePlayerUI(bool muted);
  void OpenClose(Ref<Object> object, bool open);

  bool IsMute() const { return isMute; }
  const std::string& PlayerName() const { return playerName; }
  Button& InviteButton() const { return *inviteBut; }

  Event<std::string, std::string, bool> muteAction;

  void Start() override;

 private:
  void Reset();

  Ref<Image> iconImg, ignoredImg;
  Ref<Text> nicknameText, levelText;
  Shared<Sprite> defaultIcon;
  Ref<Button> inviteBut, inviteClan, muteChat;
  Ref<Object> reportPlayer;
  Ref<Object> muteLine;
  Color muteColor{0.85f, 0.28f, 0.23f, 1}, UnMuteColor{0.6f, 0.64f, 0.69f, 1};
  std::string playerName, playerIdnumber;
  bool isMute = false;
};

// The match's list of the room's players, with the room's title and counts; rows come from a pool.
class IngamePlayerList : public Component {
 public:
  static void Describe(Type<IngamePlayerList>& type);
  static Ref<IngamePlayerList> Instance();
  // The row of that name in the scene's list, if it has one.
  static Ref<IngamePlayerListInfo> RowOf(const std::string& name);

  static inline Event<ReplyInfo> OnReplyArrivedInCity;

  void CreatePlayers();
  void PlayerConnected(const Rooms::Player& player);
  void PlayerDisconnected(const Rooms::Player& player);
  void OnReply(const ReplyInfo& reply);

  KVRealtimeChatManager* ChatManager() const { return TQChatM.Get(); }
  int RowCount() const { return static_cast<int>(players.size()); }

  void Wake() override;
  void OnEnable() override;

 private:
  void AddRow(const Rooms::Player& player);
  void ShowCount();

  Ref<KVRealtimeChatManager> TQChatM;
  Ref<Object> gridObject;
  Ref<GridLayoutSizeFitterComponent> grid;
  OrderedMap<std::string, Ref<IngamePlayerListInfo>> players;
  std::string panelPoolName = "IngamePlayerPanel";
  Ref<Text> maxPlayerText, currentPlayersText, roomNameText;
};

}  // namespace Korvan
