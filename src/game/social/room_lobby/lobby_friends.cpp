/*
 * Keeps the lobby's list of online friends current and fills the friend parts of each member's
 * card. The grid draws at once from the lists held in KVClientCallbacks, then KeepAsking refreshes
 * those lists and has the rows rebuilt after each online reply. As rows are thrown away on every
 * rebuild, what must survive, such as who was invited, is kept in the grid itself. A card works on
 * its own from a room player, and shares with other cards the list of requests sent in
 * SearchAddPlayer::sendeds.
 */
#include "game/social/room_lobby/lobby_friends.h"

#include <ranges>

#include "engine/render/texture.h"
#include "engine/ui/ui.h"
#include "game/backend/data/external_database.h"
#include "game/backend/data/saved/identity.h"
#include "game/backend/data/saved/progress.h"
#include "game/backend/data/saved/standing.h"
#include "game/backend/requests/friends.h"
#include "game/shell/assets/resource_handler.h"
#include "game/shell/reply_info.h"
#include "game/shell/widgets/grid_layout_size_fitter.h"
#include "game/social/friend_rooms/friend_rows.h"
#include "game/social/friend_rooms/join_friend.h"
#include "game/social/friends/player_search.h"
#include "game/social/friends/presence.h"

namespace Korvan {

void RLobbyFRPanelGrid::Describe(Type<RLobbyFRPanelGrid>& type) {
  using Self = RLobbyFRPanelGrid;
  KORVAN_FIELD_LIST(type, gridRect, states, poolNameFr, expectedFriend, expectedFriendId)
  type.Operation("InviteExpectedFriend", &Self::InviteExpectedFriend);
}

void RLobbyFRPanelGrid::OnEnable() {
  // The event is static and outlives the grid, so OnDisable takes this listener off again.
  OnReplyArrived.Add(this, &RLobbyFRPanelGrid::OnReply);
  // Reopening the grid allows each friend to be invited once more.
  invited.clear();
  CreateAndRefreshUI();
  // Rows drawn from the lists already held make waiting needless, so it shows only when there are
  // none.
  if (states) states->SetWaiting(_fps.empty());
  Run(KeepAsking());
}

void RLobbyFRPanelGrid::OnDisable() { OnReplyArrived.Remove(this); }

void RLobbyFRPanelGrid::OnReply(const ReplyInfo& reply) { Log::Info("{}", reply.username); }

// The friends and then who of them is online, as the friends screen asks.
Routine RLobbyFRPanelGrid::KeepAsking() {
  while (true) {
    API::EmitGetFriends({.idnumber = Database::IdNumber.Get()})
        .Then(this,
              [](const GetFriendResponse& reply) {
                // A failed reply leaves the former list in place. A good one redraws nothing
                // itself; the online reply does that.
                if (!reply.Success()) return;
                ExternalDatabase::FriendInfos = reply.friendInfos;
                KVClientCallbacks::friendInfos = ExternalDatabase::FriendInfos.Get();
              })
        .Catch(this, [](const std::exception&) {});
    API::EmitOnlineFriends()
        .Then(this,
              [this](const OnlineFriendsSocketResponse& reply) {
                // On failure the last known online list stays, yet the rows are still rebuilt,
                // which picks up any friend list that has come in meanwhile.
                if (reply.Success()) KVClientCallbacks::onlineFriendsFromSocket = reply.onlineFriends;
                if (states) states->SetWaiting(false);
                CreateAndRefreshUI();
              })
        .Catch(this, [this](const std::exception&) {
          if (states) states->SetWaiting(false);
        });
    // Neither request is awaited, so the five seconds count from sending. A friend list that
    // arrives after the online reply is drawn in the next round.
    co_await RealSeconds(kPollSeconds);
  }
}

void RLobbyFRPanelGrid::Reset() {
  // The rows and the references to them go together, so _fps holds no row that has left the grid.
  gridRect->Clean(true, poolNameFr);
  _fps.clear();
}

void RLobbyFRPanelGrid::CreateAndRefreshUI() {
  Reset();
  const auto& friends = KVClientCallbacks::friendInfos;
  // Returning after Reset leaves an empty grid when there are no friends, not the old rows.
  if (!friends || friends->empty()) return;
  for (int i = 0; i < std::ssize(*friends); ++i) {
    // Caught for each friend, so one broken entry costs only its own row.
    try {
      Log::Info("Creating friend {}", i);
      const KVFriendPlayerData& friendData = (*friends)[i];
      if (!KVClientCallbacks::IsFriendReallyOnline(friendData.idnumber)) continue;
      const auto row = gridRect->AddFromPool(poolNameFr)->Get<PWFRPanel>();
      // The index is the place in the whole friend list, not among the rows: if friend 0 is
      // offline and friend 1 online, the first row gets 1.
      row->Initialize(friendData, i);
      // A new row knows nothing of earlier presses, so the mark is restored from the list on each
      // rebuild.
      row->ShowInvited(std::ranges::find(invited, friendData.idnumber) != invited.end());
      _fps.push_back(row);
    } catch (const std::exception& error) {
      Log::Error("{}", error.what());
    }
  }
}

// Through the server's "FREEROAM", into the room the player is in, once for each friend while the grid shows.
void RLobbyFRPanelGrid::InviteExpectedFriend() {
  const std::string friendId = expectedFriendId->Value();
  if (std::ranges::find(invited, friendId) != invited.end()) return;
  // Noted before the sending starts, so a second press is turned away while the first is still
  // under way.
  invited.push_back(friendId);
  Run(FriendRooms::SendDuelByCheck(expectedFriend->Value(), friendId));
}

void RLobbySlot::Describe(Type<RLobbySlot>& type) {
  using Self = RLobbySlot;
  KORVAN_FIELD_LIST(type, expTxt, nameTxt, playerIcon, genclub, inviteButton, kickButton)
  type.Operation("OnClick_Kick", &Self::OnClick_Kick).Operation("SendInvite", &Self::SendInvite);
}

void RLobbySlot::Initialize(const Rooms::Player& player) {
  try {
    playerData = FreeRoam::PlayerDataOf(player);
    // The raw name is kept for comparisons and requests; the label gets an escaped copy, which may
    // differ from it.
    shownName = player.nickName;
    if (expTxt) expTxt->SetText(playerData.xp.empty() ? std::string("0") : Text::Escape(playerData.xp));
    nameTxt->SetText(Text::Escape(player.nickName));
    genclub->SetActive(player.properties.Get(FreeRoam::kSubscribed, false));
    // If no sprite is found, the picture already on the card stays.
    if (const auto sprite = ResourceHandler::Get<Sprite>(RT::IconSpr, playerData.icon))
      playerIcon->SetSprite(sprite);
    const std::vector<std::string> friends = ExternalDatabase::KVFriends();
    InitializeButton(std::ranges::find(friends, player.nickName) != friends.end());
  } catch (const std::exception& error) {
    Log::Info("{}", error.what());
  }
}

// The master sees kick and invite on a stranger's card and only kick on a friend's; other players
// see only invite on a stranger's. One's own card has neither.
void RLobbySlot::InitializeButton(bool isFriended) {
  const bool own = shownName == Rooms::LocalPlayer().nickName;
  kickButton->Self().SetActive(Rooms::IsMaster() && !own);
  if (Rooms::IsMaster() && !own) {
    // A card can be initialised more than once, and without this each press would run the handler
    // once for every time.
    kickButton->onClick.RemoveAll();
    kickButton->onClick.Add(this, [this] { OnClick_Kick(); });
  }
  // Undoes the disabling that SendInvite or an earlier player on this card left behind.
  inviteButton->SetInteractable(true);
  inviteButton->Self().SetActive(!own && !isFriended);
  if (own) return;
  // A request already sent keeps the button visible but dead, even after the card is filled anew.
  if (std::ranges::find(SearchAddPlayer::sendeds, shownName) != SearchAddPlayer::sendeds.end()) {
    inviteButton->SetInteractable(false);
    return;
  }
  inviteButton->onClick.RemoveAll();
  inviteButton->onClick.Add(this, [this] { SendInvite(); });
}

void RLobbySlot::OnClick_Kick() {
  // Looked up at the press, so nothing happens if the player has left by then.
  const auto found = std::ranges::find(Rooms::Players(), shownName, &Rooms::Player::nickName);
  if (found != Rooms::Players().end()) Rooms::Kick(found->actor);
}

void RLobbySlot::SendInvite() {
  inviteButton->SetInteractable(false);
  // Recorded by name in the shared list, which InitializeButton checks.
  SearchAddPlayer::sendeds.push_back(shownName);
  FriendReqInfo request;
  request.username = shownName;
  request.idnumber = "-1";
  request.icon = Database::CurrentIcon;
  request.Xp = Database::Xp;
  request.issub = Database::Subscription;
  API::SendFriendRequest(request);
}

}  // namespace Korvan
