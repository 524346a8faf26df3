#pragma once

#include <vector>

#include "engine/core/component.h"
#include "game/shell/serialized_dictionary.h"

namespace Korvan {

class ScrollView;

enum class QMIAPPCategories { gold, cash, resources, speacialOffers, Lootboxes };
KORVAN_ENUM(QMIAPPCategories, gold, cash, resources, speacialOffers, Lootboxes)

// A category's page, and the highlight of its tab.
struct QMInAPPUIinfos {
  Ref<Object> mainObj, selected;

  KORVAN_FIELDS(mainObj, selected)
};

using QMInAPPCategoreyUIinfoDictionary = SerializedDictionary<QMIAPPCategories, QMInAPPUIinfos>;

// The store window. It is inactive while it is closed: Find it with Include::Inactive.
class QMINAppUIcustomizer : public Component {
 public:
  static void Describe(Type<QMINAppUIcustomizer>& type);

  void OpenWithGold() { OpenWithSelectedCategory(QMIAPPCategories::gold); }
  void OpenWithCash() { OpenWithSelectedCategory(QMIAPPCategories::cash); }
  void OpenWithResources() { OpenWithSelectedCategory(QMIAPPCategories::resources); }
  // A category without a page leaves the last one showing.
  void OpenWithSelectedCategory(QMIAPPCategories category);

  // Hides the promises of an end to adverts, once they have ended.
  void HideAdvertNotes();

 private:
  QMInAPPCategoreyUIinfoDictionary uiInfos;
  std::vector<Ref<Object>> noAdsList;
};

// Tabs over a row that scrolls: a tab scrolls to its section, and scrolling selects the section's tab.
class InAppSliderController : public Component {
 public:
  static void Describe(Type<InAppSliderController>& type);

  void ChangeSliderButton(int tab);

  void OnEnable() override { Select(0); }
  void Start() override;

 private:
  void OnScrolled(Vec2 position);
  void Select(int tab);

  Ref<ScrollView> scrollRect;
  SerializedDictionary<int, Ref<Object>> iapSlider;
  // Where each tab's section begins, rising from 0 to 1.
  std::vector<float> sliderEps;
  // Of a tab's children, the mark that shows while it is selected, and its text.
  int iconIndex = 0, textIndex = 1;
  Color selectTextColor, notSelectedColor;
};

class InAppPackageTooltip : public Component {
 public:
  static void Describe(Type<InAppPackageTooltip>& type);

  void ToogleObject() { tooltipObj->SetActive(!tooltipObj->ActiveSelf()); }

 private:
  Ref<Object> tooltipObj;
};

}  // namespace Korvan
