/*
 * Founds a clan from a typed name. SendCreateClan first asks Refusal, which checks the name and
 * the gold locally, and sends the request only if there is no message. The reply then takes the
 * gold and stores the clan if one was founded, and Outcome words the result for the popup.
 */
#include "game/social/clans/create_clan.h"

#include "engine/core/strings.h"
#include "engine/ui/ui.h"
#include "game/backend/data/database.h"
#include "game/backend/data/external_database.h"
#include "game/backend/data/saved/currencies.h"
#include "game/backend/player_manager.h"
#include "game/backend/requests/clans.h"
#include "game/social/clans/clan_screen.h"

namespace Korvan {
namespace {

// Taken only once the server has founded the clan, so a refused name costs nothing.
void Found(const Clan& clan) {
  Database::Gold -= CreateClan::kPrice;
  Database::Save(true);
  Managers::PlayerManager::SaveUserData();
  ExternalDatabase::SetClanInfos(clan);
}

}  // namespace

void CreateClan::Describe(Type<CreateClan>& type) {
  using Self = CreateClan;
  KORVAN_FIELD_LIST(type, clanName)
  type.Operation("SendCreateClan", &Self::SendCreateClan);
}

// The first failing check gives the message. Spaces around the name are not counted, so a name of
// spaces alone is empty; 20 characters and 250 gold both still pass.
std::string CreateClan::Refusal(const std::string& typed) {
  const std::string_view name = Trim(typed);
  if (name.empty()) return "Clan name can't be empty!";
  if (Database::Gold < kPrice) return "You have not enough money for creating clan!";
  if (CharacterCount(name) > kMaxNameCharacters) return "Clan name can't exceed 20 characters!";
  return {};
}

// The same code differs with Success: 2 is an unknown error on a failed reply, but a name already
// taken on a successful one.
std::string CreateClan::Outcome(const CreateClanResponse& reply) {
  if (!reply.Success()) {
    if (reply.code == 1) return "Clan name can't exceed 20 characters.";
    if (reply.code == 2) return "Unknown error.";
    return {};
  }
  if (reply.code == 2) return "The name you specified is already being used.";
  if (reply.code == 0) return "Clan has been succesfully created!";
  return {};
}

void CreateClan::SendCreateClan() {
  const std::string typed = clanName->GetText();
  if (const std::string refusal = Refusal(typed); !refusal.empty()) {
    ClanPopupManager::Show(refusal);
    return;
  }
  // No owner: a clan founded on the server is paid for even if the screen has gone meanwhile.
  API::EmitCreateClan({.clan_name = typed}).Then([](const CreateClanResponse& reply) {
    // Success alone is not enough, since a taken name also arrives as a successful reply, with
    // code 2.
    if (reply.Success() && reply.code == 0) Found(reply.clan);
    ClanPopupManager::Show(Outcome(reply));
  });
}

}  // namespace Korvan
