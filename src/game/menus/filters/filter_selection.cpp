/*
 * Offers the filters listed for the current scene and passes the chosen name and strength to the
 * CameraFilterSystem. The dropdown, the slider and the setters change the kept name or intensity,
 * and UpdateMaterialAndTex sends the two as a pair. Start works the other way and sets the
 * controls from what the system holds.
 */
#include "game/menus/filters/filter_selection.h"

#include <algorithm>

#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "game/menus/filters/camera_filters.h"
#include "game/shell/constants.h"
#include "game/shell/language/translate.h"

namespace Korvan {

const OrderedMap<std::string, std::vector<std::string>> FilterSelectionSystem::weatherFilterNamePair = [] {
  OrderedMap<std::string, std::vector<std::string>> pairs;
  // The dropdown's value is an index into this list, so 2 means "Living In Color", and the order
  // must match what is shown. Apart from the first, these are also the names the tables are loaded
  // by.
  pairs.Append(Constants::Menu, {kNoFilter, "Ocean", "Living In Color", "Cold Pop", "Lo-Fi", "Sunset"});
  return pairs;
}();

void FilterSelectionSystem::Describe(Type<FilterSelectionSystem>& type) {
  using Self = FilterSelectionSystem;
  KORVAN_FIELD_LIST(type, currIntensity, filterDropdown, intensitySlider)
  type.Operation("OnFilterDropdownChanged", &Self::OnFilterDropdownChanged);
  type.Operation("OnIntensitySliderChanged", &Self::OnIntensitySliderChanged);
}

void FilterSelectionSystem::SetCurrIntensity(float value) {
  currIntensity = value;
  UpdateMaterialAndTex();
}

void FilterSelectionSystem::SetCurrTextureName(std::string value) {
  currTextureName = std::move(value);
  UpdateMaterialAndTex();
}

std::string FilterSelectionSystem::CurrMap() const {
  const Ref<CameraFilterSystem> system = CameraFilterSystem::Instance();
  return system ? system->currMap : "";
}

const std::vector<std::string>* FilterSelectionSystem::Offered() const {
  return weatherFilterNamePair.Find(CurrMap());
}

void FilterSelectionSystem::Start() {
  const std::vector<std::string>* offered = Offered();
  // Set even when nothing is offered, so that the dropdown is emptied.
  filterDropdown->SetOptions(offered ? *offered : std::vector<std::string>{});
  if (!offered) return;
  // Only the shown texts are translated. The name sent to the system is taken from the offered
  // list by index.
  TranslateOptions(*filterDropdown);

  const FilterInfo info = CameraFilterSystem::Instance()->FilterInfoForThisMap();
  if (info.filterName.empty()) {
    intensitySlider->SetValue(0);
    currTextureName = (*offered)[filterDropdown->Value()];
    // Called by hand, so the slider's listeners run whatever SetValue did.
    intensitySlider->onValueChanged(intensitySlider->Value());
  } else {
    const auto found = std::ranges::find(*offered, info.filterName);
    // "Cold Pop" gives 3; a name that is not on the list gives -1.
    filterDropdown->SetValue(found == offered->end() ? -1 : static_cast<int>(found - offered->begin()));
    intensitySlider->SetValue(info.intensity);
  }
}

void FilterSelectionSystem::OnDisable() {
  if (const Ref<CameraFilterSystem> system = CameraFilterSystem::Instance()) system->SaveTheseSettings();
}

void FilterSelectionSystem::UpdateMaterialAndTex() {
  const Ref<CameraFilterSystem> system = CameraFilterSystem::Instance();
  // In a scene without an offer the system's filter stays as it is.
  if (system && Offered()) system->SetFilterInfoForThisMap({currTextureName, currIntensity});
}

void FilterSelectionSystem::OnIntensitySliderChanged() {
  currIntensity = intensitySlider->Value();
  UpdateMaterialAndTex();
}

void FilterSelectionSystem::OnFilterDropdownChanged() {
  const std::vector<std::string>* offered = Offered();
  if (!offered) return;
  // The first choice shows its filter at full strength.
  if (currTextureName.empty()) intensitySlider->SetValue(1);
  // Replaced only after the test above, which knows a first choice by the name still being empty.
  currTextureName = (*offered)[filterDropdown->Value()];
  UpdateMaterialAndTex();
  intensitySlider->onValueChanged(intensitySlider->Value());
}

}  // namespace Korvan
