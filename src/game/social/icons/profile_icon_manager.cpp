/*
 * Lists the profile icons and lets the player look at them, buy them and put one in use. Load
 * reads the pictures and starts BuildIcons, which has MakeIcon create an entry for one picture
 * after another. A click on an entry runs ShowIcon, which remembers it in selectedIcon and
 * selectIconObject; AreUSure, BuyButton and SelectButton then work on what was remembered.
 * Database::CurrentIcon is the icon in use, and CurrentIconControl repaints the pictures after it
 * changes. DestroyProfileIcon empties the list, so the next Load builds it anew.
 */
#include "game/social/icons/profile_icon_manager.h"

#include <algorithm>

#include "engine/content/resources.h"
#include "engine/content/template.h"
#include "engine/core/log.h"
#include "engine/core/number_format.h"
#include "engine/render/texture.h"
#include "engine/ui/ui.h"
#include "game/backend/data/database.h"
#include "game/backend/data/saved/currencies.h"
#include "game/backend/data/saved/identity.h"
#include "game/backend/data/saved/standing.h"
#include "game/menus/characters/character_manager.h"
#include "game/shell/assets/resource_handler.h"
#include "game/shell/game_configs.h"
#include "game/shell/panels/menu_rotation_controller.h"
#include "game/social/profile/profile_view.h"
#include "game/social/profile/top_bar.h"

