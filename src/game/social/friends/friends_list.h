#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "game/backend/requests/people.h"

namespace Korvan {

class DialogBox;
class FriendPanel;
class FriendPanelBase;
class GridLayoutSizeFitterComponent;
class ListStates;

// Fills a pooled list with friend rows.
class FriendsPanelGridBase : public Component {
 public:
  static void Describe(Type<FriendsPanelGridBase>& type);

  // Every row goes back to the pool.
  virtual void Reset();
  int RowCount() const { return static_cast<int>(fps.size()); }

  void Wake() override;

 protected:
  Ref<FriendPanelBase> TakeRow(const KVFriendPlayerData& player, int index);
  // Harmless for a row that has already gone.
  void ReturnRow(const Ref<FriendPanelBase>& row);
  Ref<FriendPanelBase> RowNamed(const std::string& name) const;
  void SetWaiting(bool value);

  Ref<Object> gridRect;
  std::string poolNameFr = "FriendPanel";
  Ref<GridLayoutSizeFitterComponent> grid;
  Ref<ListStates> states;
  std::vector<Ref<FriendPanelBase>> fps;
};

// The friends list: rows built a few a second, kept in step with the server while the screen is open.
class FriendsPanelGrid : public FriendsPanelGridBase {
 public:
  static void Describe(Type<FriendsPanelGrid>& type);

  // The list on an open screen, if any.
  static Ref<FriendsPanelGrid> Live();
  // The friend is no longer one: told by the server's push, with or without an open screen.
  static void FriendRemoved(const std::string& name);

  void GetFriendsFromServer();
  void GetFriendsUpdateUI();
  void OnUpdatedFriendList();
  void CreateFriendPanels();
  void CreatePanel(const KVFriendPlayerData& player, int index);
  void RefreshPanelByServer();
  void ClearOnlineFriends();
  void OrderPanels();
  // Asks whether to remove the friend.
  void Remove(const std::string& name);
  void OnFriendRemoved(const std::string& name);
  void Reset() override;

  const std::vector<std::string>& FriendsOnGrid() const { return friendsOnGrid; }

  // The id number of the friend a row action is about.
  static inline std::string idNumberForInvite;
  // Friends removed during this run.
  static inline std::vector<std::string> removeds;

  void OnEnable() override;
  void Update() override;

 private:
  Routine CreateFriendPanelsSlowly();
  Ref<FriendPanel> RowOf(const std::string& idnumber) const;
  void MoveToTop(const Ref<FriendPanelBase>& row) const;

  Ref<DialogBox> dBoxRemoveFree;
  std::vector<std::string> friendsOnGrid;
  float UpdateTimer = 2;
  bool updated = false, ready = false;
  int i = 0;
};

}  // namespace Korvan
