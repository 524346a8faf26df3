/*
 * Shows the player's friends as pooled rows in two grids. The duel grid asks the server for the
 * friends and then for who is online, lists those free to play, and repeats this on a timer while
 * it is open. Its rows put the chosen friend into shared values and raise an event, from which the
 * invitation is sent. The profile grid lists the cached friends one by one, and a profile is
 * requested from the server by id.
 */
#include "game/social/friend_rooms/friend_rows.h"

#include <algorithm>

#include "engine/ui/ui.h"
#include "game/backend/data/external_database.h"
#include "game/backend/data/saved/identity.h"
#include "game/backend/requests/friends.h"
#include "game/shell/events/game_event.h"
#include "game/shell/language/translate.h"
#include "game/shell/widgets/grid_layout_size_fitter.h"
#include "game/social/friend_rooms/join_friend.h"
#include "game/social/profile/player_level.h"
#include "game/social/profile/profile_view.h"
#include "services/rooms/rooms.h"

namespace Korvan {
namespace {

constexpr float kRefreshSeconds = 5;

using Menu::Profile::ProfileInfos;
using Menu::Profile::ProfileView;

// A friend in a room would drop the invitation.
bool IsFree(const OnlinePlayers& online, const std::string& idnumber) {
  // A friend missing from the online list is taken as offline and can't be invited.
  const PlayerStatus* status = online.Find(idnumber);
  if (!status) return false;
  // A status without a state counts as the main menu, so that friend is free.
  const PlayerState state = status->playerState.value_or(PlayerState::MainMenu);
  return state != PlayerState::OnlineGameplayLobby && state != PlayerState::OnlineGameplay;
}

ProfileInfos OfAnotherPlayer(const WhoIsThisPersonResponse& person) {
  return {.Icon = person.current_icon,
          .Username = person.person_username,
          .Stats = person.stats,
          .IsSelf = false};
}

}  // namespace

void FriendRow::Describe(Type<FriendRow>& type) {
  using Self = FriendRow;
  KORVAN_FIELD_LIST(type, nameText, levelText, icon)
}

void FriendRow::Initialize(const KVFriendPlayerData& friendData, int index) {
  shown = friendData;
  position = index;
  // Escaped so that markup in a username shows as plain text.
  nameText->SetText(Text::Escape(friendData.username));
  levelText->SetText(Tr("{0} lvl", PlayerLevel::CalculateLevel(friendData.Xp)));
  // A row from the pool may still carry the icon of the friend it showed before.
  icon->SetSprite({});
  ShowPlayerIcon(*icon, friendData.icon);
}

void PWFRPanel::Describe(Type<PWFRPanel>& type) {
  using Self = PWFRPanel;
  type.Base<FriendRow>();
  KORVAN_FIELD_LIST(type, duelButton, invited, expectedFriend, expectedFriendId, requestDuel)
  type.Operation("OnClick_DuelButton", &Self::OnClick_DuelButton);
}

void PWFRPanel::Initialize(const KVFriendPlayerData& friendData, int index) {
  FriendRow::Initialize(friendData, index);
  ShowInvited(false);
}

// Exactly one of the two shows: the button, or the mark that replaces it.
void PWFRPanel::ShowInvited(bool invitedAlready) {
  duelButton->Self().SetActive(!invitedAlready);
  invited->SetActive(invitedAlready);
}

void PWFRPanel::OnEnable() { duelButton->onClick.Add(this, &PWFRPanel::OnClick_DuelButton); }
// Rows go back to the pool and are enabled again; a handler left behind would send each duel
// twice.
void PWFRPanel::OnDisable() { duelButton->onClick.Remove(this); }

void PWFRPanel::OnClick_DuelButton() { Run(Duel()); }

// Without a connection the duel waits for the lobby instead of failing, and the button stays as it
// is until then.
Routine PWFRPanel::Duel() {
  if (!Rooms::IsConnected()) co_await Until(Rooms::InLobby);
  DuelSend();
}

void PWFRPanel::DuelSend() {
  // Both values are written before the event is raised, because it carries no argument and
  // InviteExpectedFriend reads the friend from such values.
  expectedFriend->SetValue(Friend().username);
  expectedFriendId->SetValue(Friend().idnumber);
  requestDuel->Raise();
  Log::Info("DUEL");
  ShowInvited(true);
}

void PWFRPanelGrid::Describe(Type<PWFRPanelGrid>& type) {
  using Self = PWFRPanelGrid;
  KORVAN_FIELD_LIST(type, gridRect, states, poolNameFr, expectedFriend, expectedFriendId)
  type.Operation("OnUpdatedFriendList", &Self::OnUpdatedFriendList)
      .Operation("InviteExpectedFriend", &Self::InviteExpectedFriend);
}

void PWFRPanelGrid::OnEnable() {
  OnUpdatedFriendList();
  // The timer calls AskForFriends directly, so the rows stay up until the new reply is in;
  // OnUpdatedFriendList would empty the grid and show the waiting state every 5 seconds.
  refreshing = Every(kRefreshSeconds, kRefreshSeconds, [this] { AskForFriends(); });
}

void PWFRPanelGrid::OnUpdatedFriendList() {
  ReturnRows();
  states->SetWaiting(true);
  AskForFriends();
}

// The second request starts only from a good reply to the first. Every way out, failures included,
// ends the waiting state that OnUpdatedFriendList began.
void PWFRPanelGrid::AskForFriends() {
  const auto stopWaiting = [this](const std::exception&) { states->SetWaiting(false); };
  API::EmitGetFriends({.idnumber = Database::IdNumber})
      .Then(this,
            [this, stopWaiting](const GetFriendResponse& friends) {
              if (!friends.Success()) return states->SetWaiting(false);
              API::EmitOnlineFriends()
                  .Then(this,
                        [this, list = friends.friendInfos](const OnlineFriendsSocketResponse& online) {
                          states->SetWaiting(false);
                          // Closed meanwhile.
                          if (!IsActiveAndEnabled()) return;
                          // If the online list can't be had, an empty one is used; nobody then
                          // counts as free and the grid stays empty.
                          CreateAndRefreshUI(list, online.Success() ? online.onlineFriends : OnlinePlayers{});
                        })
                  .Catch(this, stopWaiting);
            })
      .Catch(this, stopWaiting);
}

void PWFRPanelGrid::CreateAndRefreshUI(const std::vector<KVFriendPlayerData>& friends,
                                       const OnlinePlayers& online) {
  ReturnRows();
  if (friends.empty()) return Log::Info("YOU ARE ALONE!!");
  for (int index = 0; index < static_cast<int>(friends.size()); ++index) {
    const KVFriendPlayerData& friendData = friends[index];
    const bool listed = std::ranges::any_of(
        panels, [&](const Ref<PWFRPanel>& row) { return row->Friend().idnumber == friendData.idnumber; });
    // Skips a friend whom the reply lists twice. The index still counts skipped friends: if the
    // first is offline, the first row has position 1.
    if (listed || !IsFree(online, friendData.idnumber)) continue;
    // Caught for each row, so one that fails doesn't cost the friends after it.
    try {
      const Ref<Object> row = gridRect->AddFromPool(poolNameFr);
      if (!row) continue;
      panels.push_back(row->Get<PWFRPanel>());
      panels.back()->Initialize(friendData, index);
      // The rows are rebuilt at each refresh and start as not invited, so the mark is restored
      // from the ids that the grid remembers.
      panels.back()->ShowInvited(std::ranges::find(invited, friendData.idnumber) != invited.end());
    } catch (const std::exception& error) {
      Log::Error("{}", error.what());
    }
  }
}

void PWFRPanelGrid::InviteExpectedFriend() {
  invited.push_back(expectedFriendId->Value());
  Run(FriendRooms::SendDuelByCheck(expectedFriend->Value(), expectedFriendId->Value()));
}

void PWFRPanelGrid::OnDisable() {
  refreshing.Stop();
  // Invitations are remembered only while the grid is open; after reopening, each friend can be
  // invited again.
  invited.clear();
  ReturnRows();
}

// The rows and the list of them are emptied together. A row left in panels would make its friend
// count as listed and keep him out of the next fill.
void PWFRPanelGrid::ReturnRows() {
  gridRect->Clean(true, poolNameFr);
  panels.clear();
}

void FriendProfilePanel::Describe(Type<FriendProfilePanel>& type) {
  type.Base<FriendRow>();
  type.Operation("OnClick_ShowProfile", &FriendProfilePanel::OnClick_ShowProfile);
}

// The caller passes the owner, as no row is needed once the reply is in.
void FriendProfilePanel::ShowProfile(Owner owner, const std::string& idnumber) {
  API::EmitWhoIsThisPerson({.idnumber = idnumber}).Then(owner, [](const WhoIsThisPersonResponse& person) {
    if (!person.Success()) return;
    if (!Find<ProfileHandler>()) return Log::Warning("No place for a profile here");
    ProfileView::Open(OfAnotherPlayer(person));
  });
}

void FriendProfilePanelGrid::Describe(Type<FriendProfilePanelGrid>& type) {
  using Self = FriendProfilePanelGrid;
  KORVAN_FIELD_LIST(type, gridRect, poolNameFr)
  type.Operation("Reset", &Self::Reset);
}

void FriendProfilePanelGrid::OnEnable() {
  if (ExternalDatabase::FriendInfos.Get().empty()) return;
  // A name goes with its row, so that a friend removed meanwhile is not listed again.
  Reset();
  Run(CreateFriendPanelsSlowly());
}

Routine FriendProfilePanelGrid::CreateFriendPanelsSlowly() {
  // The size is read again on each pass, since the cached list may change during the waits. The
  // first six rows come 0.08 seconds apart, about half a second in all, and later ones 0.2 seconds
  // apart.
  for (int x = 0, step = 0; x < static_cast<int>(ExternalDatabase::FriendInfos.Get().size()); ++x, ++step) {
    co_await Seconds(step <= 5 ? 0.08 : 0.2);
    CreatePanel(x);
  }
}

void FriendProfilePanelGrid::CreatePanel(int x) {
  try {
    const std::vector<KVFriendPlayerData> friends = ExternalDatabase::FriendInfos;
    // Checked against a fresh copy of the list, which may have become shorter while the routine
    // waited.
    if (x >= static_cast<int>(friends.size())) return;
    const KVFriendPlayerData& friendData = friends[x];
    if (std::ranges::find(friendsOnGrid, friendData.username) != friendsOnGrid.end()) return;
    const Ref<Object> row = gridRect->AddFromPool(poolNameFr);
    if (!row) return;
    panels.push_back(row->Get<FriendProfilePanel>());
    panels.back()->Initialize(friendData, x);
    // Noted after the row is filled, so a friend for whom the pool had no row is not taken as
    // shown.
    friendsOnGrid.push_back(friendData.username);
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
  }
}

void FriendProfilePanelGrid::Reset() {
  gridRect->Clean(true, poolNameFr);
  panels.clear();
  // Names left here would make CreatePanel skip those friends on the next fill.
  friendsOnGrid.clear();
}

void whoIsThis::Describe(Type<whoIsThis>& type) {
  type.Field("profileHandler", &whoIsThis::profileHandler);
  type.Operation("OpenProfileScreen", &whoIsThis::OpenProfileScreen);
}

void whoIsThis::OpenProfileScreen(const std::string& idnumber) {
  API::EmitWhoIsThisPerson({.idnumber = idnumber}).Then(this, [this](const WhoIsThisPersonResponse& person) {
    if (!person.Success()) return;
    // The data is set first, because UpdateProfile takes no argument and has to find it in the
    // handler.
    profileHandler->Infos = OfAnotherPlayer(person);
    profileHandler->UpdateProfile();
  });
}

}  // namespace Korvan
