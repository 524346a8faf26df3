#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "game/backend/requests/people.h"
#include "game/social/friends/friend_row.h"
#include "game/social/friends/friends_list.h"

namespace Korvan {

class Button;
class GameEvent;
class Image;
class Text;

// Requests for friendship that others sent, one at a time in a popup. The queue is the run's, so what the
// menu did not answer shows in a match, and the reverse.
class FriendRequestsManager : public Component {
 public:
  static void Describe(Type<FriendRequestsManager>& type);

  static inline std::deque<FriendReqInfo> FrQue;
  // The pending requests that came with the player's data; empty when none came.
  static inline std::optional<std::vector<KVFriendPlayerData>> SenderInfos;

  void InitilizeRequest(const FriendReqInfo& request);
  void OnClick_Reply(bool accept);
  void GetFriendRequestsFromServer();
  void ShowRequests(const std::vector<KVFriendPlayerData>& senders);
  // The player asked has answered.
  virtual void OnReplied(const std::string& name, bool accepted);

  void Wake() override;

 protected:
  virtual void PopUpFriendRequest();
  virtual void ClosePopup();
  void Parse(const FriendReqInfo& request);

  Ref<Text> nameTxt, levelTxt;
  Ref<Image> playerIcon;
  Ref<Object> panel;
  Shared<GameEvent> refreshFriends;
};

// The same popup in a match, with a notice of answers to the player's own requests.
class IngameFriendRequestsManager : public FriendRequestsManager {
 public:
  static void Describe(Type<IngameFriendRequestsManager>& type);

  void OnReplied(const std::string& name, bool accepted) override;
  void RefreshFriends();

  void Wake() override;

 private:
  Routine Anim();

  Ref<Object> replyNotice, accepted, declined;
  float noticeSeconds = 3;
};

// The pending requests on the friends screen.
class FriendRequestGrid : public FriendsPanelGridBase {
 public:
  static void Describe(Type<FriendRequestGrid>& type);

  static Ref<FriendRequestGrid> Live();

  void GetFriendRequestsFromServer();
  void CreateFriendRequestPanels(const std::vector<KVFriendPlayerData>& senders);
  void SendReply(const std::string& name, bool accept, const std::string& idnumber);

  void OnEnable() override;
};

// A row of pending requests.
class FriendRequestPanel : public FriendPanelBase {
 public:
  static void Describe(Type<FriendRequestPanel>& type);

  void OnClick_Accept();
  void OnClick_Decline();
};

}  // namespace Korvan
