/*
 * Keeps the screen size and graphics settings in plain globals, with no lock. Chosen values and
 * the limits are stored apart and meet only when read, in RenderSize and DrawnQualityLevel, so
 * lifting a limit brings the user's choice back.
 */
#include "engine/render/graphics.h"

#include <algorithm>

namespace Korvan {
namespace {

glm::ivec2 screen{1280, 720};
int qualityLevel = 5;
float renderScale = 1;
int targetFrameRate = 60;
float shadowDistance = 100;
Graphics::Limits limits;

// Indexed by quality level, so its length must agree with the clamp in SetQualityLevel.
constexpr Graphics::Quality kQualities[] = {
    {.shadowPixels = 0, .shadowMetres = 0, .samples = 0, .fog = false, .effects = 0.25f},
    {.shadowPixels = 0, .shadowMetres = 0, .samples = 0, .fog = true, .effects = 0.5f},
    {.shadowPixels = 512, .shadowMetres = 20, .samples = 0, .fog = true, .effects = 0.75f},
    {.shadowPixels = 1024, .shadowMetres = 30, .samples = 0, .fog = true, .effects = 1},
    {.shadowPixels = 1024, .shadowMetres = 36, .samples = 4, .fog = true, .effects = 1},
    {.shadowPixels = 2048, .shadowMetres = 42, .samples = 4, .fog = true, .effects = 1}};

}  // namespace

Vec2 Screen::Size() { return screen; }
int Screen::Width() { return screen.x; }
int Screen::Height() { return screen.y; }
// At least 1 each way, as RenderSize divides by the height.
void Screen::SetSize(int width, int height) { screen = {std::max(width, 1), std::max(height, 1)}; }

int Graphics::QualityLevel() { return qualityLevel; }
void Graphics::SetQualityLevel(int level) { qualityLevel = std::clamp(level, 0, 5); }

float Graphics::RenderScale() { return renderScale; }
void Graphics::SetRenderScale(float scale) { renderScale = std::clamp(scale, 0.1f, 1.f); }
Vec2 Graphics::RenderSize() {
  // A limit never makes the picture too coarse to aim in.
  constexpr float kFewestRows = 360;
  // On 720 rows the floor is 360 / 720 = 0.5, so a limit of 0.3 counts as 0.5. A chosen scale of
  // 0.4 still wins, being smaller. On 300 rows the floor is 1.2, and the chosen scale alone
  // decides.
  const float scale = std::min(renderScale, std::max(limits.renderScale, kFewestRows / Screen::Size().y));
  return {RoundToInt(screen.x * scale), RoundToInt(screen.y * scale)};
}

void Graphics::SetLimits(Limits value) { limits = value; }
int Graphics::DrawnQualityLevel() { return std::min(qualityLevel, limits.qualityLevel); }
const Graphics::Quality& Graphics::DrawnQuality() { return kQualities[DrawnQualityLevel()]; }

int Graphics::TargetFrameRate() { return targetFrameRate; }
void Graphics::SetTargetFrameRate(int framesPerSecond) { targetFrameRate = framesPerSecond; }

float Graphics::ShadowDistance() { return shadowDistance; }
void Graphics::SetShadowDistance(float metres) { shadowDistance = std::max(metres, 0.f); }

}  // namespace Korvan
