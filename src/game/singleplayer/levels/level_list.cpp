/*
 * Fills the level menu from the saved career progress: which levels are open, how far each series
 * has come, and which of two pages is shown. Nothing here polls, so items and percentages change
 * only when CheckLevel or RefreshUI is called.
 */
#include "game/singleplayer/levels/level_list.h"

#include <algorithm>

#include "engine/core/number_format.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace Korvan {
namespace {

std::string Percent(LevelType series, int limit) {
  // Progress can be one past the last level, so 11 of 10 is capped and shows %100.
  const int passed = std::min(Career::PassedLevel(series), limit);
  // Multiplying first keeps the whole-number division useful: 3 of 8 is 300 / 8, so %37. A limit
  // of 0 avoids the division.
  return fmt::format("%{}", limit == 0 ? 0 : passed * 100 / limit);
}

}  // namespace

void LevelItem::Describe(Type<LevelItem>& item) {
  using Self = LevelItem;
  KORVAN_FIELD_LIST(item, levelNo, closed, cost, type, _levelCountTextField)
}

void LevelItem::Wake() {
  // Zero stands for unset: the third sibling, at index 2, becomes level 3.
  if (levelNo == 0) levelNo = Self().SiblingIndex() + 1;
}

void LevelItem::CheckLevel() {
  const bool open = levelNo <= Career::PassedLevel(type);
  Get<Button>()->SetInteractable(open);
  closed->SetActive(!open);
  if (cost) cost->SetActive(open);
  // A closed item keeps the text it had.
  if (open) _levelCountTextField->SetText(ToText(levelNo));
}

void LevelMenuUIupdate::Describe(Type<LevelMenuUIupdate>& type) {
  using Self = LevelMenuUIupdate;
  KORVAN_FIELD_LIST(type, turorialText, singleText, singleIcon, selected, nonselected, tutorialObj, singleObj,
                    tutorialGrid, singleGrid, defencePercent, attackPercent, isTutorial, defenceMaxLimit,
                    attackMaxLimit)
  type.Operation("RefreshUI", &Self::RefreshUI)
      .Operation("SelectTutorial", &Self::SelectTutorial)
      .Operation("SelectSingle", &Self::SelectSingle);
}

void LevelMenuUIupdate::RefreshUI() {
  defencePercent->SetText(Percent(LevelType::secure, defenceMaxLimit));
  attackPercent->SetText(Percent(LevelType::attack, attackMaxLimit));
}

// Colours and pages are set as opposites, and the grid shown returns to its local origin.
void LevelMenuUIupdate::Select(bool tutorial) {
  turorialText->SetColor(tutorial ? selected : nonselected);
  singleText->SetColor(tutorial ? nonselected : selected);
  singleIcon->SetColor(tutorial ? nonselected : selected);
  tutorialObj->SetActive(tutorial);
  singleObj->SetActive(!tutorial);
  (tutorial ? tutorialGrid : singleGrid)->SetLocalPosition(Vec3(0));
  isTutorial = tutorial;
}

}  // namespace Korvan
