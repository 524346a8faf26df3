/*
 * Fills the list of clans that a player can apply to. Both requests, for random clans and for a
 * name, end in Show, which empties the grid and makes one row per clan of the reply. Each row then
 * sends its own application, using the clan id it was given when it was filled.
 */
#include "game/social/clans/clan_search.h"

#include "engine/ui/ui.h"
#include "game/backend/requests/clans.h"
#include "game/shell/widgets/grid_layout_size_fitter.h"
#include "game/social/clans/clan_look.h"

namespace Korvan {

void FindClanItem::Describe(Type<FindClanItem>& type) {
  using Self = FindClanItem;
  KORVAN_FIELD_LIST(type, order, clanName, currentPlayerCount, maxplayerCount, clanIcon, joinClan)
}

void FindClanItem::Initialize(int index, const Clan& clan) {
  // Show counts before it passes the index, so the first row gets 1, not 0.
  order->SetText(ClanLook::Position(index));
  clanName->SetText(clan.clan_name);
  currentPlayerCount->SetText(std::to_string(clan.player_count));
  maxplayerCount->SetText(std::to_string(clan.maxplayer_count));
  if (clanIcon) ClanLook::ShowEmblem(*clanIcon, clan.icon, &clan.color);
  // Handlers add up, so a second Initialize would otherwise apply to the earlier clan as well.
  joinClan->onClick.RemoveAll();
  joinClan->onClick.Add(this, [this, clanId = clan.clan_id] {
    // The reply isn't read: an accepted application comes as a push.
    joinClan->SetInteractable(false);
    API::EmitApplyJoinClan({.clan_id = clanId});
  });
}

void ClanSearch::Describe(Type<ClanSearch>& type) {
  using Self = ClanSearch;
  KORVAN_FIELD_LIST(type, row, grid, clanName)
  type.Operation("GetRandomClans", &Self::GetRandomClans).Operation("FindClans", &Self::FindClans);
}

void ClanSearch::GetRandomClans() {
  ClanLook::Waiting(grid, API::EmitGetRandomCLans()).Then(this, [this](const GetRandomClansResponse& reply) {
    // A failed reply leaves the rows of the last good one in place.
    if (reply.Success()) Show(reply.clans);
  });
}

void ClanSearch::FindClans() {
  ClanLook::Waiting(grid, API::EmitFindCLans({.clan_name = clanName->GetText()}))
      .Then(this, [this](const GetFindClansResponse& reply) {
        if (reply.Success()) Show(reply.search_result);
      });
}

void ClanSearch::Show(const std::vector<Clan>& clans) {
  grid->Clean(true, "");
  int index = 0;
  for (const Clan& clan : clans) {
    const Ref<Object> made = Instantiate(row, grid->Self());
    grid->Add(made);
    made->Get<FindClanItem>()->Initialize(++index, clan);
  }
}

}  // namespace Korvan
