/*
 * Keeps a pooled list of friend rows in step with the server's list of friends and with who is
 * online. Opening the screen fetches the friends, stores them, then asks for presence; that answer
 * updates the rows there are and starts a routine that adds the others slowly. Update repeats the
 * presence request on a timer and fetches the whole list less often. The rows in fps, the names in
 * friendsOnGrid and the stored friends describe the same list, so a removal has to touch all
 * three.
 */
#include "game/social/friends/friends_list.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/ui/ui.h"
#include "game/backend/data/external_database.h"
#include "game/backend/data/saved/identity.h"
#include "game/backend/requests/friends.h"
#include "game/shell/language/translate.h"
#include "game/shell/panels/dialog_box.h"
#include "game/shell/widgets/grid_layout_size_fitter.h"
#include "game/social/friends/friend_row.h"
#include "game/social/friends/presence.h"

namespace Korvan {
namespace {

constexpr float kPollSeconds = 5;
constexpr int kPollsPerListRefresh = 4;
constexpr int kQuickSteps = 5;

// The friends the server last named, and the copy the other screens read.
void StoreFriends(std::vector<KVFriendPlayerData> friends) {
  ExternalDatabase::FriendInfos = friends;
  KVClientCallbacks::friendInfos = ExternalDatabase::FriendInfos.Get();
}

bool IsFriend(const std::string& name) { return std::ranges::count(ExternalDatabase::KVFriends(), name) > 0; }

}  // namespace

void FriendsPanelGridBase::Describe(Type<FriendsPanelGridBase>& type) {
  using Self = FriendsPanelGridBase;
  KORVAN_FIELD_LIST(type, gridRect, poolNameFr, states)
}

void FriendsPanelGridBase::Wake() { grid = gridRect->Get<GridLayoutSizeFitterComponent>(); }

void FriendsPanelGridBase::Reset() {
  grid->Clean(true, poolNameFr);
  fps.clear();
}

Ref<FriendPanelBase> FriendsPanelGridBase::TakeRow(const KVFriendPlayerData& player, int index) {
  const Ref<Object> object = grid->AddFromPool(poolNameFr);
  // A pool that gives nothing yields an empty Ref; CreatePanel then leaves the name off
  // friendsOnGrid, so a later pass tries again.
  if (!object) return {};
  const auto row = object->Get<FriendPanelBase>();
  row->Initialize(player, index);
  fps.push_back(row);
  SetWaiting(false);
  return row;
}

void FriendsPanelGridBase::ReturnRow(const Ref<FriendPanelBase>& row) {
  // RowNamed gives an empty Ref for an unknown name, which ends here. The row is read again after
  // the erase, so the argument must be a Ref of the caller's own, not an element of fps.
  if (!row || std::ranges::find(fps, row) == fps.end()) return;
  std::erase(fps, row);
  grid->RemoveObj(row->Self(), poolNameFr);
}

Ref<FriendPanelBase> FriendsPanelGridBase::RowNamed(const std::string& name) const {
  const auto found =
      std::ranges::find_if(fps, [&](const auto& row) { return row && row->ShownName() == name; });
  return found == fps.end() ? Ref<FriendPanelBase>{} : *found;
}

void FriendsPanelGridBase::SetWaiting(bool value) {
  if (states) states->SetWaiting(value);
}

void FriendsPanelGrid::Describe(Type<FriendsPanelGrid>& type) {
  using Self = FriendsPanelGrid;
  type.Base<FriendsPanelGridBase>().Field("dBoxRemoveFree", &Self::dBoxRemoveFree);
  type.Operation("GetFriendsFromServer", &Self::GetFriendsFromServer);
}

Ref<FriendsPanelGrid> FriendsPanelGrid::Live() { return Find<FriendsPanelGrid>(); }

void FriendsPanelGrid::FriendRemoved(const std::string& name) {
  // An open list also has a row to give back and fetches afresh; without one, only the stored
  // friends are trimmed.
  if (const auto list = Live()) return list->OnFriendRemoved(name);
  auto friends = ExternalDatabase::FriendInfos.Get();
  std::erase_if(friends, [&](const KVFriendPlayerData& one) { return one.username == name; });
  StoreFriends(std::move(friends));
}

void FriendsPanelGrid::OnEnable() {
  // Rows from an earlier visit stay in view while the new list is fetched; the waiting sign is for
  // an empty grid.
  if (fps.empty()) SetWaiting(true);
  GetFriendsFromServer();
}

void FriendsPanelGrid::Update() {
  // Once the grid first holds as many names as the stored list, presence is asked for one extra
  // time. Nothing sets updated back, so this happens once in the component's life.
  if (ready && !updated) {
    updated = true;
    GetFriendsUpdateUI();
  }
  UpdateTimer -= Time::Delta();
  // The timer runs on below zero while the grid is empty, so polling starts in the first frame
  // that finds a row.
  if (UpdateTimer > 0 || grid->Count() == 0) return;
  // The counter goes 0, 1, 2, 3, 4, so the fifth poll is the first to fetch the list. It then
  // restarts at 0 and leaves this poll as 1, so later fetches come every fourth poll, about 20
  // seconds apart.
  if (i >= kPollsPerListRefresh) {
    GetFriendsFromServer();
    i = 0;
  }
  GetFriendsUpdateUI();
  UpdateTimer = kPollSeconds;
  ++i;
}

void FriendsPanelGrid::GetFriendsFromServer() {
  API::EmitGetFriends({.idnumber = Database::IdNumber.Get()})
      .Then(this,
            [this](const GetFriendResponse& reply) {
              if (!reply.Success()) return SetWaiting(false);
              Log::Info("Friendslist Arrived");
              StoreFriends(reply.friendInfos);
              GetFriendsUpdateUI();
            })
      .Catch(this, [this](const std::exception&) { SetWaiting(false); });
}

void FriendsPanelGrid::GetFriendsUpdateUI() {
  API::EmitOnlineFriends()
      .Then(this,
            [this](const OnlineFriendsSocketResponse& reply) {
              // A failed answer keeps the presence known before, and the rows are still updated
              // from it.
              if (reply.Success()) KVClientCallbacks::onlineFriendsFromSocket = reply.onlineFriends;
              if (ExternalDatabase::FriendInfos.Get().empty()) {
                SetWaiting(false);
                return Reset();
              }
              OnUpdatedFriendList();
              OrderPanels();
            })
      .Catch(this, [](const std::exception& error) { Log::Error("ONLINE_FRIENDS: {}", error.what()); });
  // These two calls do not wait for the answer above: they bring the rows in line with the
  // presence already stored.
  ClearOnlineFriends();
  OrderPanels();
}

void FriendsPanelGrid::OnUpdatedFriendList() {
  if (!fps.empty()) RefreshPanelByServer();
  CreateFriendPanels();
  OrderPanels();
}

void FriendsPanelGrid::CreateFriendPanels() {
  Log::Info("Creating friend panels");
  Run(CreateFriendPanelsSlowly());
}

Routine FriendsPanelGrid::CreateFriendPanelsSlowly() {
  // A copy, because the stored list can be replaced while the routine is suspended between rows.
  const std::vector<KVFriendPlayerData> friends = ExternalDatabase::FriendInfos.Get();
  int step = 0;
  for (int index = 0; index < static_cast<int>(friends.size()); ++index) {
    // Steps 0 to 5 wait 0.09 seconds and later ones 0.3, so ten friends take about 6 * 0.09 + 4 *
    // 0.3 = 1.74 seconds. A friend who already has a row costs the same wait, since CreatePanel
    // finds that out only afterwards.
    co_await Seconds(step <= kQuickSteps ? 0.09 : 0.3);
    // The list may have lost a friend since this began.
    if (IsFriend(friends[index].username)) CreatePanel(friends[index], index);
    ++step;
    ready = friendsOnGrid.size() == ExternalDatabase::FriendInfos.Get().size();
  }
}

void FriendsPanelGrid::CreatePanel(const KVFriendPlayerData& player, int index) {
  // Both the slow routine and RefreshPanelByServer come here, so the name check is what prevents a
  // second row for a friend.
  if (std::ranges::count(friendsOnGrid, player.username) > 0) return;
  const auto row = TakeRow(player, index);
  if (!row) return;
  const auto panel = row->Self().Get<FriendPanel>();
  const bool online = KVClientCallbacks::IsFriendReallyOnline(player.idnumber);
  panel->RefreshOnlineLook(online);
  friendsOnGrid.push_back(player.username);
  // Find cannot give null here: IsFriendReallyOnline has just found the same id number.
  if (online) panel->UpdatePlayerState(*KVClientCallbacks::onlineFriendsFromSocket.Find(player.idnumber));
}

void FriendsPanelGrid::RefreshPanelByServer() {
  const auto friends = ExternalDatabase::FriendInfos.Get();
  // Goes through the players online, not the rows, so a friend missing from the answer is not
  // visited; ClearOnlineFriends dims that row. An online friend without a row gets one now, ahead
  // of the slow routine.
  for (const auto& [idnumber, status] : KVClientCallbacks::onlineFriendsFromSocket) {
    if (const auto row = RowOf(idnumber)) {
      const bool online = KVClientCallbacks::IsFriendReallyOnline(idnumber);
      row->setOnlineStatus(online);
      row->RefreshOnlineLook(online);
      row->UpdatePlayerState(status);
      if (online) MoveToTop(row);
      continue;
    }
    const auto found = std::ranges::find_if(
        friends, [&](const KVFriendPlayerData& one) { return one.idnumber == idnumber; });
    if (found != friends.end()) CreatePanel(*found, RowCount());
  }
}

void FriendsPanelGrid::ClearOnlineFriends() {
  for (const auto& row : fps) {
    if (const auto panel = row->Self().Get<FriendPanel>()) {
      // Despite the method's name, rows of friends still online keep their status; those no longer
      // in the stored presence go offline.
      panel->setOnlineStatus(KVClientCallbacks::IsFriendReallyOnline(panel->CachedIdNumber()));
    }
  }
}

void FriendsPanelGrid::OrderPanels() {
  if (fps.empty()) return;
  // Offline rows first, each group in its order.
  std::vector<Ref<FriendPanelBase>> sorted, online;
  for (const auto& row : fps) {
    const auto panel = row->Self().Get<FriendPanel>();
    (panel && panel->ShowsOnline() ? online : sorted).push_back(row);
  }
  sorted.insert(sorted.end(), online.begin(), online.end());
  fps = std::move(sorted);
  // Each row is put first in turn, so the last of fps ends on top. With A and C offline and B and
  // D online, fps becomes A, C, B, D and the screen shows D, B, C, A. Sorting again changes
  // nothing.
  for (const auto& row : fps) MoveToTop(row);
}

void FriendsPanelGrid::Remove(const std::string& name) {
  // Captured by value, as the static id number may be about another friend by the time the dialog
  // is answered. No row is touched here; that is left to OnFriendRemoved.
  const FriendRemoval removal{.idnumber = idNumberForInvite, .username = name};
  dBoxRemoveFree->Show([removal] { API::SendFriendRemoval(removal); }, {}, {},
                       Tr("Remove {0} from your friends?", Text::Escape(name)));
}

void FriendsPanelGrid::OnFriendRemoved(const std::string& name) {
  ReturnRow(RowNamed(name));
  // A name left here would make CreatePanel refuse a row if the two became friends again.
  std::erase(friendsOnGrid, name);
  auto friends = ExternalDatabase::FriendInfos.Get();
  std::erase_if(friends, [&](const KVFriendPlayerData& one) { return one.username == name; });
  StoreFriends(std::move(friends));
  removeds.push_back(name);
  GetFriendsFromServer();
}

void FriendsPanelGrid::Reset() {
  FriendsPanelGridBase::Reset();
  friendsOnGrid.clear();
}

Ref<FriendPanel> FriendsPanelGrid::RowOf(const std::string& idnumber) const {
  for (const auto& row : fps) {
    if (row && row->CachedIdNumber() == idnumber) return row->Self().Get<FriendPanel>();
  }
  return {};
}

void FriendsPanelGrid::MoveToTop(const Ref<FriendPanelBase>& row) const { row->Self().SetAsFirstSibling(); }

}  // namespace Korvan
