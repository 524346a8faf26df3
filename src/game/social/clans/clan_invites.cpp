/*
 * Lists the clans that have invited the player and sends the answers. Enabling the list asks the
 * server for the invitations, and a good reply replaces the old rows with one for each clan. A row
 * answers for itself through its two buttons. An accepted invitation ends in the stored clan id
 * and a refresh of the clan screen, which then moves from the search and invitations to the own
 * clan.
 */
#include "game/social/clans/clan_invites.h"

#include "engine/ui/ui.h"
#include "game/backend/data/external_database.h"
#include "game/backend/requests/clans.h"
#include "game/shell/widgets/grid_layout_size_fitter.h"
#include "game/social/clans/clan_look.h"
#include "game/social/clans/clan_screen.h"

namespace Korvan {

void ClanRequestItem::Describe(Type<ClanRequestItem>& type) {
  using Self = ClanRequestItem;
  KORVAN_FIELD_LIST(type, order, clanName, currentPlayerCount, maxplayerCount, clanIcon, accept, reject)
}

void ClanRequestItem::Initialize(int index, const Clan& clan) {
  clanId = clan.clan_id;
  order->SetText(ClanLook::Position(index));
  clanName->SetText(clan.clan_name);
  currentPlayerCount->SetText(std::to_string(clan.player_count));
  maxplayerCount->SetText(std::to_string(clan.maxplayer_count));
  ClanLook::ShowEmblem(*clanIcon, clan.icon, nullptr);
  // Initialize can run again on the same row, so the old handlers go first; otherwise one tap
  // would send several replies.
  accept->onClick.RemoveAll();
  accept->onClick.Add(this, [this] { Answer(true); });
  reject->onClick.RemoveAll();
  reject->onClick.Add(this, [this] { Answer(false); });
}

// The row goes at once; an accepted invitation makes the player a member once the server agrees.
void ClanRequestItem::Answer(bool yes) {
  if (const auto list = Self().GetInParents<GridLayoutSizeFitterComponent>()) list->RemoveObj(Self(), "");
  const auto sent = API::EmitReplyClanInvite({.clan_id = clanId, .reply = yes});
  if (!yes) return;
  // This continuation isn't tied to the row, which has already left the list: it carries the
  // clan's id by value and touches nothing of the row.
  sent.Then([clan = clanId](const Response& reply) {
    if (!reply.Success()) return;
    // The id has to be stored before the refresh, because RefeshUI reads it to choose what to
    // load.
    ExternalDatabase::clanId = clan;
    if (const auto screen = ClanSystemController::Instance()) screen->RefeshUI();
  });
}

void ClanRequest::Describe(Type<ClanRequest>& type) {
  using Self = ClanRequest;
  KORVAN_FIELD_LIST(type, row, grid)
  type.Operation("GetClanRequest", &Self::GetClanRequest);
}

void ClanRequest::GetClanRequest() {
  ClanLook::Waiting(grid, API::EmitGetMyClanInvites())
      .Then(this, [this](const GetMyClanInvitesResponse& reply) {
        if (!reply.Success()) return;
        // Rows are cleared only after a good reply, so a failed request leaves the earlier list in
        // place.
        grid->Clean(true, "");
        int index = 0;
        for (const Clan& clan : reply.invites) {
          const Ref<Object> made = Instantiate(row, grid->Self());
          grid->Add(made);
          made->Get<ClanRequestItem>()->Initialize(++index, clan);
        }
      });
}

}  // namespace Korvan
