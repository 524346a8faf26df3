#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/listed.h"
#include "engine/render/material.h"

namespace Korvan {

// Looks along its object's z axis. Screen points are pixels from the bottom left of the screen, or of the
// target texture; viewport points go from 0 to 1. Their z is the distance ahead, negative behind the camera.
class Camera : public Listed<Camera> {
 public:
  // Depth keeps what earlier cameras drew.
  enum class Clear { Sky, Color, Depth };
  KORVAN_NESTED_ENUM(Clear, Sky, Color, Depth)

  struct Ray {
    Vec3 origin;
    Vec3 direction;
  };

  static void Describe(Type<Camera>& type);
  // The enabled camera tagged "MainCamera", else the first that draws to the screen.
  static Ref<Camera> Main();

  Vec2 PixelSize() const;
  float Aspect() const;
  Mat4 View() const;
  Mat4 Projection() const;
  Vec3 WorldToViewport(Vec3 point) const;
  Vec3 WorldToScreen(Vec3 point) const;
  Vec3 ScreenToWorld(Vec3 point) const;
  // Starts on the near plane.
  Ray ViewportRay(Vec2 point) const;
  Ray ScreenRay(Vec2 point) const { return ViewportRay(point / PixelSize()); }
  bool Sees(int layer) const { return cullingMask >> (layer & 31) & 1; }

  // Vertical, in degrees.
  float fieldOfView = 60;
  bool orthographic = false;
  // Half the height of what an orthographic camera shows.
  float orthographicSize = 5;
  float nearClip = 0.1f;
  float farClip = 250;
  // One bit a layer. Content may list `layers` (only these) or `hiddenLayers` instead.
  int cullingMask = -1;
  // Cameras draw from the lowest depth to the highest, those with a target first.
  float depth = 0;
  Clear clear = Clear::Sky;
  Color background{0, 0, 0};
  bool shadows = true;
  bool fog = true;
  Shared<RenderTexture> target;
  // A full-screen pass over what has been drawn when this camera is done.
  Shared<Material> filter;

  void AfterLoad() override;

 private:
  friend class Painter;

  std::vector<int> layers, hiddenLayers;
  std::shared_ptr<class ShadowMap> shadowMap;
};

}  // namespace Korvan
