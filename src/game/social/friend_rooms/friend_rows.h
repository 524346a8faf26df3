#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "game/backend/requests/people.h"
#include "game/shell/events/variables.h"

namespace Korvan {

class Button;
class GameEvent;
class GridLayoutSizeFitterComponent;
class Image;
class ListStates;
class Text;
namespace Menu::Profile {
class ProfileView;
}

// What every row of a friend shows: the picture, the name as typed and the level.
class FriendRow : public Component {
 public:
  static void Describe(Type<FriendRow>& type);

  // Sets all of the row, which may come back from a pool as another friend's.
  virtual void Initialize(const KVFriendPlayerData& friendData, int index);

  const KVFriendPlayerData& Friend() const { return shown; }

 private:
  Ref<Text> nameText, levelText;
  Ref<Image> icon;
  KVFriendPlayerData shown;
  int position = 0;
};

// A row of the play-with-friend list, whose button invites that friend into the player's room.
class PWFRPanel : public FriendRow {
 public:
  static void Describe(Type<PWFRPanel>& type);

  void Initialize(const KVFriendPlayerData& friendData, int index) override;
  void ShowInvited(bool invitedAlready);
  virtual void OnClick_DuelButton();
  void DuelSend();

  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine Duel();

  Ref<Button> duelButton;
  Ref<Object> invited;
  Shared<StringVariable> expectedFriend, expectedFriendId;
  Shared<GameEvent> requestDuel;
};

// The friends who are online and in no room, each with a row, asked for again while the list is open.
class PWFRPanelGrid : public Component {
 public:
  static void Describe(Type<PWFRPanelGrid>& type);

  // Asks the server for the friends and who of them is online, then builds the rows.
  void OnUpdatedFriendList();
  void CreateAndRefreshUI(const std::vector<KVFriendPlayerData>& friends, const OnlinePlayers& online);
  // The answer to a row's request: invites the friend in `expectedFriend` into the player's room.
  void InviteExpectedFriend();

  void OnEnable() override;
  void OnDisable() override;

  std::string poolNameFr = "PWFRPanel";

 private:
  void AskForFriends();
  void ReturnRows();

  Ref<GridLayoutSizeFitterComponent> gridRect;
  Ref<ListStates> states;
  Shared<StringVariable> expectedFriend, expectedFriendId;
  std::vector<Ref<PWFRPanel>> panels;
  // Id numbers, while the list stays open.
  std::vector<std::string> invited;
  Running refreshing;
};

// A friend row that opens the friend's profile.
class FriendProfilePanel : public FriendRow {
 public:
  static void Describe(Type<FriendProfilePanel>& type);

  // Asks the server about the player, and opens a profile view if it answers. Dropped with `owner`.
  static void ShowProfile(Owner owner, const std::string& idnumber);
  void OnClick_ShowProfile() { ShowProfile(this, Friend().idnumber); }
};

// The cached friends, a row each, built a few a frame so that a long list does not stall the menu.
class FriendProfilePanelGrid : public Component {
 public:
  static void Describe(Type<FriendProfilePanelGrid>& type);

  void Reset();

  void OnEnable() override;

  std::string poolNameFr = "FriendProfilePanel";

 private:
  Routine CreateFriendPanelsSlowly();
  void CreatePanel(int x);

  Ref<GridLayoutSizeFitterComponent> gridRect;
  std::vector<Ref<FriendProfilePanel>> panels;
  std::vector<std::string> friendsOnGrid;
};

// Opens a player's profile in the view that the scene holds.
class whoIsThis : public Component {
 public:
  static void Describe(Type<whoIsThis>& type);

  void OpenProfileScreen(const std::string& idnumber);

 private:
  Ref<Menu::Profile::ProfileView> profileHandler;
};

}  // namespace Korvan
