#pragma once

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace Korvan {

class CameraColorGrading;

// Puts the stored graphics settings in force in every scene, and follows the settings pages' changes.
// It wakes before the cameras, so that the first frame is drawn as chosen.
class GameQualityController : public Component {
 public:
  static void Describe(Type<GameQualityController>& type);

  // The picture's size at a resolution level (0, 1 or 2: a half, three quarters, all of the screen), rounded
  // to even; nothing for any other level.
  static std::optional<glm::ivec2> ResolutionFor(float level, glm::ivec2 screen);

  // The screen's size when the first controller of the run was made.
  static inline glm::ivec2 defaultResolution{0};
  static inline bool isChangedResolution = false;
  static inline bool isGetDefaultValue = false;

  // Its handlers end with it.
  void Wake() override;

  void LoadQuality();
  void LoadResolution();
  // For the own character's run.
  void SetChangeSpeed(float value);
  void BlendTree() {}

  // The character controller's speed preset and state; nothing reads them.
  std::string speedPreset, speedState;
};

// Sets how far shadows reach once its scene has begun.
class ShadowDistance : public Component {
 public:
  static void Describe(Type<ShadowDistance>& type);
  void Wake() override;

  float shadowDistance = 2000;
};

// Switches the scene's fog, for a look at what it covers.
class FogDebug : public Component {
 public:
  static void Describe(Type<FogDebug>& type);
  void EnableFog();
};

// Keeps its object's colour grading at hand; the two tables are there to be chosen by content.
class ColorGradingHolder : public Component {
 public:
  static void Describe(Type<ColorGradingHolder>& type);
  void OnEnable() override;

  Shared<Texture> LookUp_CityNight, LookUp_CityDay;
  Ref<CameraColorGrading> colorGrading;
};

}  // namespace Korvan
