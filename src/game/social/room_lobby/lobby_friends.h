#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "game/backend/requests/people.h"
#include "game/multiplayer/lobby/protocol.h"
#include "game/shell/events/variables.h"
#include "services/rooms/rooms.h"

// What the friends' room lobby shows of friends: the online ones to invite, and on each card the friend
// request and the club badge.
namespace Korvan {

class Button;
class PWFRPanel;
class GridLayoutSizeFitterComponent;
class Image;
class ListStates;
class Text;
struct ReplyInfo;

// The friends who are online, a row each with an invitation into the player's room, asked for again while the
// grid shows. A row's invitation comes back as Events/RequestDuel with the friend in `expectedFriend`.
class RLobbyFRPanelGrid : public Component {
 public:
  static constexpr float kPollSeconds = 5;

  static void Describe(Type<RLobbyFRPanelGrid>& type);

  void CreateAndRefreshUI();
  void Reset();
  void OnReply(const ReplyInfo& reply);
  // Invites the friend of the row pressed into the player's room.
  void InviteExpectedFriend();

  void OnEnable() override;
  void OnDisable() override;

  std::string poolNameFr = "PWFRPanel";
  // The server's answers to the invitations.
  static inline Event<ReplyInfo> OnReplyArrived;

 private:
  Routine KeepAsking();

  Ref<GridLayoutSizeFitterComponent> gridRect;
  Ref<ListStates> states;
  Shared<StringVariable> expectedFriend, expectedFriendId;
  std::vector<Ref<PWFRPanel>> _fps;
  // Id numbers, while the grid stays open.
  std::vector<std::string> invited;
};

// The friend and club parts of a member's card in the lobby.
class RLobbySlot : public Component {
 public:
  static void Describe(Type<RLobbySlot>& type);

  virtual void Initialize(const Rooms::Player& player);
  void InitializeButton(bool isFriended);
  void OnClick_Kick();
  void SendInvite();

 private:
  Ref<Text> expTxt, nameTxt;
  Ref<Image> playerIcon;
  Ref<Object> genclub;
  Ref<Button> inviteButton, kickButton;
  FreeRoam::DvPlayerData playerData;
  std::string shownName;
};

}  // namespace Korvan
