#include "game/store/store_window.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/ui.h"
#include "game/backend/data/saved/purchases.h"
#include "game/shell/assets/asset_loader.h"
#include "game/shell/extensions/objects.h"

namespace Korvan {

void QMINAppUIcustomizer::Describe(Type<QMINAppUIcustomizer>& type) {
  using Self = QMINAppUIcustomizer;
  KORVAN_FIELD_LIST(type, uiInfos, noAdsList)
  type.Operation("OpenWithGold", &Self::OpenWithGold)
      .Operation("OpenWithCash", &Self::OpenWithCash)
      .Operation("OpenWithResources", &Self::OpenWithResources)
      .Operation("OpenWithSelectedCategory", &Self::OpenWithSelectedCategory)
      .Operation("HideAdvertNotes", &Self::HideAdvertNotes);
}

void QMINAppUIcustomizer::OpenWithSelectedCategory(QMIAPPCategories category) {
  if (uiInfos.Contains(category)) {
    for (const auto& [key, info] : uiInfos) {
      info.selected->SetActive(key == category);
      info.mainObj->SetActive(key == category);
    }
  }
  HideAdvertNotes();
  Self().SetAsLastSibling();
  if (const auto pictures = Get<AssetLoaderManager>()) {
    pictures->LoadAndOpen(true);
  } else {
    Self().SetActive(true);
  }
}

void QMINAppUIcustomizer::HideAdvertNotes() {
  if (!Database::RemoveAds) return;
  SetAllActive(noAdsList, false);
}

void InAppSliderController::Describe(Type<InAppSliderController>& type) {
  using Self = InAppSliderController;
  KORVAN_FIELD_LIST(type, scrollRect, iapSlider, sliderEps, iconIndex, textIndex, selectTextColor,
                    notSelectedColor)
  type.Operation("ChangeSliderButton", &Self::ChangeSliderButton);
}

void InAppSliderController::Start() {
  scrollRect->onValueChanged.Add(this, &InAppSliderController::OnScrolled);
}

void InAppSliderController::ChangeSliderButton(int tab) {
  const bool last = tab + 1 == std::ssize(iapSlider);
  scrollRect->SetHorizontalPosition(tab == 0 ? 0 : last ? 1 : sliderEps.at(tab) + 0.01f);
  Select(tab);
}

void InAppSliderController::OnScrolled(Vec2 position) {
  // On a border, the selection stays. A position that the view reports carries rounding, and the view moves
  // in hundredths of a unit, so what lies this close to a border is on it.
  constexpr float kOnBorder = 1e-3f;
  const auto onBorder = [&](float border) { return std::abs(position.x - border) <= kOnBorder; };
  if (std::ranges::any_of(sliderEps, onBorder)) return;
  const auto next = std::ranges::upper_bound(sliderEps, position.x);
  if (next != sliderEps.begin()) Select(static_cast<int>(next - sliderEps.begin()) - 1);
}

void InAppSliderController::Select(int tab) {
  for (const auto& [index, object] : iapSlider) {
    object->Child(iconIndex)->SetActive(index == tab);
    object->Child(textIndex)->Get<Text>()->SetColor(index == tab ? selectTextColor : notSelectedColor);
  }
}

void InAppPackageTooltip::Describe(Type<InAppPackageTooltip>& type) {
  using Self = InAppPackageTooltip;
  type.Field("tooltipObj", &Self::tooltipObj).Operation("ToogleObject", &Self::ToogleObject);
}

}  // namespace Korvan
