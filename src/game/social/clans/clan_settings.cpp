/*
 * Edits the own clan's settings and sells its upgrades. ExternalDatabase holds the last known
 * values: GetCurrentValues copies them into the form and the private fields, and UINormalize
 * derives from those fields which objects show. Saving and buying send a request first and write
 * the cache only from an accepted reply. SetCountries has to fill the dropdown before
 * GetCurrentValues can find the clan's country in it.
 */
#include "game/social/clans/clan_settings.h"

#include "engine/core/strings.h"
#include "engine/ui/ui.h"
#include "game/backend/data/external_database.h"
#include "game/backend/data/saved/currencies.h"
#include "game/backend/requests/clans.h"
#include "game/shell/constants.h"
#include "game/shell/language/translate.h"

namespace Korvan {

void ClanSettings::Describe(Type<ClanSettings>& type) {
  using Self = ClanSettings;
  KORVAN_FIELD_LIST(type, privatePrice, maxPLayerCount, countries, description, boostTo40, boostTo50,
                    boostPrivate, privateSettings, isPrivateTick, infoPopup, infoText)
  type.Operation("SetCountries", &Self::SetCountries)
      .Operation("GetCurrentValues", &Self::GetCurrentValues)
      .Operation("UINormalize", &Self::UINormalize)
      .Operation("SaveClanStettings", &Self::SaveClanStettings)
      .Operation("PriavteClan", &Self::PriavteClan)
      .Operation("BoostPrivate", &Self::BoostPrivate)
      .Operation("BoostMemmberCount", &Self::BoostMemmberCount);
}

void ClanSettings::SetCountries() {
  std::vector<std::string> names;
  for (const std::string_view name : Constants::CountryNames()) names.emplace_back(name);
  countries->SetOptions(names);
}

// Reloads the form from the cache, which drops any edit that wasn't saved.
void ClanSettings::GetCurrentValues() {
  description->SetText(ExternalDatabase::clanDescription);
  const std::string country = ExternalDatabase::clanCountry;
  const auto& options = countries->Options();
  for (std::size_t i = 0; i < options.size(); ++i) {
    // The country is matched by its text, since the cache holds a name and the dropdown wants an
    // index. Without a match the dropdown keeps its present choice.
    if (options[i].text == country) {
      countries->SetValueSilently(static_cast<int>(i));
      break;
    }
  }
  hasPrivate = ExternalDatabase::clanHasPrivate;
  isVisible = ExternalDatabase::clanVisibility;
  maxPlayer = ExternalDatabase::clanMaxCount;
  UINormalize();
}

void ClanSettings::UINormalize() {
  // A clan without the option shows the purchase again, as after a change of clan.
  boostPrivate->SetActive(!hasPrivate);
  privateSettings->SetActive(hasPrivate);
  // The tick means hidden, so it is the reverse of isVisible, and it shows only once the option is
  // owned.
  isPrivateTick->SetActive(hasPrivate && !isVisible);
  // The limits are sold in order: at 30 only the step to 40 shows, at 40 only the step to 50, and
  // at 50 neither.
  boostTo40->SetActive(maxPlayer != 40 && maxPlayer != 50);
  boostTo50->SetActive(maxPlayer == 40);
}

// Changes the form alone; the server hears of it with the next SaveClanStettings or BoostPrivate.
void ClanSettings::PriavteClan() {
  isVisible = !isVisible;
  isPrivateTick->SetActive(!isVisible);
}

void ClanSettings::SaveClanStettings() {
  if (IsBlank(description->GetText())) {
    Inform(Tr("Clan Description can't be empty!"));
    return;
  }
  // The values are fixed here and captured with the reply, so the cache gets what was sent even if
  // the player goes on editing while the request runs.
  const ChangeClanProperty change{.clan_id = ExternalDatabase::clanId,
                                  .clan_description = description->GetText(),
                                  .clan_location = countries->SelectedText(),
                                  .clan_visibility = isVisible,
                                  .clan_hasprivate = hasPrivate};
  API::EmitSaveClanSettings(change).Then(this, [this, change](const Response& reply) {
    if (!reply.Success() || reply.code != 0) return;
    // The next save starts from what the server holds now.
    ExternalDatabase::clanDescription = change.clan_description;
    ExternalDatabase::clanCountry = change.clan_location;
    ExternalDatabase::clanVisibility = change.clan_visibility;
    ExternalDatabase::clanHasPrivate = change.clan_hasprivate;
    Inform(Tr("Successfully changed clan Settings!"));
  });
}

void ClanSettings::BoostPrivate() {
  if (paying) return;
  // Exactly 80 gold is enough; 79 is refused before anything is sent.
  if (Database::Gold < kPrivatePrice) {
    Inform(Tr("You don't have enough gold to unlock account visibility option!"));
    return;
  }
  // The purchase travels as a settings change with clan_hasprivate set. The country comes from the
  // cache, so a dropdown choice that wasn't saved is not sent along.
  const ChangeClanProperty change{.clan_id = ExternalDatabase::clanId,
                                  .clan_description = description->GetText(),
                                  .clan_location = ExternalDatabase::clanCountry,
                                  .clan_visibility = isVisible,
                                  .clan_hasprivate = true};
  paying = true;
  // The payment completes without the panel; the panel only shows it.
  const Ref<ClanSettings> panel(this);
  API::EmitSaveClanSettings(change)
      .Then([panel, change](const Response& reply) {
        // Cleared before the reply is judged, so a refusal also leaves the player free to try
        // again.
        if (panel) panel->paying = false;
        if (!reply.Success() || reply.code != 0) return;
        Database::Gold -= kPrivatePrice;
        ExternalDatabase::clanHasPrivate = true;
        ExternalDatabase::clanDescription = change.clan_description;
        ExternalDatabase::clanVisibility = change.clan_visibility;
        // The gold and the cache are settled by now; what follows touches the panel, which may be
        // gone.
        if (!panel) return;
        panel->hasPrivate = true;
        panel->UINormalize();
        panel->Inform(
            Tr("Now that you have visibility option unlocked, you can hide your clan from other players!"));
      })
      .Catch([panel](const std::exception&) {
        // A request that fails brings no reply, and without this the flag would block every later
        // purchase on this panel.
        if (panel) panel->paying = false;
      });
}

// Level 1 buys a limit of 40 for 250 gold; any other level buys 50 for 500. Price and limit are
// captured, so the reply settles the same purchase that was checked here.
void ClanSettings::BoostMemmberCount(int level) {
  if (paying) return;
  const int price = level == 1 ? kBoostTo40Price : kBoostTo50Price;
  const int limit = level == 1 ? 40 : 50;
  if (Database::Gold < price) {
    Inform(Tr("You don't have enough gold for boost max clan member count!"));
    return;
  }
  paying = true;
  const Ref<ClanSettings> panel(this);
  API::EmitBoostClan({.boost_level = level})
      .Then([panel, price, limit](const Response& reply) {
        if (panel) panel->paying = false;
        if (!reply.Success()) return;
        Database::Gold -= price;
        // GetCurrentValues reads the limit from here, so a reopened panel offers the right next
        // step.
        ExternalDatabase::clanMaxCount = limit;
        if (!panel) return;
        panel->Inform(Tr("Now your clan max player count is {0} !", limit));
        panel->maxPlayer = limit;
        panel->UINormalize();
      })
      .Catch([panel](const std::exception&) {
        if (panel) panel->paying = false;
      });
}

void ClanSettings::Inform(const std::string& text) {
  if (infoText) infoText->SetText(text);
  if (infoPopup) infoPopup->SetActive(true);
}

}  // namespace Korvan
