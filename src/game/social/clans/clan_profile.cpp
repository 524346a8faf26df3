/*
 * Shows the player's own clan and keeps it current. A load fetches the clan, subscribes to the
 * server's pushes, stores the clan and the player's rank, fills the texts and member rows, and
 * then switches the controls that depend on rank. Kicks, emblem changes and new settings are
 * applied in place, while a new rank or a new member starts another load. Member rows are spread
 * over several frames and found again by player id through clanPlayers.
 */
#include "game/social/clans/clan_profile.h"

#include <algorithm>
#include <tuple>

#include "engine/core/log.h"
#include "engine/ui/ui.h"
#include "game/backend/data/database.h"
#include "game/backend/data/external_database.h"
#include "game/backend/data/saved/identity.h"
#include "game/backend/player_manager.h"
#include "game/backend/requests/clans.h"
#include "game/shell/widgets/grid_layout_size_fitter.h"
#include "game/social/clans/clan_look.h"
#include "game/social/clans/clan_rows.h"
#include "game/social/clans/clan_screen.h"

namespace Korvan {
namespace {

void SetAll(const std::vector<Ref<Object>>& objects, bool value) {
  for (const Ref<Object>& object : objects) {
    if (object) object->SetActive(value);
  }
}

// The stored clan data is reset before the refresh, since RefeshUI decides from the stored clan id
// whether to show a clan or the search.
void AfterLeaving() {
  ExternalDatabase::ResetClanInfos();
  if (const auto screen = ClanSystemController::Instance()) screen->RefeshUI();
}

// The first two rows at once, then three a frame.
bool PausesBefore(int position) { return position % 3 == 0; }

}  // namespace

void ClanProfile::Describe(Type<ClanProfile>& type) {
  using Self = ClanProfile;
  KORVAN_FIELD_LIST(type, clanIcon, clanName, description, location, totalClanExp, applicantCount, grid,
                    clanReqGrid, emptySpace, chat, onlyLeaderAccess, midleLeadAccess)
  type.Operation("ShowClanProfile", &Self::ShowClanProfile)
      .Operation("ShowClanRequest", &Self::ShowClanRequest)
      .Operation("LeaveClan", &Self::LeaveClan);
}

// Rank, then experience, then the record's order: what sorting by experience and then stably by rank gives.
std::vector<PlayerOfClan> ClanProfile::InListOrder(std::vector<PlayerOfClan> players) {
  // Positions are sorted instead of the records, so each record is moved only once. The sides are
  // swapped for rank and experience, which puts higher values first, but not for the position,
  // which breaks ties in the original order. With A (rank 0, 50), B (rank 2, 10) and C (rank 0,
  // 50) the result is B, A, C.
  std::vector<std::size_t> order(players.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::ranges::sort(order, [&](std::size_t a, std::size_t b) {
    const PlayerOfClan &left = players[a], &right = players[b];
    return std::tuple(right.rank, right.Xp, a) < std::tuple(left.rank, left.Xp, b);
  });
  std::vector<PlayerOfClan> sorted;
  sorted.reserve(players.size());
  for (const std::size_t i : order) sorted.push_back(std::move(players[i]));
  return sorted;
}

void ClanProfile::ShowClanProfile() {
  Self().SetActive(true);
  ClanLook::Waiting(grid, API::EmitGetClanInfo({.clan_id = ExternalDatabase::clanId}))
      .Then(this, [this](const GetClanInfoResponse& reply) {
        if (!reply.Success()) return;
        // Runs again with every successful load; because each event is emptied first, repeated
        // loads don't stack up handlers.
        Subscribe();
        ExternalDatabase::SetClanInfos(reply.clan);
        // The rank must be stored before the next two calls: the member rows compare it with each
        // member's rank to offer management buttons, and ApplyAccess reads it too.
        ExternalDatabase::clanRank = reply.user_rank;
        Fill(reply.clan, reply.applicant_count);
        ApplyAccess();
      });
}

// Each push has one subscriber, the latest; these end with the profile.
void ClanProfile::Subscribe() {
  const auto take = [this](auto& event, auto method) {
    event.RemoveAll();
    event.Add(this, method);
  };
  take(API::OnKickOutClan, &ClanProfile::OnKickOutFromClan);
  take(API::OnClanIconModified, &ClanProfile::OnClanIconModified);
  take(API::OnClanSettingsChanged, &ClanProfile::OnClanSettingsChanged);
  take(API::OnChangeMyClanRank, &ClanProfile::OnChangeMyClanRank);
  take(API::OnNewMemberInClan, &ClanProfile::OnNewMemberInClan);
}

// The member set is static, so other screens can ask without a profile object. Until the first
// load it is empty, and then any id passes as long as the player has a clan.
bool ClanProfile::MayInvite(const std::string& idnumber) {
  return !ExternalDatabase::clanId.Get().empty() && !ownMembers.contains(idnumber);
}

void ClanProfile::KnowMembers(const std::vector<PlayerOfClan>& members) {
  // Starting from an empty set lets players who have left the clan since the last load be invited
  // again.
  ownMembers.clear();
  for (const PlayerOfClan& member : members) ownMembers.insert(member.idnumber);
}

void ClanProfile::Fill(const Clan& clan, int applicants) {
  KnowMembers(clan.players_cache);
  curretClanIcon = clan.icon;
  oldColor = clan.color;
  ClanLook::ShowEmblem(*clanIcon, clan.icon, &clan.color);
  clanName->SetText(clan.clan_name);
  description->SetText(clan.clan_description);
  location->SetText(clan.clan_location);
  // The listing pauses between frames, so an earlier one may still be adding rows when a new load
  // arrives. Left running, both would write to the same grid and clanPlayers.
  listing.Stop();
  listing = Run(PlayerListing(clan));
  if (chat && chat->IsActive()) chat->Send("ShowMessages");
  ShowApplicantCount(applicants);
}

void ClanProfile::ShowApplicantCount(int count) {
  // The full count is kept and only the label is capped: 1200 applications show as "999", while
  // ApplicantCount() still returns 1200.
  clanApplicantCount = count;
  applicantCount->SetText(std::to_string(std::min(count, kMaxShownApplicants)));
  // The badge comes back when a later load reports applications.
  applicantCount->Self().Parent()->SetActive(count > 0);
}

void ClanProfile::ApplyAccess() {
  const int own = ExternalDatabase::clanRank;
  // Both groups are switched off first, so a player who has lost rank loses the controls as well.
  // A co-leader then gets the middle group and a leader gets both.
  SetAll(midleLeadAccess, false);
  SetAll(onlyLeaderAccess, false);
  if (own == ClanLook::kCoLeader || own == ClanLook::kLeader) SetAll(midleLeadAccess, true);
  if (own == ClanLook::kLeader) SetAll(onlyLeaderAccess, true);
}

// Spacers are made afresh and never pooled, so a member row is always a member row.
void ClanProfile::EmptyMembers() {
  // Spacers leave the grid before it is cleaned, because Clean is given the member pool's name and
  // a spacer still in the grid could later come back as a member row.
  for (const Ref<Object>& spacer : spacers) grid->RemoveObj(spacer, "");
  spacers.clear();
  grid->Clean(true, kMemberPool);
  clanPlayers.clear();
}

// The clan is taken by value because the routine goes on in later frames, when the reply it came
// from may be gone. Rows 1 and 2 appear at once, 3 to 5 after the first pause, and 6 to 8 after
// the second.
Routine ClanProfile::PlayerListing(Clan clan) {
  const std::vector<PlayerOfClan> players = InListOrder(clan.players_cache);
  totalClanExp->SetText(std::to_string(clan.weekly_xp));
  EmptyMembers();
  int position = 0;
  for (const PlayerOfClan& player : players) {
    if (PausesBefore(++position)) co_await EndOfFrame();
    const Ref<Object> row = grid->AddFromPool(kMemberPool);
    if (!row) continue;
    // A member listed twice gets one row.
    if (clanPlayers.contains(player.idnumber)) {
      Log::Error("Test log {} consists in dict", player.username);
      grid->RemoveObj(row, kMemberPool);
      continue;
    }
    clanPlayers[player.idnumber] = row;
    row->Get<PlayerInCLan>()->Initialize(position, player);
  }
  // Spacers go in after the last member to leave room at the end of the list. They are remembered
  // so that the next listing can remove them; without a template none are made.
  for (int i = 0; i < kSpacers && emptySpace; ++i) {
    const Ref<Object> spacer = Instantiate(emptySpace, grid->Self());
    grid->Add(spacer);
    spacers.push_back(spacer);
  }
}

void ClanProfile::ShowClanRequest() {
  ClanLook::Waiting(clanReqGrid, API::EmitGetClanRequests({.clan_id = ExternalDatabase::clanId}))
      .Then(this, [this](const GetClanRequestsResponse& reply) {
        if (!reply.Success()) return;
        requestListing.Stop();
        // Applications have a Running of their own, so reloading them doesn't interrupt the member
        // listing.
        requestListing = Run(PlayerRequestListing(reply.applicants));
      });
}

Routine ClanProfile::PlayerRequestListing(std::vector<PlayerOfClan> applicants) {
  clanReqGrid->Clean(true, kApplicationPool);
  int position = 0;
  for (const PlayerOfClan& applicant : applicants) {
    if (PausesBefore(++position)) co_await EndOfFrame();
    if (const Ref<Object> row = clanReqGrid->AddFromPool(kApplicationPool))
      row->Get<PlayerInReqClan>()->Initialize(position, applicant);
  }
}

void ClanProfile::LeaveClan() {
  API::EmitLeaveClan().Then(this, [](const Response& reply) {
    // Status 2 is looked at before Success, so its description reaches the player as a popup; the
    // other failures change nothing.
    if (reply.Status == 2) {
      ClanPopupManager::Show(reply.Desc);
    } else if (reply.Success()) {
      Log::Info("{}", reply.Desc);
      AfterLeaving();
    }
  });
}

void ClanProfile::ChangePLayerUIRank(const std::string& playerId, int rank) {
  // A player without a row, for instance one the listing hasn't reached yet, is passed over.
  if (const auto found = clanPlayers.find(playerId); found != clanPlayers.end() && found->second)
    found->second->Get<PlayerInCLan>()->ChangeRank(rank);
}

// If the push names the player himself, the clan data is dropped, the screen refreshed and the
// change saved. For anyone else only the row goes back to the pool, and its entry is erased so
// that clanPlayers never points at a pooled row.
void ClanProfile::OnKickOutFromClan(const OnKickOutClanResponse& push) {
  if (push.member_id == Database::IdNumber.Get()) {
    AfterLeaving();
    Managers::PlayerManager::SaveUserData();
    return;
  }
  const auto found = clanPlayers.find(push.member_id);
  if (found == clanPlayers.end()) return;
  if (found->second) grid->RemoveObj(found->second, kMemberPool);
  clanPlayers.erase(found);
}

void ClanProfile::OnClanIconModified(const OnClanIconModifiedResponse& push) {
  Log::Error("New clan icon : {}", push.new_icon);
  ClanLook::ShowEmblem(*clanIcon, push.new_icon, &push.new_color);
}

void ClanProfile::OnClanSettingsChanged(const Korvan::OnClanSettingsChanged& push) {
  Log::Error("Changed Clan Settings :{}", ToJson(push).Dump());
  description->SetText(push.clan_description);
  location->SetText(push.clan_location);
}

void ClanProfile::OnChangeMyClanRank(const OnChangeMyClanRankRespnse& push) {
  Log::Error("Your new clan rank : {}", push.new_rank);
  // Set at once so the new rank is already in force while the reload is under way; the reply then
  // writes the server's rank again.
  ExternalDatabase::clanRank = push.new_rank;
  ShowClanProfile();
  Managers::PlayerManager::SaveUserData();
}

void ClanProfile::OnNewMemberInClan() {
  Log::Error("New member join clan");
  ShowClanProfile();
}

}  // namespace Korvan
