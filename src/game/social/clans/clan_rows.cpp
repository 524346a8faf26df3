/*
 * Fills and runs the rows for clan members and for applicants. A member row shows the player,
 * offers a friend request and, if the own rank is higher than the member's, the management
 * buttons. Their requests go to the server, and only a successful reply changes the row or reloads
 * the profile. Applicant rows accept or decline, then leave their list. Rows are pooled, so
 * Initialize has to undo whatever the last use left behind.
 */
#include "game/social/clans/clan_rows.h"

#include <algorithm>

#include "engine/ui/ui.h"
#include "game/backend/data/database.h"
#include "game/backend/data/external_database.h"
#include "game/backend/data/saved/identity.h"
#include "game/backend/data/saved/progress.h"
#include "game/backend/data/saved/standing.h"
#include "game/backend/requests/clans.h"
#include "game/backend/requests/friends.h"
#include "game/shell/language/translate.h"
#include "game/shell/widgets/grid_layout_size_fitter.h"
#include "game/social/clans/clan_look.h"
#include "game/social/clans/clan_profile.h"
#include "game/social/clans/clan_screen.h"
#include "game/social/friends/player_search.h"

namespace Korvan {
namespace {

int OwnRank() { return ExternalDatabase::clanRank; }

void ReloadProfile() {
  if (const auto profile = ClanProfile::Instance()) profile->ShowClanProfile();
}

void SetActive(const Ref<Button>& button, bool value) {
  if (button) button->Self().SetActive(value);
}

// Replaces the button's handlers instead of adding to them, since a pooled row is bound again on
// each use and would otherwise send its request several times. Buttons absent from a layout are
// skipped.
void Bind(const Ref<Button>& button, Component* owner, std::function<void()> action) {
  if (!button) return;
  button->onClick.RemoveAll();
  button->onClick.Add(owner, std::move(action));
}

}  // namespace

void PlayerInCLan::Describe(Type<PlayerInCLan>& type) {
  using Self = PlayerInCLan;
  KORVAN_FIELD_LIST(type, order, playerName, exp, statusLabel, playerIcon, addFriend, kick, promoteToCoLead,
                    promoteToLead, demoteToMember, playerEdit, tools)
  type.Operation("InviteFriend", &Self::InviteFriend);
}

void PlayerInCLan::Initialize(int index, const PlayerOfClan& player, bool editable) {
  playerId = player.idnumber;
  username = player.username;
  if (order) order->SetText(ClanLook::Position(index));
  playerName->SetText(player.username);
  exp->SetText(std::to_string(player.Xp));
  ClanLook::ShowProfileIcon(*playerIcon, player.icon);
  statusLabel->SetText(Tr(ClanLook::RankLabel(player.rank)));

  const std::vector<std::string> friends = ExternalDatabase::KVFriendIds();
  // Friends and the player himself count as known and get no friend button.
  const bool known = std::ranges::count(friends, playerId) > 0 || playerId == Database::IdNumber.Get();
  SetActive(addFriend, !known);
  if (addFriend && !known) {
    // InviteFriend disables the button, so a reused row has to enable it again for its new player.
    addFriend->SetInteractable(true);
    Bind(addFriend, this, [this] { InviteFriend(); });
  }

  // The last member's tools may have been left open.
  if (tools) tools->SetActive(false);
  if (!playerEdit) return;
  // A reused row may still offer the buttons of its last member.
  SetActive(playerEdit, false);
  if (!editable) return;
  BindManagement();
  ShowManagement(player.rank);
}

void PlayerInCLan::BindManagement() {
  Bind(kick, this, [this] {
    // The id is read from the row when the button is pressed, so the request names the member the
    // row shows at that moment.
    API::EmitKickMemberfromClan({.clan_id = ExternalDatabase::clanId, .kick_idnumber = playerId})
        .Then(this, [this](const Response& reply) {
          if (!reply.Success()) return;
          if (const auto list = Self().GetInParents<GridLayoutSizeFitterComponent>())
            list->RemoveObj(Self(), ClanProfile::kMemberPool);
          ReloadProfile();
        });
  });
  Bind(promoteToCoLead, this, [this] { ChangeRankTo(ClanLook::kCoLeader); });
  Bind(promoteToLead, this, [this] { ChangeRankTo(ClanLook::kLeader); });
  Bind(demoteToMember, this, [this] { ChangeRankTo(ClanLook::kMember); });
}

void PlayerInCLan::ChangeRankTo(int rank) {
  API::EmitChangeMemberRank({.clan_id = ExternalDatabase::clanId, .member_id = playerId, .new_rank = rank})
      .Then(this, [this, rank](const Response& reply) {
        if (!reply.Success()) return;
        // A new leader reloads the whole profile, which also fetches the player's own rank and
        // sorts the list again. Other ranks change only this row's label and buttons, so it keeps
        // its place until the next load.
        if (rank == ClanLook::kLeader) {
          ReloadProfile();
        } else {
          ChangeRank(rank);
        }
      });
}

// A co-leader may only kick; the leader promotes members and promotes or demotes co-leaders.
void PlayerInCLan::ShowManagement(int memberRank) {
  // For a leader (2) looking at a co-leader (1), promotion to co-leader is hidden, and promotion
  // to leader and demotion are shown. For a plain member (0) it is the other way round.
  const int own = OwnRank();
  if (own == ClanLook::kCoLeader) {
    SetActive(promoteToCoLead, false);
    SetActive(promoteToLead, false);
    SetActive(demoteToMember, false);
  } else if (own == ClanLook::kLeader &&
             (memberRank == ClanLook::kMember || memberRank == ClanLook::kCoLeader)) {
    const bool member = memberRank == ClanLook::kMember;
    SetActive(promoteToCoLead, member);
    SetActive(promoteToLead, !member);
    SetActive(demoteToMember, !member);
  }
  // The comparison is strict, so nobody manages an equal: a co-leader gets the edit button on
  // members (0 < 1) but not on another co-leader (1 < 1), and nobody gets it on his own row.
  if (memberRank < own) SetActive(playerEdit, true);
}

void PlayerInCLan::ChangeRank(int rankInt) {
  statusLabel->SetText(Tr(ClanLook::RankLabel(rankInt)));
  if (playerEdit) ShowManagement(rankInt);
}

void PlayerInCLan::InviteFriend() {
  // The name is also added to the player search's list of sent requests. The button is disabled
  // without waiting for an answer, so a second tap can't repeat the request.
  SearchAddPlayer::sendeds.push_back(username);
  API::SendFriendRequest({.username = username,
                          .idnumber = playerId,
                          .icon = Database::CurrentIcon,
                          .Xp = Database::Xp,
                          .issub = Database::Subscription});
  addFriend->SetInteractable(false);
}

void PlayerInReqClan::Describe(Type<PlayerInReqClan>& type) {
  using Self = PlayerInReqClan;
  KORVAN_FIELD_LIST(type, order, playerName, exp, playerIcon, accept, decline)
}

void PlayerInReqClan::Initialize(int index, const PlayerOfClan& player) {
  playerId = player.idnumber;
  order->SetText(ClanLook::Position(index));
  playerName->SetText(player.username);
  exp->SetText(std::to_string(player.Xp));
  ClanLook::ShowProfileIcon(*playerIcon, player.icon);
  Bind(accept, this, [this] { Accept(); });
  Bind(decline, this, [this] { Decline(); });
}

// The pool name must be the one PlayerRequestListing draws from, or the row wouldn't be found for
// reuse.
void PlayerInReqClan::Leave() {
  if (const auto list = Self().GetInParents<GridLayoutSizeFitterComponent>())
    list->RemoveObj(Self(), ClanProfile::kApplicationPool);
}

void PlayerInReqClan::Accept() {
  API::EmitReplyClanRequest({.applicant_id = playerId, .clan_id = ExternalDatabase::clanId, .reply = true})
      .Then(this, [this](const Response& reply) {
        if (!reply.Success()) return;
        // A successful reply still carries a result code. With 2 the clan is full and the row
        // stays, so the applicant can be accepted once there is room; 1 and 0 remove the row, and
        // only 0, a real new member, reloads the profile.
        if (reply.code == 2) {
          ClanPopupManager::Show(
              "Your clan is completely full. You must increase the maximum number of members in the clan "
              "settings.");
        } else if (reply.code == 1) {
          Leave();
          ClanPopupManager::Show("This member is already in a clan!");
        } else if (reply.code == 0) {
          Leave();
          ReloadProfile();
        }
      });
}

void PlayerInReqClan::Decline() {
  // Unlike accepting, declining doesn't wait for the reply: the row goes at once, and the reload
  // fetches the application count again.
  API::EmitReplyClanRequest({.applicant_id = playerId, .clan_id = ExternalDatabase::clanId, .reply = false});
  Leave();
  ReloadProfile();
}

}  // namespace Korvan
