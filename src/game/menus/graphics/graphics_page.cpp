/*
 * Steps three cyclers through the levels of resolution, quality and frame rate and writes the
 * choice to LocalDatabase. Loading goes from the stored value to a level's key and then to its
 * label; a button moves the key, shows the label and stores the level's value. The key and the
 * value are different numbers: buttons step the first, the store holds the second. Resolution and
 * quality also raise an event through the derived page.
 */
#include "game/menus/graphics/graphics_page.h"

#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "game/backend/data/local_database.h"

namespace Korvan {
namespace {

// The buttons wrap at these counts and not at the sizes of the maps, so the levels need the keys 0
// to 2, 0 to 3 and 0 to 1.
constexpr int kResolutionSteps = 3, kQualitySteps = 4, kFrameRateSteps = 2;

// With 4 steps, 4 gives 0 and -1 gives 3. No remainder is carried over, so 5 gives 0 as well; it
// suits steps of one.
int Wrapped(int index, int steps) {
  if (index >= steps) return 0;
  if (index < 0) return steps - 1;
  return index;
}

int Find(const GraphicsLevels& levels, float value) {
  for (const auto& [index, level] : levels)
    if (level.level == value) return index;
  return -1;
}

// The label shows the level's name. A level the page was not given shows nothing new.
const GraphicsLevel* Show(const GraphicsLevels& levels, int index, const Ref<Text>& label) {
  const GraphicsLevel* level = levels.Find(index);
  // Callers take the null as the sign to store nothing.
  if (!level) {
    Log::Warning("No graphics level {}", index);
    return nullptr;
  }
  // Without a label or a name the level is still returned, and so can still be saved.
  if (label && level->levelName) label->SetText(level->levelName->GetText());
  return level;
}

}  // namespace

void GraphicsSettingsPage::Describe(Type<GraphicsSettingsPage>& type) {
  using Self = GraphicsSettingsPage;
  KORVAN_FIELD_LIST(type, currentFrameRate, currentQualityLevel, currentResolutionLevel,
                    currentQualityLevelText, currentResolutionLevelText, currentFPSText, currentResolution,
                    currentQuality, currentFPS, resolutionInfo, graphicsInfo, fpsInfo)
  type.Operation("ChangeResolutionButton", &Self::ChangeResolutionButton)
      .Operation("ChangeQualityButton", &Self::ChangeQualityButton)
      .Operation("ChangeFPSButton", &Self::ChangeFPSButton);
}

void MenuOptionsGraphics::Describe(Type<MenuOptionsGraphics>& type) {
  type.Base<GraphicsSettingsPage>().Operation("StartControl", &MenuOptionsGraphics::StartControl);
}

void GraphicsSettingsPage::LoadGraphicSettings() {
  // Copied before the Start calls, which search by these fields and do not read the store.
  currentFrameRate = LocalDatabase::FrameRate;
  currentResolutionLevel = LocalDatabase::ResolutionLevel;
  currentQualityLevel = LocalDatabase::QualityLevel;
  Log::Info("CurrentFrameRate {} {} {}", currentFrameRate, currentResolutionLevel, currentQualityLevel);
  StartResolution();
  StartQuality();
  StartFPS();
}

void GraphicsSettingsPage::StartResolution() {
  // A stored value that matches no level gives -1, which becomes key 0. Passing false shows that
  // level without saving it, so the store keeps its value until a button is pressed.
  currentResolution = std::max(FindResolutionInfo(currentResolutionLevel), 0);
  UpdateUIResolutionLevel(currentResolution, false);
}

void GraphicsSettingsPage::StartQuality() {
  currentQuality = std::max(FindQualityInfo(static_cast<float>(currentQualityLevel)), 0);
  UpdateUIQualityLevel(false);
}

void GraphicsSettingsPage::StartFPS() {
  currentFPS = std::max(FindFPSInfo(static_cast<float>(currentFrameRate)), 0);
  UpdateUIFPSLevel(false);
}

int GraphicsSettingsPage::FindResolutionInfo(float value) const { return Find(resolutionInfo, value); }
int GraphicsSettingsPage::FindQualityInfo(float value) const { return Find(graphicsInfo, value); }
int GraphicsSettingsPage::FindFPSInfo(float value) const { return Find(fpsInfo, value); }

void GraphicsSettingsPage::ChangeResolutionButton(int step) {
  currentResolution = Wrapped(currentResolution + step, kResolutionSteps);
  UpdateUIResolutionLevel(currentResolution, true);
}

void GraphicsSettingsPage::ChangeQualityButton(int step) {
  // Moved before the update, because both the label and SaveQualityLevel go by this field.
  currentQuality = Wrapped(currentQuality + step, kQualitySteps);
  UpdateUIQualityLevel(true);
}

void GraphicsSettingsPage::ChangeFPSButton(int step) {
  currentFPS = Wrapped(currentFPS + step, kFrameRateSteps);
  UpdateUIFPSLevel(true);
}

void GraphicsSettingsPage::UpdateUIResolutionLevel(int index, bool isUpdate) {
  const GraphicsLevel* level = Show(resolutionInfo, index, currentResolutionLevelText);
  if (level && isUpdate) SaveResolution(level->level);
}

void GraphicsSettingsPage::UpdateUIQualityLevel(bool isUpdate) {
  // Saving happens only after Show has found the level, so the At call in SaveQualityLevel has an
  // existing key.
  if (Show(graphicsInfo, currentQuality, currentQualityLevelText) && isUpdate) SaveQualityLevel();
}

void GraphicsSettingsPage::UpdateUIFPSLevel(bool isUpdate) {
  if (Show(fpsInfo, currentFPS, currentFPSText) && isUpdate) SaveFPS();
}

void GraphicsSettingsPage::SaveResolution(float level) {
  // Stored before the event is raised: the event carries no value, and
  // GameQualityController::LoadResolution reads it from the store.
  LocalDatabase::ResolutionLevel = level;
  Log::Info("SaveResolution : {}", LocalDatabase::ResolutionLevel.Get());
  RaiseResolutionChanged();
}

void GraphicsSettingsPage::SaveQualityLevel() {
  // The cast drops a fraction while StartQuality looks for an exact match, so levels must be
  // whole: 2.5 would be stored as 2 and not be found on the next load.
  LocalDatabase::QualityLevel = static_cast<int>(graphicsInfo.At(currentQuality).level);
  Log::Info("SaveQualityLevel : {}", LocalDatabase::QualityLevel.Get());
  RaiseQualityChanged();
}

void GraphicsSettingsPage::SaveFPS() {
  // No event follows, because writing the store is what applies the frame rate.
  LocalDatabase::FrameRate = static_cast<int>(fpsInfo.At(currentFPS).level);
  Log::Info("SaveFPS : {}", LocalDatabase::FrameRate.Get());
}

}  // namespace Korvan
