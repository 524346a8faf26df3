#pragma once

#include "engine/core/math.h"

namespace Korvan {

// The window's drawable area in pixels; 1280x720 until the application sets it.
namespace Screen {
Vec2 Size();
int Width();
int Height();
void SetSize(int width, int height);
}  // namespace Screen

// Settings that last for the run. All clamp what they are given.
namespace Graphics {

// 0 and 1 have no shadows; from 2 they grow sharper and reach further, and from 4 edges are smoothed.
// 0 also leaves out the fog, and effects send fewer particles below 3.
int QualityLevel();
void SetQualityLevel(int level);

// The world is drawn at this fraction of the screen's size. The overlay always has the whole.
float RenderScale();
void SetRenderScale(float scale);
Vec2 RenderSize();

// What a slow machine is held to, whatever was chosen above.
struct Limits {
  float renderScale = 1;
  int qualityLevel = 5;
};
void SetLimits(Limits limits);
int DrawnQualityLevel();

// What the drawn quality level draws.
struct Quality {
  int shadowPixels;
  float shadowMetres;
  int samples;
  bool fog;
  // The share of their particles that effects send.
  float effects;
};
const Quality& DrawnQuality();

// The main loop keeps to it; 0 or less is no cap.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

// In metres. Each quality level has a limit of its own as well.
float ShadowDistance();
void SetShadowDistance(float metres);

}  // namespace Graphics
}  // namespace Korvan
