/*
 * Lists clans to look at and opens the profile of the chosen one. ClanView fills its grid from a
 * server reply, either the server's own selection or a name search, and a row's button looks up
 * through its parents for ClanView, which passes the clan id to ShowOtherClan. Both lists are
 * built by routines that add one row a frame; they hold their own copy of the data and are stopped
 * before the next one starts, so that two listings don't mix in one grid.
 */
#include "game/social/clans/clan_browse.h"

#include "engine/core/strings.h"
#include "engine/ui/ui.h"
#include "game/backend/requests/clans.h"
#include "game/shell/widgets/grid_layout_size_fitter.h"
#include "game/social/clans/clan_look.h"
#include "game/social/clans/clan_profile.h"
#include "game/social/clans/clan_rows.h"
#include "game/social/clans/clan_screen.h"

namespace Korvan {

void ShowClanItem::Describe(Type<ShowClanItem>& type) {
  using Self = ShowClanItem;
  KORVAN_FIELD_LIST(type, order, clanName, currentPlayerCount, maxplayerCount, exp, clanIcon, showClan)
}

void ShowClanItem::Initialize(int index, const Clan& clan) {
  order->SetText(ClanLook::Position(index));
  clanName->SetText(clan.clan_name);
  currentPlayerCount->SetText(std::to_string(clan.player_count));
  maxplayerCount->SetText(std::to_string(clan.maxplayer_count));
  exp->SetText(std::to_string(clan.weekly_xp));
  ClanLook::ShowEmblem(*clanIcon, clan.icon, &clan.color);
  // Without this, a second Initialize would leave the former clan's handler on the button as well.
  showClan->onClick.RemoveAll();
  // Captures copies of the flag and the id, as the clan passed in may not outlive the call.
  showClan->onClick.Add(this, [this, visible = clan.clan_visibility, clanId = clan.clan_id] {
    if (!visible) {
      ClanPopupManager::Show("Guards won't let us in. They want to keep the clan information as a secret!");
    } else if (const auto view = Self().GetInParents<ClanView>()) {
      view->ViewOtherClan(clanId);
    }
  });
}

void ClanView::Describe(Type<ClanView>& type) {
  using Self = ClanView;
  KORVAN_FIELD_LIST(type, row, grid, clanName, otherClan)
  type.Operation("GetViewRandomClans", &Self::GetViewRandomClans).Operation("FindClans", &Self::FindClans);
}

void ClanView::GetViewRandomClans() {
  ClanLook::Waiting(grid, API::EmitShowOtherClans()).Then(this, [this](const GetFindClansResponse& reply) {
    // A refused reply leaves the rows as they were.
    if (reply.Success()) List(reply.search_result);
  });
}

void ClanView::FindClans() {
  const std::string typed = clanName->GetText();
  // A field holding just spaces counts as blank too, and no name search is sent.
  if (IsBlank(typed)) {
    GetViewRandomClans();
    return;
  }
  ClanLook::Waiting(grid, API::EmitFindCLans({.clan_name = typed}))
      .Then(this, [this](const GetFindClansResponse& reply) {
        if (reply.Success()) List(reply.search_result);
      });
}

void ClanView::List(const std::vector<Clan>& clans) {
  listing.Stop();
  listing = Run(ClanListing(clans));
}

Routine ClanView::ClanListing(std::vector<Clan> clans) {
  grid->Clean(true, "");
  int index = 0;
  for (const Clan& clan : clans) {
    co_await EndOfFrame();
    const Ref<Object> made = Instantiate(row, grid->Self());
    grid->Add(made);
    // Counted up before use, so the first row gets 1.
    made->Get<ShowClanItem>()->Initialize(++index, clan);
  }
}

void ClanView::ViewOtherClan(const std::string& clanId) { otherClan->ShowClanProfile(clanId); }

void ShowOtherClan::Describe(Type<ShowOtherClan>& type) {
  using Self = ShowOtherClan;
  KORVAN_FIELD_LIST(type, clanIcon, clanName, location, description, totalClanExp, grid, row, panel)
}

void ShowOtherClan::ShowClanProfile(const std::string& clanId) {
  API::EmitGetClanInfo({.clan_id = clanId}).Then(this, [this](const GetClanInfoResponse& reply) {
    // On failure the panel keeps its former content and isn't opened.
    if (!reply.Success()) return;
    ClanLook::ShowEmblem(*clanIcon, reply.clan.icon, &reply.clan.color);
    clanName->SetText(reply.clan.clan_name);
    location->SetText(reply.clan.clan_location);
    description->SetText(reply.clan.clan_description);
    // Opened once the clan's own texts are in; the members follow row by row.
    panel->SetActive(true);
    listing.Stop();
    listing = Run(PlayerListing(reply.clan));
  });
}

Routine ShowOtherClan::PlayerListing(Clan clan) {
  const std::vector<PlayerOfClan> players = ClanProfile::InListOrder(clan.players_cache);
  totalClanExp->SetText(std::to_string(clan.weekly_xp));
  co_await EndOfFrame();
  grid->Clean(true, "");
  int index = 0;
  for (const PlayerOfClan& player : players) {
    co_await EndOfFrame();
    const Ref<Object> made = Instantiate(row, grid->Self());
    grid->Add(made);
    made->Get<PlayerInCLan>()->Initialize(++index, player, /*editable=*/false);
  }
}

}  // namespace Korvan
