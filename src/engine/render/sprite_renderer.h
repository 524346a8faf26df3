#pragma once

#include <vector>

#include "engine/render/listed.h"
#include "engine/render/texture.h"

namespace Korvan {

// An unlit picture in the world, centred on its object in the xy plane and visible from both sides.
class SpriteRenderer : public Listed<SpriteRenderer> {
 public:
  static void Describe(Type<SpriteRenderer>& type);

  // Nothing shows without one.
  Shared<Sprite> sprite;
  Color color;
  // In metres, before the object's scale.
  Vec2 size{1};
  // Always faces the camera.
  bool billboard = false;
  bool additive = false;
  bool throughWalls = false;
  // Fades with Sky::lamps.
  bool lamp = false;
};

// A ribbon through points that always faces the camera: a tracer, a laser, a throwing arc.
class LineRenderer : public Listed<LineRenderer> {
 public:
  static void Describe(Type<LineRenderer>& type);

  std::vector<Vec3> points;
  bool worldSpace = true;
  float width = 0.05f;
  Color startColor;
  Color endColor;
  // Stretched along the line; without one the line is solid.
  Shared<Sprite> sprite;
  bool additive = false;
};

}  // namespace Korvan
