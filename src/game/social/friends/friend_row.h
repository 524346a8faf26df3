#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/backend/requests/people.h"

namespace Korvan {

class Button;
class Group;
class Image;
class Text;

// A row of any friend list. A row comes back from its pool as it was left, so Initialize sets all of it.
class FriendPanelBase : public Component {
 public:
  static void Describe(Type<FriendPanelBase>& type);

  void Initialize(const KVFriendPlayerData& player, int index);
  // Asks the player the row shows now into the own clan.
  void InviteToClan();

  int Index() const { return index; }
  const std::string& ShownName() const { return shownName; }
  const std::string& CachedIdNumber() const { return idnumber; }

  void OnDisable() override;

 protected:
  Ref<Text> levelTxt, nameTxt;
  Ref<Image> playerIcon;
  Ref<Object> rightSection;
  Ref<Button> clan;
  int index = 0;
  std::string shownName, idnumber;
  KVFriendPlayerData player;
};

// A row of the friends list: presence, where the friend is, and what can be done with the friend.
class FriendPanel : public FriendPanelBase {
 public:
  static void Describe(Type<FriendPanel>& type);

  void OnClick_ViewProfile();
  void OnClick_DeleteFriend();
  void OnClick_InviteFreeroam();
  void OnClick_Join();
  void OpenCloseRightSection();

  void setOnlineStatus(bool online);
  void RefreshOnlineLook(bool online);
  void UpdatePlayerState(const PlayerStatus& status);

  bool ShowsOnline() const { return online; }
  bool JoinOffered() const;

 private:
  Ref<Image> onlineIcon;
  Ref<Group> cg;
  Ref<Text> statusTxt;
  Ref<Button> joinBut;
  Color onlineColor{0.36f, 0.72f, 0.36f, 1}, offlineColor{0.6f, 0.64f, 0.69f, 1};
  float onlineCanvasAlpha = 1, offlineCanvasAlpha = 0.6f;
  bool online = false;
  PlayerStatus status;
};

}  // namespace Korvan
