#pragma once

#include "engine/core/component.h"
#include "engine/core/ordered_map.h"

namespace Korvan {

class Text;

// One step of a cycler: the value stored for it, and the text in the scene that holds its shown name.
struct GraphicsLevel {
  float level = 0;
  Ref<Text> levelName;
  KORVAN_FIELDS(level, levelName)
};

using GraphicsLevels = OrderedMap<int, GraphicsLevel>;

// The three graphics cyclers (resolution, quality, frame rate) of a settings page. Each steps through its
// authored levels, wraps around and stores the choice at once.
class GraphicsSettingsPage : public Component {
 public:
  static void Describe(Type<GraphicsSettingsPage>& type);

  // A step of -1 or +1.
  void ChangeResolutionButton(int step);
  void ChangeQualityButton(int step);
  void ChangeFPSButton(int step);

  void StartResolution();
  void StartQuality();
  void StartFPS();
  // The key of the first level whose value is exactly this; -1 when none is.
  int FindResolutionInfo(float value) const;
  int FindQualityInfo(float value) const;
  int FindFPSInfo(float value) const;
  void UpdateUIResolutionLevel(int index, bool isUpdate);
  void UpdateUIQualityLevel(bool isUpdate);
  void UpdateUIFPSLevel(bool isUpdate);
  void SaveResolution(float level);
  void SaveQualityLevel();
  void SaveFPS();

  int currentFrameRate = 0;
  int currentQualityLevel = 0;
  float currentResolutionLevel = 0;
  Ref<Text> currentQualityLevelText, currentResolutionLevelText, currentFPSText;
  int currentResolution = 0, currentQuality = 0, currentFPS = 0;
  GraphicsLevels resolutionInfo, graphicsInfo, fpsInfo;

 protected:
  // Rebuilds the cyclers from the store; nothing is stored.
  void LoadGraphicSettings();

  // Each twin raises events of its own.
  virtual void RaiseResolutionChanged() const = 0;
  virtual void RaiseQualityChanged() const = 0;
};

// The graphics page of the menu's settings window.
class MenuOptionsGraphics : public GraphicsSettingsPage {
 public:
  static void Describe(Type<MenuOptionsGraphics>& type);

  static inline Event<> ResolutionChanged, QualityChanged;

  // Bound to the page's opening.
  void StartControl() { LoadGraphicSettings(); }

 private:
  void RaiseResolutionChanged() const override { ResolutionChanged(); }
  void RaiseQualityChanged() const override { QualityChanged(); }
};

}  // namespace Korvan
