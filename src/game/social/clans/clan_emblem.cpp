/*
 * Lets a clan choose its emblem and tint and pay for the change with gold. Opening loads the
 * sprites in number order and previews the saved look; clicking a tile records the choice in
 * selectedIndex, and the colour is read from the picker's static tempColor. SaveAndExit sends both
 * to the server, while ClearChangesExit goes back to the saved look. An emblem's number is also
 * used as its position in icons, so the sprite names must run from 0 without gaps for the two to
 * agree.
 */
#include "game/social/clans/clan_emblem.h"

#include <algorithm>
#include <charconv>

#include "engine/content/resources.h"
#include "engine/render/texture.h"
#include "engine/ui/ui.h"
#include "game/backend/data/external_database.h"
#include "game/backend/data/saved/currencies.h"
#include "game/backend/requests/clans.h"
#include "game/shell/language/translate.h"
#include "game/social/clans/color_pick.h"

namespace Korvan {
namespace {

// A name that is no number sorts first, as 0.
int NumberOf(std::string_view name) {
  // from_chars leaves the 0 in place when no digits lead or the number doesn't fit an int, and
  // stops at the first other character: "12" gives 12, "7b" gives 7.
  int number = 0;
  std::from_chars(name.data(), name.data() + name.size(), number);
  return number;
}

// The profile's emblem and tint, as the clan last saved them.
struct SavedEmblem {
  int icon = 0;
  std::vector<float> colour;
};

SavedEmblem Emblem() {
  return {NumberOf(ExternalDatabase::clanIcon.Get()), ExternalDatabase::clanColor.Get()};
}

Color TintOf(const std::vector<float>& colour) {
  if (colour.size() < 3) return {1, 1, 1, 1};
  return {Clamp01(colour[0]), Clamp01(colour[1]), Clamp01(colour[2]), 1};
}

}  // namespace

void ClanEmblemItem::Describe(Type<ClanEmblemItem>& type) {
  using Self = ClanEmblemItem;
  KORVAN_FIELD_LIST(type, clanIcon, selected, index)
  type.Operation("OpenSelected", &Self::OpenSelected).Operation("CloseSelected", &Self::CloseSelected);
}

void ClanEmblemItem::Initialize(const Shared<Sprite>& sprite, int number) {
  clanIcon->SetSprite(sprite);
  index = number;
}

void ClanEmblemItem::OpenSelected() { selected->SetActive(true); }
void ClanEmblemItem::CloseSelected() { selected->SetActive(false); }

void ClanEmblemManager::Describe(Type<ClanEmblemManager>& type) {
  using Self = ClanEmblemManager;
  KORVAN_FIELD_LIST(type, iconPath, item, parent, clanIcon, colorPick, picker, clanNameValidationPopup,
                    result)
  type.Operation("OpenClanEmblemChange", &Self::OpenClanEmblemChange)
      .Operation("SaveAndExit", &Self::SaveAndExit)
      .Operation("ClearChangesExit", &Self::ClearChangesExit);
}

std::vector<Shared<Sprite>> ClanEmblemManager::LoadEmblems(std::string_view folder) {
  std::vector<Shared<Sprite>> sprites = Resources::LoadAll<Sprite>(std::string(folder) + '/');
  // Sorted as numbers, since as text "10" would come before "2".
  std::ranges::sort(sprites, {}, [](const Shared<Sprite>& sprite) { return NumberOf(sprite->Name()); });
  return sprites;
}

void ClanEmblemManager::OpenClanEmblemChange() {
  const SavedEmblem saved = Emblem();
  selectedIndex = saved.icon;
  icons = LoadEmblems(iconPath);
  // An untouched picker saves the tint that the preview shows: the clan's own.
  ShowPreview(selectedIndex, TintOf(saved.colour));
  // The picker takes its start colour as it is enabled, after this.
  Run(SetPickerColour(TintOf(saved.colour)));
  if (iconUIObject.empty() && !listing) listing = Run(ClamEmblemsListing());
}

Routine ClanEmblemManager::SetPickerColour(Color tint) {
  co_await NextFrame();
  if (picker) picker->Show(tint);
}

Routine ClanEmblemManager::ClamEmblemsListing() {
  // Starts at 1, so the sprite at position 0 gets no tile.
  for (int i = 1; i < static_cast<int>(icons.size()); ++i) {
    const Ref<Object> made = Instantiate(item, parent);
    made->Get<ClanEmblemItem>()->Initialize(icons[static_cast<std::size_t>(i)], i);
    iconUIObject.push_back(made);
    // ShowIcon turns this name back into the position, so it must stay the plain number.
    made->name = std::to_string(i);
    made->Get<Button>()->onClick.Add(this, [this, made] { ShowIcon(made->name, made); });
    co_await Seconds(0.01);
  }
}

void ClanEmblemManager::ShowIcon(const std::string& iconname, const Ref<Object>& icon) {
  const int number = NumberOf(iconname);
  if (number < 0 || number >= static_cast<int>(icons.size())) return;
  selectedIndex = number;
  // Clears the old mark before setting the new one, so one tile at most is marked.
  Unmark();
  if (icon) {
    icon->Get<ClanEmblemItem>()->OpenSelected();
    selectIconObject = icon;
  }
  clanIcon->SetSprite(icons[static_cast<std::size_t>(number)]);
}

void ClanEmblemManager::Unmark() {
  if (selectIconObject) selectIconObject->Get<ClanEmblemItem>()->CloseSelected();
  selectIconObject = {};
}

void ClanEmblemManager::ShowPreview(int number, Color tint) {
  // A saved number outside the list keeps the sprite that is there, but the tint is still
  // previewed.
  if (number >= 0 && number < static_cast<int>(icons.size()))
    clanIcon->SetSprite(icons[static_cast<std::size_t>(number)]);
  if (colorPick) colorPick->Preview(tint);
}

void ClanEmblemManager::SaveAndExit() {
  if (Database::Gold < kPrice) {
    result->SetText(Tr("You have not enough money"));
    clanNameValidationPopup->SetActive(true);
    return;
  }
  const Color picked = ClanColorPickMain::tempColor;
  const std::vector<float> colour{picked.r, picked.g, picked.b};
  // The reply handler gets copies and no pointer to this object, as the panel is closed without
  // waiting for it.
  const int icon = selectedIndex;
  API::EmitChangeClanIcon({.clan_id = ExternalDatabase::clanId, .icon = icon, .color = colour})
      .Then([icon, colour](const Response& reply) {
        if (!reply.Success()) return;
        // Gold is taken and the local profile changed after the server has agreed, so a refusal
        // costs no gold.
        Database::Gold -= kPrice;
        ExternalDatabase::clanIcon = std::to_string(icon);
        ExternalDatabase::clanColor = colour;
      });
  Unmark();
  Self().SetActive(false);
}

void ClanEmblemManager::ClearChangesExit() {
  const SavedEmblem saved = Emblem();
  // selectedIndex is left alone here; the next opening sets it from the saved emblem.
  ShowPreview(saved.icon, TintOf(saved.colour));
  Unmark();
  Self().SetActive(false);
}

}  // namespace Korvan
