/*
 * Fills the sliders and labels with which the menus show a character's progress and a weapon's
 * figures. A weapon's numbers come from its catalogue entry and its magazine table, and each bar's
 * end from a shared limit. Both forms of Bar::Show end in the float one, which alone touches the
 * widgets.
 */
#include "game/menus/widgets/bars.h"

#include "engine/core/number_format.h"
#include "engine/ui/ui.h"
#include "game/character/definitions/balance.h"
#include "game/character/definitions/items.h"

namespace Korvan {
namespace {

// At most seven significant digits and no trailing zeros: 37.5 gives "37.5" and 200 gives "200".
std::string General(float value) { return fmt::format("{:.7g}", value); }

}  // namespace

void Bar::Show(int value, int max) const { Show(static_cast<float>(value), max, ToText(value)); }

void Bar::Show(float value, int max, const std::string& label) const {
  // Only the slider is tested, so a bar that has one must have its text too.
  if (!slider) return;
  slider->SetMax(static_cast<float>(max));
  slider->SetValue(value);
  text->SetText(label);
}

void ExperienceBar::Show(std::string_view character, float experience) const {
  using namespace CharacterExtentions;
  const float inLevel = experience - GetCharacterCurrentLevelExp(experience, character);
  const float next = getCharacterNextLevelExp(experience, character);
  earned->SetText(General(inLevel));
  needed->SetText(ToText(static_cast<int>(next)));
  slider->SetValue(GetCharacterSliderValueMapping(0, next, 0, 1, inLevel));
}

void WeaponBars::Show(std::string_view weapon, Range unit) const {
  const ItemInfo& item = CharacterItemManager::Of(weapon);
  damage.Show(item.GetItemBaseDamage(), CharacterInformation::MaxUIInfo.At("Damage"));
  // The catalogue has the pause between uses, so less is more.
  const int fastest = CharacterInformation::MaxUIInfo.At("RateOfFire");
  // With a limit of 1000, a pause of 0.5 gives 900 and one of 0.25 gives 950.
  rateOfFire.Show(static_cast<int>(static_cast<float>(fastest) - 200 * item.m_itemBaseRateOfFire), fastest);

  const auto* gun = item.As<ShootableItemDefinition>();
  // Set before the early return, so a knife shown after a gun does not keep the gun's panels.
  for (const auto& panel : {magazineCapacityPanel, magazineCountPanel, rangePanel})
    panel->SetActive(gun != nullptr);
  if (!gun) return;

  const ShootableItemMagazineInfo& magazines = ItemInformation::shootableItemMagazineInfo.At(weapon);
  // The bar follows the reserve alone: 30 in the magazine and 120 in reserve read "30/120" at 120
  // of 400.
  magazineCapacity.Show(static_cast<float>(magazines.Reserve()), WeaponSliderMaxMagazineCapacity,
                        fmt::format("{}/{}", magazines.m_ItemBaseMagCapacity.Get(), magazines.Reserve()));
  magazineCount.Show(magazines.m_ItemBaseMagSizeCapacity, WeaponSliderMaxMagazineCount);
  const float reach = unit == Range::Scaled ? gun->GetItemBaseRange() : gun->m_ItemBaseRange;
  range.Show(reach, WeaponSliderMaxRange, General(reach));
}

}  // namespace Korvan
