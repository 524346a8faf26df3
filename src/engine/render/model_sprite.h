#pragma once

#include <optional>

#include "engine/content/template.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace Korvan {

// A picture of a model on a transparent ground, drawn when it is first shown: a portrait, a weapon's icon.
class ModelSprite : public Sprite {
 public:
  static void Describe(Type<ModelSprite>& type);
  Vec2 Size() const override { return size; }
  void Bind(int unit = 0) override;
  void ExpectPixels(Vec2 pixels) override;

  // A template is shown as it is authored: nothing in it wakes, but its objects are sent "PoseForPicture".
  Shared<Template> model;
  Shared<Mesh> mesh;
  Vec2 size{256};
  // Degrees: the camera stands `yaw` around from the model's front (+z) towards its right, and `pitch` above.
  float yaw = 25;
  float pitch = 10;
  float roll = 0;
  // The point in the middle and the metres from the picture's top to its bottom. Unless given, the whole
  // model is fitted, with a `margin` as a part of the picture.
  std::optional<Vec3> focus;
  std::optional<float> span;
  float margin = 0.05f;
  float brightness = 1;
  // Draws the model's shape in this one colour.
  std::optional<Color> silhouette;
  // A rim around the shape, in units of `size`, so that a dark model shows on a dark ground.
  float outline = 0;
  Color outlineColor;

 private:
  void Draw();

  Gl::Image image;
  // Pixels to a unit: the most that anything has asked for.
  std::optional<float> density;
};

}  // namespace Korvan
