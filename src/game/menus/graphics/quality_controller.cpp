/*
 * Applies the stored quality, resolution and frame rate to the engine when a controller wakes, and
 * the first two again when a settings page reports a change. The events carry no values, so a page
 * must write LocalDatabase before it raises one. Static flags, shared by all controllers of a run,
 * limit recording the default size and loading the resolution on waking to one time each. The
 * small components at the end handle shadow distance, fog and access to a colour grading.
 */
#include "game/menus/graphics/quality_controller.h"

#include "engine/content/scenes.h"
#include "engine/core/log.h"
#include "engine/render/environment.h"
#include "engine/render/graphics.h"
#include "game/backend/data/local_database.h"
#include "game/character/scene_locator.h"
#include "game/menus/filters/camera_filters.h"
#include "game/menus/graphics/graphics_page.h"
#include "game/menus/settings/options_panel.h"
#include "game/shell/constants.h"
#include "services/controller/movement/abilities.h"

namespace Korvan {
namespace {

// Only exactly 0, 1 and 2 are levels. Another value, such as 1.5, gives nothing, and
// LoadResolution then leaves the render scale alone.
std::optional<float> ResolutionFactor(float level) {
  if (level == 0) return 0.5f;
  if (level == 1) return 0.75f;
  if (level == 2) return 1.f;
  return std::nullopt;
}

}  // namespace

void GameQualityController::Describe(Type<GameQualityController>& type) {
  using Self = GameQualityController;
  KORVAN_FIELD_LIST(type, speedPreset, speedState)
  type.Operation("LoadQuality", &Self::LoadQuality)
      .Operation("LoadResolution", &Self::LoadResolution)
      .Operation("SetChangeSpeed", &Self::SetChangeSpeed)
      .Operation("BlendTree", &Self::BlendTree);
}

std::optional<glm::ivec2> GameQualityController::ResolutionFor(float level, glm::ivec2 screen) {
  const std::optional<float> factor = ResolutionFactor(level);
  if (!factor) return std::nullopt;
  // A screen of 1920 by 1080 at level 1 gives 1440 by 810.
  return glm::ivec2(RoundToInt(static_cast<double>(screen.x) * *factor),
                    RoundToInt(static_cast<double>(screen.y) * *factor));
}

void GameQualityController::Wake() {
  // The exchange returns the old flag and sets it in one step, so only the first controller
  // records the size and later ones keep it.
  if (!std::exchange(isGetDefaultValue, true)) defaultResolution = {Screen::Width(), Screen::Height()};

  // The menu and the other scenes have different settings pages, each with its own events, so a
  // controller listens to one pair only.
  const bool inMenu = Scenes::Current() == Constants::Menu;
  if (inMenu) {
    MenuOptionsGraphics::QualityChanged.Add(this, &GameQualityController::LoadQuality);
    MenuOptionsGraphics::ResolutionChanged.Add(this, &GameQualityController::LoadResolution);
  } else {
    OptionsGamePlayOnChange::QualityChanged.Add(this, &GameQualityController::LoadQuality);
    OptionsGamePlayOnChange::ResolutionChanged.Add(this, &GameQualityController::LoadResolution);
  }
  Log::Info("Default Resoluiton - CurrentResolution - CurrentQuality {}x{} - {}x{} - {}", defaultResolution.x,
            defaultResolution.y, Screen::Width(), Screen::Height(), Graphics::QualityLevel());

  // A stored -1 leaves the engine at the quality level it already has.
  if (LocalDatabase::QualityLevel != -1) LoadQuality();
  // The store only applies the frame rate when it is written, and it must hold after a restart too.
  Graphics::SetTargetFrameRate(LocalDatabase::FrameRate);
  // Outside the menu the exchange is not reached, so the flag stays unset until a controller first
  // wakes in the menu. After that, changes arrive through the event.
  if (inMenu && !std::exchange(isChangedResolution, true)) LoadResolution();
}

void GameQualityController::LoadQuality() {
  Graphics::SetQualityLevel(LocalDatabase::QualityLevel);
  Log::Info("SetQualityLevel {}", LocalDatabase::QualityLevel.Get());
}

// The window keeps its size, so the pointer, the screens and the HUD editor keep theirs: only the world is
// drawn smaller and stretched.
void GameQualityController::LoadResolution() {
  const float level = LocalDatabase::ResolutionLevel;
  const std::optional<float> factor = ResolutionFactor(level);
  if (!factor) return;
  Graphics::SetRenderScale(*factor);
  Log::Info("Resolution Changed Index-Scale {}-{}", level, *factor);
}

void GameQualityController::SetChangeSpeed(float value) {
  const Ref<QMSceneManager> scene = QMSceneManager::Instance();
  // Without a scene manager or a speed ability the call does nothing.
  if (!scene || !scene->CharacterComponents.characterSpeedAbility) return;
  // The run's multiplier is all this controller has of a speed change.
  scene->CharacterComponents.characterSpeedAbility->multiplier = value;
}

void ShadowDistance::Describe(Type<ShadowDistance>& type) {
  type.Field("shadowDistance", &ShadowDistance::shadowDistance);
}

// Applied on waking only; changing the field afterwards does not reach the engine by itself.
void ShadowDistance::Wake() { Graphics::SetShadowDistance(shadowDistance); }

void FogDebug::Describe(Type<FogDebug>& type) { type.Operation("EnableFog", &FogDebug::EnableFog); }

void FogDebug::EnableFog() {
  // Held by reference, so that the flip changes the current environment and not a copy.
  Environment& environment = Environment::Current();
  environment.fog = !environment.fog;
}

void ColorGradingHolder::Describe(Type<ColorGradingHolder>& type) {
  using Self = ColorGradingHolder;
  KORVAN_FIELD_LIST(type, LookUp_CityNight, LookUp_CityDay)
}

// Looked up at each enabling, so a grading that was added while the holder was disabled is found.
void ColorGradingHolder::OnEnable() { colorGrading = Self().Get<CameraColorGrading>(); }

}  // namespace Korvan