namespace Korvan {
namespace {

// Kept as the shop has always named it.
constexpr int kMisnamedIcon = 63;
// Spreads the building of a long list over time: 60 icons take at least 0.6 seconds.
constexpr double kSecondsBetweenIcons = 0.01;

std::string GroupedGerman(float value) { return FormatNumber(value, "N0", kGerman); }

// The numbered pictures of a folder, by the value of their numbers.
std::vector<Shared<Sprite>> NumberedPictures(std::string_view folder) {
  std::vector<std::pair<int, std::string>> numbered;
  for (const std::string& name : Resources::Names(folder)) {
    // For a name without a slash rfind gives npos, and adding 1 wraps it to 0, so the whole name
    // is used.
    const std::string_view last = std::string_view(name).substr(name.rfind('/') + 1);
    // A last part with a blank in it is left out whatever ParseInt makes of it, so "12 1" can't
    // pass for picture 12.
    if (const auto number = ParseInt(last); number && last.find(' ') == std::string_view::npos)
      numbered.emplace_back(*number, name);
  }
  // Pairs sort by number first, so 2 comes before 10, where sorting by name would put "10" first.
  // The place in this order is the k by which MakeIcon also finds the prices.
  std::ranges::sort(numbered);
  std::vector<Shared<Sprite>> pictures;
  for (const auto& [number, name] : numbered) pictures.push_back(Resources::Require<Sprite>(name));
  return pictures;
}

Ref<Object> Part(const Ref<Object>& icon, std::string_view name) { return icon->FindChild(name); }

}  // namespace

void ProfilleDialogBox::Describe(Type<ProfilleDialogBox>& type) {
  using Self = ProfilleDialogBox;
  KORVAN_FIELD_LIST(type, priceIcon, profileIcon, priceText, goldIcon, cashIcon)
}

void ProfilleDialogBox::ShowDialogBox(const std::string& id, bool isGold, float price) {
  priceIcon->SetSprite(isGold ? goldIcon : cashIcon);
  priceText->SetText(GroupedGerman(price));
  ShowPlayerIcon(*profileIcon, id);
  // Activated last, so the box doesn't open with the icon or price of an earlier question.
  Self().SetActive(true);
}

void ProfileIconManager::Describe(Type<ProfileIconManager>& type) {
  using Self = ProfileIconManager;
  KORVAN_FIELD_LIST(type, iconPath, iconTemplate, selectIconIndex, iconParentUI, DefaultIconsParentUI,
                    buyButton, selectButton, selectedButton, dvClubButton, buttons, topPanelIconImage,
                    myProfileIconImage, topPanelIcon, topPanelText, ownedColor, notOwnedColor, priceText,
                    goldImage, cashImage, goldColor, cashColor, goldSprite, cashSprite, waitingPanel,
                    changeProfilePanel, DialogBox)
  type.Operation("Load", &Self::Load)
      .Operation("AreUSure", &Self::AreUSure)
      .Operation("BuyButton", &Self::BuyButton)
      .Operation("SelectButton", &Self::SelectButton)
      .Operation("IconControl", &Self::IconControl)
      .Operation("DestroyProfileIcon", &Self::DestroyProfileIcon)
      .Operation("ClosePanel", &Self::ClosePanel);
}

// A gold price of 50 gives 50 gold whatever the cash table holds; a gold price of 0 falls back to
// the cash price, which may be 0 as well.
ProfileIconManager::IconPrice ProfileIconManager::PriceOf(std::string_view id) {
  const int i = GameConfigs::GetIconID(id);
  if (i < 0) return {};
  const int gold = GameConfigs::ProfilePearlsPrices[i];
  return {.isGold = gold != 0, .price = static_cast<float>(gold != 0 ? gold : GameConfigs::ProfilePrices[i])};
}

// The name doubles as the id under which an icon is owned, priced and saved as the current one.
// Changing this rule would cut saved icons off from their entries.
std::string ProfileIconManager::IconName(int k) { return std::to_string(k == kMisnamedIcon ? k + 1 : k); }

// On the menu's stack of panels, so that closing the shop brings back the profile it was opened from.
void ProfileIconManager::OnEnable() { MenuRotationController::Instance()->OpenObject(Self()); }
void ProfileIconManager::ClosePanel() { MenuRotationController::Instance()->CloseObject(Self()); }

void ProfileIconManager::Start() { CurrentIconControl(); }

Shared<Sprite> ProfileIconManager::SpriteOf(const std::string& id) const {
  return ResourceHandler::Get<Sprite>(RT::IconSpr, id);
}

void ProfileIconManager::CurrentIconControl() {
  // The top bar's picture is looked up until it is found and then kept. While there is none, the
  // loop below passes over the empty reference.
  if (!topPanelIconImage) {
    if (const auto topBar = Find<ProfileManager>()) topPanelIconImage = topBar->Picture();
  }
  for (const Ref<Image>& image : {topPanelIconImage, myProfileIconImage}) {
    if (image) ShowPlayerIcon(*image, Database::CurrentIcon);
  }
}

void ProfileIconManager::Load() {
  topPanelText->SetText(Database::Username);
  ShowPlayerIcon(*topPanelIcon, Database::CurrentIcon);
  icons = NumberedPictures(iconPath);
  // Entries built earlier are shown again at once, without the waiting panel.
  if (!iconUIObject.empty()) {
    changeProfilePanel->SetActive(true);
    return;
  }
  waitingPanel->SetActive(true);
  changeProfilePanel->SetActive(false);
  // An empty reference matches none of the buttons, so they all stay hidden until an icon is
  // current or clicked.
  IconButtonControl({});
  // A task, so that closing the shop halfway leaves no half-built list behind.
  RunTask(BuildIcons());
}

Routine ProfileIconManager::BuildIcons() {
  currentIcon = Database::CurrentIcon;
  // The shorter of the two decides: 70 pictures against 64 configured icons give 64 entries.
  // MakeIcon reads both price tables at k, so they must reach at least this far.
  const int count = std::min<int>(static_cast<int>(icons.size()), GameConfigs::Profile.size());
  for (int k = 0; k < count; ++k) {
    MakeIcon(k);
    co_await Seconds(kSecondsBetweenIcons);
  }
  waitingPanel->SetActive(false);
  changeProfilePanel->SetActive(true);
}

Ref<Object> ProfileIconManager::MakeIcon(int k) {
  const int cash = GameConfigs::ProfilePrices[k];
  // With cash 0 and gold 50 the entry shows 50 beside the gold sprite. With 0 in both tables it
  // goes among the default icons.
  const int shown = cash != 0 ? cash : GameConfigs::ProfilePearlsPrices[k];
  const Ref<Object> icon = Instantiate(iconTemplate, shown != 0 ? iconParentUI : DefaultIconsParentUI);
  iconUIObject.push_back(icon);
  icon->name = IconName(k);
  const bool current = icon->name == Database::CurrentIcon.Get();
  MarkSelected(icon, current);
  // The icon in use starts out as the marked one, so that the first click on another entry can
  // take its mark away.
  if (current) {
    selectIconObject = icon;
    CurrentIconControl();
    IconButtonControl(selectedButton);
  }
  Part(icon, "icon")->Get<Image>()->SetSprite(icons[k]);
  const Ref<Object> mark = Part(icon, "cashGoldIcon");
  mark->GetInChildren<Text>(Include::Inactive)->SetText(GroupedGerman(static_cast<float>(shown)));
  mark->Get<Image>()->SetSprite(cash != 0 ? cashSprite : goldSprite);
  ShowOwned(icon, Database::CheckIcon(icon->name));
  // The reference is tested at the click, since the entry can be destroyed while the manager lives
  // on.
  icon->Get<Button>()->onClick.Add(this, [this, icon] {
    if (icon) ShowIcon(icon->name, icon);
  });
  return icon;
}

// The mark is found by its position and the frame by its name, so the template must keep a child
// at selectIconIndex and a part called "cerceve" with an Image.
void ProfileIconManager::MarkSelected(const Ref<Object>& icon, bool selected) const {
  icon->Child(selectIconIndex)->SetActive(selected);
  Part(icon, "cerceve")->Get<Image>()->SetEnabled(selected);
}

// The colour works both ways, but the "closed" picture and the price are only ever taken away
// here. An entry once shown as owned doesn't get them back.
void ProfileIconManager::ShowOwned(const Ref<Object>& icon, bool owned) const {
  icon->Get<Image>()->SetColor(owned ? ownedColor : notOwnedColor);
  if (!owned) return;
  Part(icon, "closed")->Get<Image>()->SetEnabled(false);
  Part(icon, "cashGoldIcon")->SetActive(false);
}

// Moves the mark and previews the icon on the panel, but leaves Database::CurrentIcon alone. Only
// buying or selecting changes what is in use.
void ProfileIconManager::ShowIcon(const std::string& id, Ref<Object> icon) {
  // No icon may have matched the current one when the list was built.
  if (selectIconObject) MarkSelected(selectIconObject, false);
  MarkSelected(icon, true);
  ShowPlayerIcon(*topPanelIcon, id);
  selectedIcon = id;
  selectIconObject = icon;
  iconBuyed = Database::CheckIcon(id);
  dvClubIcon = GameConfigs::CheckDVClubIcon(id);

  // Ownership is asked first, so an icon that isn't owned offers the buy button even if its id
  // equals the current one.
  Ref<Object> action;
  if (!iconBuyed) {
    action = buyButton, iconState = "buy";
  } else if (id == Database::CurrentIcon.Get()) {
    action = selectedButton, iconState = "selected";
  } else {
    action = selectButton, iconState = "selec";
  }
  Log::Info("{} {}", iconState, id);
  IconButtonControl(action);
}

void ProfileIconManager::IconButtonControl(const Ref<Object>& shown) {
  for (const Ref<Object>& button : buttons) button->SetActive(button == shown);
  // The first test keeps an empty reference from counting as the buy button when that one is unset
  // too.
  if (shown && shown == buyButton) IconPriceControl();
}

// Reads selectedIcon, so ShowIcon has to set it before it brings up the buy button.
void ProfileIconManager::IconPriceControl() {
  const IconPrice cost = PriceOf(selectedIcon);
  isGold = cost.isGold;
  price = cost.price;
  priceText->SetColor(isGold ? goldColor : cashColor);
  priceText->SetText(ToText(static_cast<int>(price)));
  goldImage->SetActive(isGold);
  cashImage->SetActive(!isGold);
}

Ref<ProfilleDialogBox> ProfileIconManager::Dialog() const { return DialogBox->Get<ProfilleDialogBox>(); }

// Only asks. Nothing is paid until BuyButton runs, which works the price out again from the id.
void ProfileIconManager::AreUSure() {
  const IconPrice cost = PriceOf(selectedIcon);
  isGold = cost.isGold;
  price = cost.price;
  Dialog()->ShowDialogBox(selectedIcon, isGold, price);
}

void ProfileIconManager::BuyButton() {
  const IconPrice cost = PriceOf(selectedIcon);
  isGold = cost.isGold;
  price = cost.price;
  const Stored<int>& balance = isGold ? Database::Gold : Database::Cash;
  DialogBox->SetActive(false);
  // Without a chosen entry there is nothing to repaint as owned, so the purchase ends before any
  // money moves.
  if (!selectIconObject) return;
  // A balance equal to the price is enough: 500 against 500 goes through and leaves 0. With 499
  // the shortage panel opens, and balance and ownership stay as they were.
  if (balance.Get() < price) {
    Log::Info("Not enough {} for icon {}: {} of {}", isGold ? "gold" : "cash", selectedIcon, balance.Get(),
              price);
    MenuCharacterManager::Instance()->NotEnoughPanel(isGold ? NotEnoughInfo::Gold : NotEnoughInfo::Cash);
    return;
  }
  balance -= static_cast<int>(price);
  Database::AddIcon(selectedIcon);
  Database::CurrentIcon = selectedIcon;
  // Comes after the payment, the new icon and the change of the current one, so that a single save
  // covers all three.
  Database::Save(true);
  ShowOwned(selectIconObject, true);
  CurrentIconControl();
  IconButtonControl(selectedButton);
  RefreshProfileView();
}

void ProfileIconManager::SelectButton() {
  // Keeps an icon that isn't owned from being put in use, whichever way the operation was
  // triggered.
  if (!Database::CheckIcon(selectedIcon)) return;
  Database::CurrentIcon = selectedIcon;
  IconButtonControl(selectedButton);
  CurrentIconControl();
  RefreshProfileView();
  Database::Save(true);
}

void ProfileIconManager::RefreshProfileView() const {
  // Hidden views are included, so a profile that is opened again later already has the new icon.
  // Views of other players are left alone.
  for (const auto& view : FindAll<Menu::Profile::ProfileView>(Include::Inactive)) {
    if (view->Infos.IsSelf) {
      view->Infos.Icon = Database::CurrentIcon;
      view->UpdateProfile();
    }
  }
}

void ProfileIconManager::IconControl() {
  for (const Ref<Object>& icon : iconUIObject) {
    // A destroyed entry leaves an empty reference in the list, which must not be followed.
    if (!icon) continue;
    if (icon->name == Database::CurrentIcon.Get()) CurrentIconControl();
    icon->Get<Image>()->SetColor(Database::CheckIcon(icon->name) ? ownedColor : notOwnedColor);
  }
}

void ProfileIconManager::DestroyProfileIcon() {
  // Building stops first, or BuildIcons could go on adding entries to the list that is being
  // emptied.
  StopRoutines();
  for (const Ref<Object>& parent : {iconParentUI, DefaultIconsParentUI}) {
    // Walks a copy, because destroying a child can change the parent's own list during the loop.
    for (const Ref<Object>& child : std::vector(parent->Children())) {
      child->SetActive(false);
      Destroy(child);
    }
  }
  iconUIObject.clear();
  selectIconObject = {};
  selectedIcon.clear();
}

}  // namespace Korvan
