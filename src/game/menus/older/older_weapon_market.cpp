/*
 * Lists the weapons a character lacks, row by row, and takes the player from a selected row
 * through crafting to buying. A row's click travels through a static event to the market
 * controller, which marks the row, sets the buttons and fills the detail panel. The buy controller
 * copies the character and weapon names when its questions are filled, and checks them against the
 * live selection before it charges. After a purchase the list is rebuilt from the character's
 * record, so that record has to hold the new weapon by then.
 */
#include "game/menus/older/older_weapon_market.h"

#include <algorithm>
#include <array>

#include "engine/content/resources.h"
#include "engine/content/template.h"
#include "engine/core/number_format.h"
#include "engine/render/texture.h"
#include "engine/ui/ui.h"
#include "game/backend/data/database.h"
#include "game/backend/data/saved/currencies.h"
#include "game/backend/data/saved/inventory.h"
#include "game/character/definitions/items.h"
#include "game/character/saved/saved_characters.h"
#include "game/menus/older/older_characters.h"
#include "game/menus/widgets/pictures.h"
#include "game/shell/language/translate.h"

namespace Korvan {
namespace {

// Every weapon of this market has the same price and craft cost.
template <class Row>
BalanceTable<Row> FlatTable() {
  // Being in this list is also what puts a weapon on sale, because SortNotOwned skips keys that
  // have no price row.
  OrderedMap<std::string, Row> table;
  for (const char* key : {"RuntimeAssaultRifle_01", "RuntimeAssaultRifle_02",
                          "RuntimeAssaultRifle_03", "RuntimeAxe_01",
                          "RuntimeBat_01",          "RuntimeButcher_01",
                          "RuntimeFireAxe_01",      "RuntimeHybrid_01",
                          "RuntimeHybrid_02",       "RuntimeHybrid_03",
                          "RuntimeMachete_01",      "RuntimeMachineGun_02",
                          "RuntimePistol_01",       "RuntimeRevolver_01",
                          "RuntimeRevolver_02",     "RuntimeRocketLauncher_01",
                          "RuntimeShotgun_01",      "RuntimeSniperRifle_01",
                          "RuntimeSubMGun_01",      "RuntimeSubMGun_02",
                          "RuntimeSubMGun_03",      "RuntimeBombPropane_01",
                          "RuntimeSword_01"}) {
    // Both row types take the same three values in the same order: an amount of 100, gold, not
    // free. For a craft row the 100 is paid in metal parts all the same.
    table[key] = {100, true, false};
  }
  return table;
}

// Null means the player has no record of that character. Callers look the record up afresh each
// time instead of keeping the pointer.
CharacterRuntimeInfo* RecordOf(const std::string& key) {
  return CharacterRuntimeItemInfoManager::Instance()->characterInfos.characterRuntimeInfo.Find(key);
}

bool Crafted(const CharacterRuntimeInfo& record, const std::string& weapon) {
  return std::ranges::count(record.characterRuntimeWeaponCraftInfo, weapon) > 0;
}

// Up to seven significant digits without trailing zeros, so 20.0 reads "20" and 12.5 reads "12.5".
std::string General(float value) { return fmt::format("{:.7g}", value); }

void ShowOn(const Ref<Slider>& slider, const Ref<Text>& text, float value, int max,
            const std::string& label) {
  // The maximum goes in first, so that the value meets the range it belongs to and not the one
  // left by an earlier call.
  slider->SetMax(static_cast<float>(max));
  slider->SetValue(value);
  text->SetText(label);
}

}  // namespace

BalanceTable<WeaponPrice> WeaponPriceInfo::weaponPriceInfo = FlatTable<WeaponPrice>();
// Built from the same keys as the price table, so a weapon that passed the price check in
// SortNotOwned can be looked up here with At.
BalanceTable<WeaponCraft> WeaponCraftInfo::weaponCraftInfo = FlatTable<WeaponCraft>();

void WeaponButtonInfo::Describe(Type<WeaponButtonInfo>& type) {
  using Self = WeaponButtonInfo;
  KORVAN_FIELD_LIST(type, weaImage, weaSelectImage, weaPropertyImage, weaNameText, weaSlider, path)
  type.Operation("Show", &Self::Show);
}

void WeaponButtonInfo::Load(const std::string& key, const std::string& slot) {
  weaName = key;
  weaType = slot;
  const ItemInfo& item = CharacterItemManager::Of(key);
  weaNameText->SetText(item.m_itemGameName);
  weaImage->SetSprite(Resources::Load<Sprite>(path + item.m_itemMenuImagePath));
  // A fresh row starts unmarked; OpenWeaMarket marks the first one only after all rows are loaded.
  SetSelected(false);
}

void WeaponButtonInfo::SetSelected(bool selected) { weaSelectImage->SetActive(selected); }

void WeaponMarketController::Describe(Type<WeaponMarketController>& type) {
  using Self = WeaponMarketController;
  KORVAN_FIELD_LIST(type, weaMarketPanel, uiPrefab, uiWeaName, uiWeaInfo, tmpTransform, slot1Transform,
                    slot2Transform, slot3Transform, detailPanel, priceText, craftPriceText,
                    buyButtonPriceCashImage, buyButtonPriceGoldImage, weaMainImage, weaMiniImage)
  KORVAN_FIELD_LIST(type, magCapPanel, magCountPanel, baseRangePanel, damageCurSli, magCapSli, magCountSli,
                    baseRangeSli, rateFireSli, damageCurText, magCapText, magCountText, baseRangeText,
                    rateFireText, buyButton, craftButton, eksikImage, eksikText, goStore, path, iApppath)
  type.Operation("OpenWeaMarket", &Self::OpenWeaMarket).Operation("NoMoney", &Self::NoMoney);
}

void WeaponMarketController::Wake() {
  // The event is shared by all rows, so rows created later reach this handler without registering
  // anything.
  WeaponButtonInfo::wBClickEvent.Add(this, &WeaponMarketController::SelectWeapon);
}

void WeaponMarketController::OpenWeaMarket(const std::string& weaType) {
  // The table holds references to the lists. It is made while they still have their old content,
  // yet slot->list below sees what SortNotOwned puts in.
  const struct {
    const char* name;
    std::vector<std::string>& list;
    Ref<Object> parent;
  } slots[] = {{"pri", weaponSlot1List, slot1Transform},
               {"sec", weaponSlot2List, slot2Transform},
               {"gra", weaponSlot3List, slot3Transform}};
  const auto slot = std::ranges::find_if(slots, [&](const auto& each) { return weaType == each.name; });
  // Both early returns come before the reset, so a refused call leaves the rows and selection of
  // the last opening in place.
  if (slot == std::end(slots)) return Log::Error("No weapon slot is called {}", weaType);
  const CharacterRuntimeInfo* record = RecordOf(charDataName);
  // The market lists what an owner lacks; there is nothing to read for anyone else.
  if (!record) return Log::Error("{} is not owned, so its market stays shut", charDataName);

  ResetWeaponUI();
  // Only the keys matter here: they are the owned weapons that SortNotOwned leaves out.
  for (const auto& [weapon, nothing] : record->characterRuntimeWeaponInfo) weaponList.push_back(weapon);
  SortNotOwned();
  shownSlot = weaType;
  tmpTransform = slot->parent;
  // Each slot has a list of its own; its rows go into the content of its scroll view.
  scrollItem = tmpTransform->Get<ScrollView>();
  for (const std::string& weapon : slot->list) {
    const Ref<Object> row = Instantiate(uiPrefab, scrollItem->content->Self());
    const auto button = row->Get<WeaponButtonInfo>();
    row->name = fmt::format("WeaponUIName_{}", count);
    button->weaSelectImage->name = fmt::format("WeaponSelect_{}", count);
    button->Load(weapon, weaType);
    weaponUIList.push_back(button);
    // ResetWeaponUI doesn't set the count back, so row names keep counting up. If the first
    // opening makes rows 0 to 4, the next one starts at WeaponUIName_5.
    ++count;
  }
  for (const auto& each : slots) each.parent->SetActive(each.parent == tmpTransform);
  weaMarketPanel->SetActive(true);
  // The new rows need their places before the list can go to its top.
  Ui::LayOut();
  scrollItem->SetVerticalPosition(1);
  // With nothing left to sell there is no selection, as the reset cleared it, and ShowButtons then
  // hides the detail panel and disables both buttons.
  if (weaponUIList.empty()) return ShowButtons();
  SelectWeapon(weaponUIList.front());
}

// Has to run before SortNotOwned, which only appends: without it, a second opening would list each
// weapon twice and still leave out the weapons of the character shown before.
void WeaponMarketController::ResetWeaponUI() {
  for (const auto& row : weaponUIList) {
    // Switched off first, so that the row is out of sight even if its object outlasts this call.
    row->Self().SetActive(false);
    Destroy(row->Self());
  }
  weaponUIList.clear();
  currentWeapon = {};
  weaponList.clear();
  weaponSlot1List.clear();
  weaponSlot2List.clear();
  weaponSlot3List.clear();
  Log::Error("ResetWeaponUI Reset");
}

void WeaponMarketController::SortNotOwned() {
  using enum CharacterItemSlotMainCategory;
  for (const auto& [weapon, item] : CharacterItemManager::Instance()->itemInfo) {
    // A weapon without a price here cannot be sold here.
    if (std::ranges::count(weaponList, weapon) > 0 || !WeaponPriceInfo::weaponPriceInfo.Contains(weapon))
      continue;
    // A weapon lands in one list at most, and items of other categories in none. All three lists
    // are filled although one is shown.
    switch (item.m_itemBaseSlotCategory) {
      case Slot1: weaponSlot1List.push_back(weapon); break;
      case Slot2: weaponSlot2List.push_back(weapon); break;
      case Slot3: weaponSlot3List.push_back(weapon); break;
      default: break;
    }
  }
}

void WeaponMarketController::SelectWeapon(Ref<WeaponButtonInfo> row) {
  // The old mark goes before the new one is set, so clicking the selected row again leaves it
  // marked.
  if (currentWeapon) currentWeapon->SetSelected(false);
  currentWeapon = row;
  row->SetSelected(true);
  ShowButtons();
  OpenWeapon(row->weaName);
}

void WeaponMarketController::ShowButtons() {
  const CharacterRuntimeInfo* record = RecordOf(charDataName);
  // Three states follow. Nothing selected: both buttons disabled, details hidden. Selected but not
  // crafted: only craft can be pressed. Crafted: craft disappears and buy can be pressed.
  const bool selected = currentWeapon && record;
  const bool crafted = selected && Crafted(*record, currentWeapon->weaName);
  buyButton->SetInteractable(crafted);
  craftButton->SetInteractable(selected && !crafted);
  craftButton->Self().SetActive(!crafted);
  detailPanel->SetActive(selected);
}

void WeaponMarketController::OpenWeapon(const std::string& weapon) {
  const WeaponPrice& price = WeaponPriceInfo::weaponPriceInfo.At(weapon);
  priceText->SetText(ToText(price.weaponPrice.Get()));
  buyButtonPriceGoldImage->SetActive(price.goldOrCash);
  buyButtonPriceCashImage->SetActive(!price.goldOrCash);
  if (craftPriceText)
    craftPriceText->SetText(ToText(WeaponCraftInfo::weaponCraftInfo.At(weapon).weaponCraft.Get()));
  // The large pictures are found by the weapon's key, while a row uses the item's
  // m_itemMenuImagePath.
  weaMainImage->SetSprite(Resources::Load<Sprite>(path + weapon));
  if (weaMiniImage) weaMiniImage->SetSprite(Resources::Load<Sprite>(path + weapon));
  LoadWeaponInfos(weapon);
}

void WeaponMarketController::LoadWeaponInfos(const std::string& weapon) {
  const ItemInfo& item = CharacterItemManager::Of(weapon);
  const auto* gun = item.As<ShootableItemDefinition>();
  // Range and magazines exist only for shootable items. For an axe, say, the three panels go away
  // and the magazine table isn't asked, as At needs a row for the key.
  for (const auto& panel : {magCapPanel, magCountPanel, baseRangePanel}) panel->SetActive(gun != nullptr);
  if (gun) {
    const ShootableItemMagazineInfo& magazines = ItemInformation::shootableItemMagazineInfo.At(weapon);
    const int bullets = magazines.m_ItemBaseMagCapacity, count = magazines.m_ItemBaseMagSizeCapacity;
    ShowOn(magCapSli, magCapText, static_cast<float>(bullets), maxMagCap, ToText(bullets));
    ShowOn(magCountSli, magCountText, static_cast<float>(count), maxMagCount, ToText(count));
    const float range = gun->GetItemBaseRange();
    ShowOn(baseRangeSli, baseRangeText, range, maxBaseRange, General(range));
  }
  const int damage = item.GetItemBaseDamage();
  ShowOn(damageCurSli, damageCurText, static_cast<float>(damage), maxDamage, ToText(damage));
  const float rate = item.GetItemBaseRateOfFire();
  ShowOn(rateFireSli, rateFireText, rate, maxRateFire, General(rate));
  uiWeaName->SetText(item.m_itemGameName);
  uiWeaInfo->SetText(Tr(item.m_itemGameInfo));
}

void WeaponMarketController::NoMoney(int moneyType) {
  Log::Error("BURDAAPARAYOK");
  const auto [picture, message] = moneyType == 0 ? std::pair("inappcash5", Tr("You don't have enough cash."))
                                  : moneyType == 1
                                      ? std::pair("inappgold4", Tr("You don't have enough gold."))
                                      : std::pair("metal", Tr("You don't have enough metal parts."));
  // The name completes a resource path: money type 1 loads "Sprites/InApp/inappgold4".
  eksikImage->SetSprite(Resources::Load<Sprite>(iApppath + picture));
  eksikText->SetText(message);
  goStore->SetActive(true);
}

void WeaponMarketController::AfterCraft() { ShowButtons(); }

void WeaponMarketController::AfterBuy() {
  if (currentWeapon) {
    // Taken out of the list before it is destroyed, so that the reset in OpenWeaMarket doesn't
    // handle this row a second time.
    std::erase(weaponUIList, currentWeapon);
    Destroy(currentWeapon->Self());
  }
  currentWeapon = {};
  // The argument is the very string that OpenWeaMarket assigns to shownSlot, and assigning it to
  // itself leaves it unchanged. The first remaining weapon of the slot becomes selected.
  OpenWeaMarket(shownSlot);
}

void WeaponMarketController::AfterBuyDelete(const std::string& weapon) {
  for (auto* list : {&weaponSlot1List, &weaponSlot2List, &weaponSlot3List}) {
    // Stops at the first hit, since a weapon is in one slot list only. The rows on screen are not
    // touched.
    if (std::erase(*list, weapon) > 0) return;
  }
}

void WeaponBuyController::Describe(Type<WeaponBuyController>& type) {
  using Self = WeaponBuyController;
  KORVAN_FIELD_LIST(type, cum, wmc, cPrice, craftPanel, buyPanel, craftPicture, buyPicture, buyPrice)
  type.Operation("LoadCharacterName", &Self::LoadCharacterName)
      .Operation("CraftWeapon", &Self::CraftWeapon)
      .Operation("BuyWeapon", &Self::BuyWeapon)
      .Operation("ChooseWeapon", &Self::ChooseWeapon);
}

// Must run before either question is answered, because CraftWeapon and BuyWeapon work on the names
// stored here.
void WeaponBuyController::LoadCharacterName() {
  characterName = cum->cDIGeneral.charDataName;
  wName = wmc->currentWeapon ? wmc->currentWeapon->weaName : std::string();
  // Find and not At: with no selection the name is empty and has no row, and the price text then
  // stays as it was.
  if (const WeaponCraft* craft = WeaponCraftInfo::weaponCraftInfo.Find(wName))
    cPrice->SetText(ToText(craft->weaponCraft.Get()));
  if (const WeaponPrice* price = WeaponPriceInfo::weaponPriceInfo.Find(wName))
    buyPrice.Show(Price::InMoney(price->weaponPrice, price->goldOrCash));
  for (const auto& picture : {craftPicture, buyPicture}) {
    if (picture) picture->SetSprite(WeaponPicture(wName));
  }
}

WeaponBuyController::Step WeaponBuyController::NextStep() const {
  const CharacterRuntimeInfo* record = RecordOf(characterName);
  // If another row was selected after the question was filled, the names differ and the step is
  // None, so nothing is charged for a weapon no longer selected.
  const bool chosen = wmc->currentWeapon && wmc->currentWeapon->weaName == wName;
  if (!record || !chosen || record->characterRuntimeWeaponInfo.Contains(wName)) return Step::None;
  return Crafted(*record, wName) ? Step::Buy : Step::Craft;
}

void WeaponBuyController::CraftWeapon() {
  craftPanel->SetActive(false);
  if (NextStep() != Step::Craft) return Log::Warning("{} has no craft to pay for now", wName);
  const int cost = WeaponCraftInfo::weaponCraftInfo.At(wName).weaponCraft;
  // A balance equal to the cost is enough: 100 parts pay for a craft of 100 and leave 0, while 99
  // lead to the message.
  if (Database::CharacterMetalPart.Get() < cost) return wmc->NoMoney(2);

  Database::CharacterMetalPart -= cost;
  // The record can't be null here, as NextStep answers Craft only when it found one.
  RecordOf(characterName)->characterRuntimeWeaponCraftInfo.push_back(wName);
  Database::Save(true);
  wmc->AfterCraft();
}

void WeaponBuyController::BuyWeapon() {
  buyPanel->SetActive(false);
  if (NextStep() != Step::Buy) return Log::Warning("{} has no purchase to pay for now", wName);
  const WeaponPrice& price = WeaponPriceInfo::weaponPriceInfo.At(wName);
  // A reference, so that the subtraction below changes the stored currency itself. The same flag
  // picks the message: gold is 1, cash is 0.
  const Stored<int>& balance = price.goldOrCash ? Database::Gold : Database::Cash;
  if (balance.Get() < price.weaponPrice) return wmc->NoMoney(price.goldOrCash ? 1 : 0);

  balance -= price.weaponPrice;
  Database::Save(true);
  CharacterRuntimeItemInfoManager::Instance()->AddNewWeaponToCharacter(characterName, {wName});
  // Comes last because it lists the market again from the record; before the weapon is added, it
  // would still be offered.
  wmc->AfterBuy();
}

void WeaponBuyController::ChooseWeapon() {
  CharacterRuntimeItemInfoManager::Instance()->SaveDictionaryToDatabase();
}

}  // namespace Korvan
