/*
 * Keeps the portrait, balances and experience in step with the saved data. ProfileManager redraws
 * the portrait at Start and at each character spawn event. UIInfoHandler writes cash and gold once
 * at Start, then lets the change events of Database drive the labels: balances through
 * CashGoldSlider, experience directly.
 */
#include "game/social/profile/top_bar.h"

#include <algorithm>

#include "engine/content/scenes.h"
#include "engine/core/number_format.h"
#include "engine/ui/ui.h"
#include "game/backend/data/saved/currencies.h"
#include "game/backend/data/saved/progress.h"
#include "game/backend/data/saved/settings.h"
#include "game/backend/data/saved/standing.h"
#include "game/character/definitions/characters.h"
#include "game/character/match/character_info_controller.h"
#include "game/character/saved/saved_characters.h"
#include "game/shell/constants.h"
#include "game/shell/extensions/objects.h"
#include "game/shell/widgets/money_labels.h"
#include "game/social/profile/profile_view.h"

namespace Korvan {
namespace {

void CountToBalances() {
  // Changes are ignored outside the menu scene, so CashGoldSlider is addressed only there.
  if (Scenes::Current() == Constants::Menu) CashGoldSlider::Instance()->UpdateCashGold();
}

}  // namespace

void ProfileManager::Describe(Type<ProfileManager>& type) {
  type.Field("profilIcon", &ProfileManager::profilIcon).Operation("Change", &ProfileManager::Change);
}

void ProfileManager::Wake() {
  CharacterInfoController::characterSpawnEvent.Add(this, &ProfileManager::Change);
}

// The character's portrait is the player's picture until he picks one of his own in the icon shop, which a
// change of character must not undo. "0", the stored value's default, counts as not picked.
void ProfileManager::Change() {
  if (const std::string chosen = Database::CurrentIcon; chosen != "0" && Database::CheckIcon(chosen)) {
    ShowPlayerIcon(*profilIcon, chosen);
    return;
  }
  const std::string character = CharacterRuntimeItemInfoManager::Instance()->CurrentKey();
  // The character's key is what gets stored, while the picture is looked up by its
  // characterProfileName.
  Database::CurrentIcon = character;
  ShowPlayerIcon(*profilIcon, CharacterInfoSystem::Of(character).characterProfileName);
}

void UIInfoHandler::Describe(Type<UIInfoHandler>& type) {
  using Self = UIInfoHandler;
  KORVAN_FIELD_LIST(type, couldntLogin, debugg, xpText, cashText, goldText, profilePanel, topPanelCloseObject,
                    openCount)
  type.Operation("ResetPos", &Self::ResetPos);
}

void UIInfoHandler::Wake() {
  ClaimInstance();
  debugg->SetActive(Database::OpenCh);
}

void UIInfoHandler::OnEnable() {
  // The count drops by one at each enabling, but not below 0. From 2, the first enabling leaves 1
  // and moves nothing; the second reaches 0 and puts the panel in its place, as does every later
  // one.
  openCount = std::max(openCount - 1, 0);
  if (openCount > 0 || !profilePanel) return;
  SetActiveIfAny(topPanelCloseObject, false);
  ResetPos();
}

void UIInfoHandler::ResetPos() { profilePanel->SetAnchoredPosition({0, 0}); }

void UIInfoHandler::Start() {
  Database::CashChanged.Add(this, CountToBalances);
  Database::GoldChanged.Add(this, CountToBalances);
  Database::XpChanged.Add(this, &UIInfoHandler::ShowExperience);
  // The events report changes only, so the first balances are written here.
  cashText->SetText(FormatNumber(Database::Cash, "0,0"));
  goldText->SetText(FormatNumber(Database::Gold, "0,0"));
}

void UIInfoHandler::ShowExperience() {
  // xpText may be left unset, unlike the two balance labels.
  if (xpText) xpText->SetText(std::to_string(Database::Xp));
}

}  // namespace Korvan
