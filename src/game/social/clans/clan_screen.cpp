/*
 * Opens the clan screen and decides which part of it is shown. Opening needs a live connection and
 * a valid session, otherwise the login panel appears. The stored clan id then drives everything:
 * without one the create area, with its search and invitations, is shown, and with one the own
 * clan. ChagePanel switches tabs by that rule, and RefeshUI reloads the data after membership has
 * changed, so code that changes the clan id must do so before calling it.
 */
#include "game/social/clans/clan_screen.h"

#include "engine/ui/ui.h"
#include "game/backend/data/external_database.h"
#include "game/backend/requests/clans.h"
#include "game/backend/requests/session.h"
#include "game/backend/session/socket_manager.h"
#include "game/shell/language/translate.h"
#include "game/social/clans/clan_invites.h"
#include "game/social/clans/clan_profile.h"
#include "game/social/clans/clan_search.h"

namespace Korvan {
namespace {

bool HasClan() { return !ExternalDatabase::clanId.Get().empty(); }

void SetActive(const Ref<Object>& object, bool value) {
  if (object) object->SetActive(value);
}

}  // namespace

void ClanSystemController::Describe(Type<ClanSystemController>& type) {
  using Self = ClanSystemController;
  KORVAN_FIELD_LIST(type, content, clubBackground, footer, loginPanel, clanSeacrh, clanRequest, clanProfile,
                    normalTextColor, selectedTextColor, closingLayouts, panels)
  type.Operation("OpenClanPanel", &Self::OpenClanPanel)
      .Operation("CloseClanPanel", &Self::CloseClanPanel)
      .Operation("ChagePanel", &Self::ChagePanel)
      .Operation("CloseAllPanels", &Self::CloseAllPanels)
      .Operation("RefeshUI", &Self::RefeshUI);
}

// The latest subscriber takes the push; the subscription ends with this object.
void ClanSystemController::Start() {
  API::OnReplyClanApplication.RemoveAll();
  API::OnReplyClanApplication.Add(this, &ClanSystemController::OnReplyClanApplication);
}

void ClanSystemController::OpenClanPanel() {
  // Without a connection the session check is skipped and the player goes straight to the login
  // panel.
  if (!KVSocketManager::AlreadyConnected) {
    SetActive(loginPanel, true);
    return;
  }
  API::EmitCheckSession().Then(this, [this](const Response& reply) {
    if (!reply.Success()) {
      SetActive(loginPanel, true);
      return;
    }
    SetActive(loginPanel, false);
    SetActive(clubBackground, true);
    // Asking for the create tab suits both cases, because ChagePanel turns it into the own clan's
    // tab for a player who has a clan.
    ChagePanel(static_cast<int>(ClubPanelSelection::create));
    SetActive(footer, true);
    SetActive(content, true);
  });
}

void ClanSystemController::CloseClanPanel() {
  SetActive(footer, false);
  SetActive(clubBackground, false);
  SetActive(content, false);
}

void ClanSystemController::ChagePanel(int typeNum) {
  auto tab = static_cast<ClubPanelSelection>(typeNum);
  const bool inClan = HasClan();
  // Areas and closing layouts are handled before the early return below, so choosing the current
  // tab again still closes open layouts and follows a change of membership.
  ShowAreas(inClan);
  CloseAllPanels();
  // Create and ownClan exclude each other, so a request for the wrong one is redirected: a member
  // who asks for create gets ownClan. Other tabs pass unchanged.
  if (!inClan && tab == ClubPanelSelection::ownClan) tab = ClubPanelSelection::create;
  if (inClan && tab == ClubPanelSelection::create) tab = ClubPanelSelection::ownClan;
  // The comparison comes after the redirect, so it is the tab really shown that counts.
  if (tab == currentType) return;
  currentType = tab;
  SelectTab(tab);
}

void ClanSystemController::ShowAreas(bool inClan) {
  if (const auto* create = panels.Find(ClubPanelSelection::create))
    SetActive(create->MainGameObject, !inClan);
  if (const auto* own = panels.Find(ClubPanelSelection::ownClan)) SetActive(own->MainGameObject, inClan);
}

void ClanSystemController::SelectTab(ClubPanelSelection chosen) {
  // Every tab is reset before the chosen one is marked, so at most one stays selected; a tab
  // missing from panels leaves all of them unselected.
  for (const auto& [tab, parts] : panels) {
    if (parts.txt) parts.txt->SetColor(normalTextColor);
    SetActive(parts.selected, false);
    SetActive(parts.Panel, false);
  }
  const auto* found = panels.Find(chosen);
  if (!found) return;
  if (found->txt) found->txt->SetColor(selectedTextColor);
  SetActive(found->selected, true);
  SetActive(found->Panel, true);
}

void ClanSystemController::CloseAllPanels() {
  for (const Ref<Object>& layout : closingLayouts) SetActive(layout, false);
}

void ClanSystemController::RefeshUI() {
  const bool inClan = HasClan();
  // Only the lists of the visible area are loaded: random clans and invitations without a clan,
  // the profile with one.
  if (!inClan) {
    if (clanSeacrh) clanSeacrh->GetRandomClans();
    if (clanRequest) clanRequest->GetClanRequest();
  } else if (clanProfile) {
    clanProfile->ShowClanProfile();
  }
  ShowAreas(inClan);
}

void ClanSystemController::OnReplyClanApplication(const OnReplyClanApplicationResponse& push) {
  // Stored first because RefeshUI reads it. A push with an empty id therefore leads back to the
  // search and invitations.
  ExternalDatabase::clanId = push.clan_id;
  RefeshUI();
}

void ClanPopupManager::Describe(Type<ClanPopupManager>& type) {
  using Self = ClanPopupManager;
  KORVAN_FIELD_LIST(type, inpfoPopup, infoText)
  type.Operation("ShowInfoPopup", &Self::ShowInfoPopup);
}

void ClanPopupManager::ShowInfoPopup(const std::string& info) {
  // The text is used as a translation key; an empty one is shown as it is, without a lookup.
  infoText->SetText(info.empty() ? std::string() : Tr(info));
  inpfoPopup->SetActive(true);
}

}  // namespace Korvan
