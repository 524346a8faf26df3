/*
 * Searches for players by name, lists them in pooled rows and sends friend requests or clan
 * invitations from those rows. SearchPlayers clears the old rows and shows the waiting sign before
 * it asks the server; the answer either brings back the hint or fills the rows. A row reports a
 * sent request to the open search screen, which remembers the name for the run and shows a notice.
 * Rows are reused, so Initialize sets every button and colour afresh.
 */
#include "game/social/friends/player_search.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/render/texture.h"
#include "engine/ui/ui.h"
#include "game/backend/data/external_database.h"
#include "game/backend/data/saved/identity.h"
#include "game/backend/data/saved/progress.h"
#include "game/backend/data/saved/standing.h"
#include "game/backend/json_text.h"
#include "game/backend/requests/clans.h"
#include "game/backend/requests/friends.h"
#include "game/shell/widgets/grid_layout_size_fitter.h"
#include "game/social/profile/player_level.h"
#include "game/social/profile/profile_view.h"

namespace Korvan {
namespace {

constexpr float kDimmed = 0.5f;

// Either match is enough to count as the own player.
bool IsSelf(const KVFriendPlayerData& player) {
  return player.username == Database::Username.Get() || player.idnumber == Database::IdNumber.Get();
}

// Co-leaders and leaders may invite into the clan.
bool MayInviteToClan() {
  const int rank = ExternalDatabase::clanRank;
  return !IsBlank(ExternalDatabase::clanId.Get()) && (rank == 1 || rank == 2);
}

}  // namespace

void SearchAddSent::Describe(Type<SearchAddSent>& type) {
  type.Field("invitedText", &SearchAddSent::invitedText);
}

void SearchAddSent::SentCallback(const std::string& name) {
  // The notice switches its own object on, so it can be left inactive until a request goes out.
  Self().SetActive(true);
  invitedText->SetRich(false);
  invitedText->SetText("\"" + name + "\"");
}

void SearchAddPlayer::Describe(Type<SearchAddPlayer>& type) {
  using Self = SearchAddPlayer;
  KORVAN_FIELD_LIST(type, infoTxtGO, waitingGO, gridRect, pName, searchAddSent)
  type.Operation("SearchPlayers", &Self::SearchPlayers);
}

Ref<SearchAddPlayer> SearchAddPlayer::Live() { return Find<SearchAddPlayer>(); }

// Reset and InitializePanels use the fitter without a check, so this has to run before the first
// search.
void SearchAddPlayer::Wake() { gridSizeFitter = gridRect->Get<GridLayoutSizeFitterComponent>(); }

void SearchAddPlayer::SearchPlayers() {
  const std::string typed = pName->GetText();
  // A blank name sends nothing and leaves the rows of the last search in place, with the hint
  // shown.
  if (IsBlank(typed)) return EnableUiObjects(true, false);
  Reset();
  EnableUiObjects(false, true);
  API::EmitSearchPlayer({.name = typed}).Then(this, [this](const SearchPlayerResponse& reply) {
    if (!reply.Success()) return Log::Info("response failed.");
    if (reply.searchDt.empty()) return EnableUiObjects(true, false);
    // Keeps the answer whole, the own player included; InitializePanels does the skipping.
    currentFoundPlayers = reply.searchDt;
    EnableUiObjects(false, false);
    InitializePanels(reply.searchDt);
  });
}

void SearchAddPlayer::InviteSent(const std::string& name) {
  sendeds.push_back(name);
  searchAddSent->SentCallback(name);
}

void SearchAddPlayer::EnableUiObjects(bool info, bool waiting) {
  infoTxtGO->SetActive(info);
  waitingGO->SetActive(waiting);
}

void SearchAddPlayer::Reset() { gridSizeFitter->Clean(true, kPool); }

void SearchAddPlayer::InitializePanels(const std::vector<KVFriendPlayerData>& players) {
  for (int position = 0; position < static_cast<int>(players.size()); ++position) {
    if (IsSelf(players[position])) continue;
    // A row that throws is logged and passed over, so the remaining players still get theirs.
    try {
      if (const auto row = gridSizeFitter->AddFromPool(kPool)) {
        row->Get<SearchedPlayerPanel>()->Initialize(players[position], position);
      }
    } catch (const std::exception& error) {
      Log::Error("{}", error.what());
    }
  }
  Log::Info("{}", Utils::ToJson(players));
}

void SearchedPlayerPanel::Describe(Type<SearchedPlayerPanel>& type) {
  using Self = SearchedPlayerPanel;
  KORVAN_FIELD_LIST(type, lvlTxt, nameTxt, playerIcon, mainImage, inviteBut, clan, color1, color2)
  type.Operation("SendInvite", &Self::SendInvite).Operation("InviteToClan", &Self::InviteToClan);
}

void SearchedPlayerPanel::Initialize(const KVFriendPlayerData& player, int position) {
  lvlTxt->SetText(fmt::format("{} lvl", PlayerLevel::CalculateLevel(player.Xp)));
  shownName = player.username;
  idnumber = player.idnumber;
  nameTxt->SetRich(false);
  nameTxt->SetText(player.username);
  ShowPlayerIcon(*playerIcon, player.icon);
  // Friends are matched by username, not by id number.
  InitializeButton(std::ranges::count(ExternalDatabase::KVFriends(), player.username) > 0);
  // A reused row may have shown the button to a leader who has left the clan since.
  clan->Self().SetActive(MayInviteToClan());
  clan->SetInteractable(true);
  // Stripes by place in the answer: 0 gets color1, 1 gets color2, 2 gets color1 again.
  mainImage->SetColor(position % 2 == 0 ? color1 : color2);
}

void SearchedPlayerPanel::InitializeButton(bool alreadyFriend) {
  // Sets both states, since a reused row may still be dimmed from a request sent to the player it
  // showed before.
  SetButtonProps(!alreadyFriend, alreadyFriend ? kDimmed : 1);
}

void SearchedPlayerPanel::SetButtonProps(bool interactable, float alpha) {
  inviteBut->SetInteractable(interactable);
  // The group is optional; without one the button is switched but not dimmed.
  if (const auto group = inviteBut->Get<Group>()) group->SetAlpha(alpha);
}

void SearchedPlayerPanel::SendInvite() {
  // Off before anything is sent, so a second press of the button does not repeat the request.
  SetButtonProps(false, kDimmed);
  // The name is recorded and the notice shown without waiting for the server. If no search screen
  // is found, the request below still goes out.
  if (const auto search = SearchAddPlayer::Live()) search->InviteSent(shownName);
  // The username and id number are those of the player asked; icon, Xp and issub are the sender's
  // own.
  API::SendFriendRequest({.username = shownName,
                          .idnumber = idnumber,
                          .icon = Database::CurrentIcon.Get(),
                          .Xp = Database::Xp.Get(),
                          .issub = Database::Subscription.Get()});
}

void SearchedPlayerPanel::InviteToClan() {
  // Tested again at the press, because the clan or rank may have changed since Initialize showed
  // the button.
  if (!MayInviteToClan()) return;
  API::EmitInviteClanRequest({.clan_id = ExternalDatabase::clanId.Get(), .invited_id = idnumber});
  clan->SetInteractable(false);
}

// Drops the icon when the row is disabled; Initialize asks for the next player's.
void SearchedPlayerPanel::OnDisable() { playerIcon->SetSprite({}); }

}  // namespace Korvan
