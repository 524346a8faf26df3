/*
 * Shows the older character screen: a list of rows, and a detail view of one character with its
 * abilities, actions, weapon and slots. A row's Load reads the definition and the player's record
 * into its widgets and fields, and its Show packs those into a CharacterDetailInfo and raises
 * showCharacter. CharacterUIManager listens for that event, keeps the info in cDIGeneral and draws
 * the view from it. A change to the records therefore reaches the view only after the rows are
 * loaded and the row is shown again. UpgradeShow and WeaponInfo also work from what the last shown
 * character left behind.
 */
#include "game/menus/older/older_characters.h"

#include <algorithm>
#include <limits>

#include "engine/content/resources.h"
#include "engine/core/number_format.h"
#include "engine/render/texture.h"
#include "engine/ui/ui.h"
#include "game/character/definitions/balance.h"
#include "game/character/definitions/characters.h"
#include "game/character/definitions/items.h"
#include "game/character/energy/energy.h"
#include "game/character/saved/saved_characters.h"
#include "game/menus/older/older_weapon_market.h"
#include "game/menus/widgets/pictures.h"
#include "game/shell/language/translate.h"

namespace Korvan {
namespace {

CharacterRuntimeItemInfoManager& Characters() { return *CharacterRuntimeItemInfoManager::Instance(); }

const CharacterRuntimeInfo* RecordOf(const std::string& key) {
  // Null when the player doesn't own the character, which the callers use as their test for
  // ownership.
  return Characters().characterInfos.characterRuntimeInfo.Find(key);
}

// Up to seven significant digits and no trailing zeros: 1250 gives "1250" and 12.5 gives "12.5".
std::string General(float value) { return fmt::format("{:.7g}", value); }

// The maximum goes first, or the value would be held to the old one.
void ShowOn(const Ref<Slider>& slider, float value, float max) {
  slider->SetMax(max);
  slider->SetValue(value);
}

void ShowStat(const Ref<Slider>& slider, const Ref<Text>& text, int value, int max) {
  ShowOn(slider, static_cast<float>(value), static_cast<float>(max));
  text->SetText(ToText(value));
}

}  // namespace

// The increment is looked up by level, and a level without a row takes one from the ends of the
// table. With rows 1 to 5, level 0 takes row 1 and level 6 takes row 5. An empty table gives 0.
int OlderAbilities::IncrementAt(int abilityLevel) {
  const auto& levels = CharacterInfoSystem::Instance()->characterBaseInfo.characterAbilityInfo;
  if (levels.empty()) return 0;
  if (const CharacterAbilityBaseInfo* row = levels.Find(abilityLevel)) return row->GetCharAbilityIncAmount();
  // Compares the keys and not the increments. It relies on the empty check above, since an empty
  // table has no element to point to.
  const auto [low, high] =
      std::ranges::minmax_element(levels, {}, [](const auto& level) { return level.first; });
  return (abilityLevel < low->first ? low : high)->second.GetCharAbilityIncAmount();
}

// Asks for a level beyond the table's rows, which falls back to the highest one.
int OlderAbilities::LastIncrement() { return IncrementAt(std::numeric_limits<int>::max()); }

void CharacterUIInfo::Describe(Type<CharacterUIInfo>& type) {
  using Self = CharacterUIInfo;
  KORVAN_FIELD_LIST(type, characterNameText, characterXpText, characterTargetXp, characterLevelText, xpSlider,
                    charImage, energySlider, energyText)
  type.Operation("Load", &Self::Load).Operation("Show", &Self::Show);
}

void CharacterUIInfo::Wake() {
  // The object's name in the scene is the character's key, so renaming the object breaks its link
  // to the definition and the record.
  characterName = Self().name;
  CharacterEnergyTestManager::energyChanged.Add(this, [this](const std::string& key) {
    // The event is raised for all characters, and each row answers to its own key alone.
    if (key == characterName) ShowEnergy();
  });
}

// Besides filling the widgets, this sets the numbers and the ownership state that Show later
// passes on. Show therefore has to come after it.
void CharacterUIInfo::Load() {
  using namespace CharacterExtentions;
  characterName = Self().name;
  const CharacterInfo& definition = CharacterInfoSystem::Of(characterName);
  characterNameText->SetText(definition.characterName);
  // Every row counts its levels on the default character's steps.
  if (const CharacterRuntimeInfo* record = RecordOf(characterName)) {
    const float experience = record->characterRuntimeEXP;
    const float target = getCharacterNextLevelExp(experience);
    characterLevelInt = getCharacterLevel(experience);
    characterXpText->SetText(General(experience));
    characterTargetXp->SetText(ToText(static_cast<int>(target)));
    ShowOn(xpSlider, experience, target);
    characterXpInt = static_cast<int>(experience);
    characterTargetInt = static_cast<int>(target);
    // Ownership has three states: no record, a record, and the record of the current character.
    // The detail view picks its buttons by them.
    buyEdInfo = characterName == Characters().CurrentKey() ? CharacterDetailInfo::kCurrent
                                                           : CharacterDetailInfo::kOwned;
  } else {
    // Without a record, the target is the one for zero experience, while the level label and the
    // experience come from the definition.
    const float target = getCharacterNextLevelExp(0);
    characterLevelInt = getCharacterLevel(0);
    characterLevelText->SetText(ToText(definition.characterLevel));
    characterXpText->SetText(General(definition.characterExp));
    characterTargetXp->SetText(ToText(static_cast<int>(target)));
    ShowOn(xpSlider, definition.characterExp, target);
    characterXpInt = static_cast<int>(definition.characterExp);
    characterTargetInt = static_cast<int>(target);
    buyEdInfo = CharacterDetailInfo::kNotOwned;
    // Leaves before the shared label line below, which would replace the definition's level with
    // the computed one.
    return ShowEnergy();
  }
  characterLevelText->SetText(ToText(characterLevelInt));
  ShowEnergy();
}

void CharacterUIInfo::ShowEnergy() {
  const auto energy = CharacterEnergyTestManager::Instance();
  // The energy manager and the slider are both optional, and a row without them simply shows no
  // energy.
  if (!energy || !energySlider || characterName.empty()) return;
  // A character without a record gets a full one, which is not stored until the energy is.
  const int amount = energy->DBInfo(characterName).energyAmount;
  // Energy above the usual maximum widens the bar instead of being cut off: 12 against a maximum
  // of 10 shows "12/12".
  const int max = std::max(amount, CharacterEnergyInfoSystem::MaxEnergy(characterName));
  ShowOn(energySlider, static_cast<float>(amount), static_cast<float>(max));
  energyText->SetText(fmt::format("{}/{}", amount, max));
}

void CharacterUIInfo::Show() {
  // The name and the target are read back from the widgets that Load filled, so the detail view
  // repeats what the row displays.
  detailInfo = {
      .charDataName = characterName,
      .charName = characterNameText->GetText(),
      .curXP = characterXpInt,
      .tarXP = static_cast<int>(xpSlider->Max()),
      .level = characterLevelInt,
      .charInfo = CharacterInfoSystem::Of(characterName).characterDescriptions,
      .buyEd = buyEdInfo,
  };
  showCharacter(detailInfo);
}

void CharacterInfoChanger::Describe(Type<CharacterInfoChanger>& type) {
  using Self = CharacterInfoChanger;
  KORVAN_FIELD_LIST(type, charTab, weaTab)
  type.Operation("OpenChar", &Self::OpenChar).Operation("OpenWea", &Self::OpenWea);
}

void CharacterInfoChanger::Switch(bool character) {
  // The two tabs exclude each other; one call sets both.
  charTab->SetActive(character);
  weaTab->SetActive(!character);
}

void CharacterUIManager::Describe(Type<CharacterUIManager>& type) {
  using Self = CharacterUIManager;
  KORVAN_FIELD_LIST(type, cic, wmc, path, mainUI, infoUI, charDataName, charInfoText, charXpText,
                    charTargetText, charLevelText, charXpSlider, charPhoto, sliderReferances, primaryButton,
                    secondaryButton, granadeButton, dressButton, bagButton)
  KORVAN_FIELD_LIST(type, weaponNameText, weaponImage, magCapPanel, magCountPanel, baseRangePanel,
                    damageSlider, magCapSlider, magCountSlider, baseRangeSlider, rateFireSlider, damageText,
                    magCapText, magCountText, baseRangeText, rateFireText, chooseButton, buyButton,
                    upgradeButton, buyButtonPrice, buyButtonPriceCashImage, buyButtonPriceGoldImage,
                    selectedMark)
  type.Operation("UpgradeShow", &Self::UpgradeShow)
      .Operation("WeaponInfo", &Self::WeaponInfo)
      .Operation("openCharMainUI", &Self::openCharMainUI)
      .Operation("backButton", &Self::backButton);
}

void CharacterUIManager::Wake() {
  // An instance that fails to claim its place collects no rows and doesn't listen, so a character
  // isn't drawn twice.
  if (!Claim()) return;
  // Inactive rows are included, as the list may be closed when the screen wakes.
  characterUIList = mainUI->GetAllInChildren<CharacterUIInfo>(Include::Inactive);
  CharacterUIInfo::showCharacter.Add(this, &CharacterUIManager::Show);
}

void CharacterUIManager::LoadAllRows() {
  // Refreshes the rows alone. The detail view keeps its old info until ShowRow sends it anew.
  for (const auto& row : characterUIList) row->Load();
}

void CharacterUIManager::ShowRow(const std::string& key) {
  for (const auto& row : characterUIList) {
    // Goes through the row's own Show, and so through the event, as a click on the row would. An
    // unknown key changes nothing.
    if (row->Self().name == key) row->Show();
  }
}

void CharacterUIManager::Show(const CharacterDetailInfo& info) {
  uiInfoBool = true;
  infoUI->SetActive(true);
  // Stored before the three calls at the end, which read the character from here and not from a
  // parameter.
  cDIGeneral = info;
  charDataName->SetText(info.charName);
  charInfoText->SetText(Tr(info.charInfo));
  charXpText->SetText(ToText(info.curXP));
  charTargetText->SetText(ToText(info.tarXP));
  charLevelText->SetText(ToText(info.level));
  ShowOn(charXpSlider, static_cast<float>(info.curXP), static_cast<float>(info.tarXP));
  charPhoto->SetSprite(Resources::Load<Sprite>(path + info.charDataName));
  // The weapon market is told the key as well, so that it deals with the same character as the
  // view.
  wmc->charDataName = info.charDataName;

  // Abilities come first, because ShowActions draws its bars and decides on the upgrade button
  // from the values set here.
  ShowAbilities();
  ShowActions();
  ShowSlots();
}

void CharacterUIManager::ShowAbilities() {
  using namespace OlderAbilities;
  const CharacterRuntimeInfo* record =
      cDIGeneral.buyEd == CharacterDetailInfo::kNotOwned ? nullptr : RecordOf(cDIGeneral.charDataName);
  // A character without a record counts as ability level 1.
  charAbLevel = record ? record->characterRuntimeAbilityLevel.Get() : 1;
  charAbPlusValue = record ? IncrementAt(charAbLevel) : 1;
  // At the top of the table this is the last row's increment again, as IncrementAt holds to the
  // highest row.
  charAbNextValue = IncrementAt(charAbLevel + 1);
  charAbMaxValue = LastIncrement();
  const CharacterAbilityInfo& base = CharacterInfoSystem::Of(cDIGeneral.charDataName).characterAbilitiesInfo;
  healthAbilityBase = static_cast<float>(base.GetHealthAbility());
  agileAbilityBase = static_cast<float>(base.GetAgileAbility());
  resAbilityBase = static_cast<float>(base.GetResistanceAbility());
}

void CharacterUIManager::ShowActions() {
  upgradeButton->SetActive(false);
  // One action at a time: a character for sale offers the purchase, an owned one the choice, and
  // the current one an upgrade or the selected mark.
  const bool owned = cDIGeneral.buyEd != CharacterDetailInfo::kNotOwned;
  const bool current = cDIGeneral.buyEd == CharacterDetailInfo::kCurrent;
  buyButton->SetActive(!owned);
  chooseButton->SetActive(owned && !current);
  if (!owned) {
    const CharacterPrice& price = CharacterPriceInfo::characterPriceInfo.At(cDIGeneral.charDataName);
    buyButtonPrice->SetText(ToText(price.characterPrice.Get()));
    buyButtonPriceGoldImage->SetActive(price.goldOrCash);
    buyButtonPriceCashImage->SetActive(!price.goldOrCash);
  }
  // A character for sale shows its bases without any increment.
  const int plus = owned ? charAbPlusValue : 0;
  const SliderInfo& bars = sliderReferances.sliderCurrent;
  const auto show = [&](const Ref<Slider>& slider, const Ref<Text>& text, float base) {
    const int value = static_cast<int>(base) + plus;
    // The bar ends at the base plus the highest increment. With a base of 50, a present increment
    // of 10 and a highest of 40, an owned character shows 60 of 90 and one for sale 50 of 90.
    ShowStat(slider, text, value, static_cast<int>(base) + charAbMaxValue);
  };
  show(bars.sliderh, bars.sliderhText, healthAbilityBase);
  show(bars.slidera, bars.slideraText, agileAbilityBase);
  show(bars.sliderr, bars.sliderrText, resAbilityBase);
  // The same limit that BuyUpgrade checks: ability level 3 at experience level 4 may rise, 4 at 4
  // may not.
  const bool canUpgrade = current && charAbLevel < cDIGeneral.level;
  upgradeButton->SetActive(canUpgrade);
  // Takes the place of the upgrade button once the current character has nothing left to raise.
  // The mark is optional.
  if (selectedMark) selectedMark->SetActive(current && !canUpgrade);
}

void CharacterUIManager::ShowSlots() {
  // All three are shut first, so each early return below leaves closed what it didn't open.
  for (const auto& button : {primaryButton, secondaryButton, granadeButton}) button->SetInteractable(false);
  const bool owned = cDIGeneral.buyEd != CharacterDetailInfo::kNotOwned;
  // The bag opens for the current character alone; owning the character isn't enough.
  if (bagButton) bagButton->SetInteractable(cDIGeneral.buyEd == CharacterDetailInfo::kCurrent);
  // The market lists what an owner lacks, so it stays shut for a character for sale.
  if (!owned) return;
  const int level = cDIGeneral.level;
  // Level 5 opens the first two slots and level 10 the third: at level 7 the grenade button stays
  // shut.
  if (level >= 5) {
    primaryButton->SetInteractable(true);
    secondaryButton->SetInteractable(true);
    granadeButton->SetInteractable(level >= 10);
    return;
  }
  // Below level 5, just the slot that the character's base weapon belongs to is open. A base
  // weapon of some other category opens neither.
  const std::string& weapon = CharacterInfoSystem::Of(cDIGeneral.charDataName).characterBaseWeaponName;
  const CharacterItemSlotMainCategory slot = CharacterItemManager::Of(weapon).m_itemBaseSlotCategory;
  primaryButton->SetInteractable(slot == CharacterItemSlotMainCategory::Slot1);
  secondaryButton->SetInteractable(slot == CharacterItemSlotMainCategory::Slot2);
}

// Draws two sets of bars, the present ability level and the next, from the values that the last
// Show left. A character must have been shown before.
void CharacterUIManager::UpgradeShow() {
  const auto show = [&](const SliderInfo& bars, int plus) {
    // Holds references, so the widgets are not copied; they belong to the bars, which outlive the
    // loop.
    const struct {
      const Ref<Slider>& slider;
      const Ref<Text>& text;
      float base;
    } stats[] = {{bars.sliderh, bars.sliderhText, healthAbilityBase},
                 {bars.slidera, bars.slideraText, agileAbilityBase},
                 {bars.sliderr, bars.sliderrText, resAbilityBase}};
    for (const auto& stat : stats) {
      // Both sets share one range, so their lengths can be compared: with a base of 50, increments
      // of 10 and 15 and a highest of 40, they show 60 and 65 of 90.
      ShowStat(stat.slider, stat.text, static_cast<int>(stat.base) + plus,
               static_cast<int>(stat.base) + charAbMaxValue);
    }
  };
  show(sliderReferances.sliderUpgradeCurrent, charAbPlusValue);
  show(sliderReferances.sliderUpgradeNext, charAbNextValue);
}

void CharacterUIManager::WeaponInfo() {
  const std::string& weapon = CharacterInfoSystem::Of(cDIGeneral.charDataName).characterBaseWeaponName;
  const ItemInfo& item = CharacterItemManager::Of(weapon);
  weaponNameText->SetText(item.m_itemGameName);
  weaponImage->SetSprite(WeaponPicture(weapon));
  // Null for a weapon that doesn't shoot. Its magazine and range panels are then hidden, and their
  // values are not read.
  const auto* gun = item.As<ShootableItemDefinition>();
  for (const auto& panel : {magCapPanel, magCountPanel, baseRangePanel}) panel->SetActive(gun != nullptr);
  if (gun) {
    ShowStat(magCapSlider, magCapText, gun->m_ItemBaseMagCapacity, maxMagCap);
    ShowStat(magCountSlider, magCountText, gun->m_ItemBaseMagSizeCapacity, maxMagCount);
    ShowOn(baseRangeSlider, gun->m_ItemBaseRange, static_cast<float>(maxBaseRange));
    // The range is a fraction, so it is written by General and not cut to a whole number as the
    // magazine figures are.
    baseRangeText->SetText(General(gun->m_ItemBaseRange));
  }
  // Damage and rate of fire belong to every item, so they are shown for weapons that don't shoot
  // as well.
  ShowStat(damageSlider, damageText, item.m_itemBaseDamage, maxDamage);
  ShowOn(rateFireSlider, item.m_itemBaseRateOfFire, static_cast<float>(maxRateFire));
  rateFireText->SetText(General(item.m_itemBaseRateOfFire));
}

void CharacterUIManager::openCharMainUI() {
  // Loaded before the list opens, so it doesn't appear with the numbers of its last visit.
  LoadAllRows();
  mainUI->SetActive(true);
}

void CharacterUIManager::backButton() {
  // Goes back one step at a time: the first call closes the detail view, and with that closed the
  // next one closes the whole screen.
  if (!uiInfoBool) return mainUI->SetActive(false);
  uiInfoBool = false;
  infoUI->SetActive(false);
  // Puts the character tab back, so the next character doesn't open on the weapon tab.
  if (!cic->charTab->ActiveSelf()) cic->OpenChar();
}

// Lasts until the next Show, where ShowActions sets the button again by ownership.
void CharacterUIManager::HideBuyButton() { buyButton->SetActive(false); }

}  // namespace Korvan
