#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/describe.h"
#include "engine/render/gl.h"

namespace Korvan {

inline Vec3 Rgb(Color color) { return {color.r, color.g, color.b}; }

// RGBA bytes with straight alpha, the top row first.
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> bytes;

  // From the contents of a PNG, JPEG, GIF or SVG file. Throws DataError.
  static Pixels Decode(std::string_view file);
  static Pixels Read(const Gl::Target& target);
  Color At(int x, int y) const;
  // Throws when the file can't be written.
  void SavePng(const std::string& path) const;
};

// A picture. On the GPU every one has premultiplied alpha and its top row at v = 0.
class Texture : public Asset {
 public:
  // In the picture's own units, whatever resolution it is drawn at. Needs no context.
  virtual Vec2 Size() const = 0;
  // Decodes, draws or uploads the picture if that is due, and leaves the GL state otherwise as it was.
  virtual void Bind(int unit = 0) = 0;
  // How large it is about to be shown, for a picture that can be drawn at any resolution.
  virtual void ExpectPixels(Vec2) {}
};

// A picture that an image or a SpriteRenderer can show. Each .svg and .png file is one.
class Sprite : public Texture {
 public:
  // A picture made by code, such as a downloaded avatar or a frame of a clip.
  static Shared<class PixelSprite> FromPixels(Pixels pixels);

  // The nine-slice margins in the picture's units: left, top, right, bottom. An SVG gives them on its root as
  // data-border="12" or data-border="12 8 12 8".
  Vec4 border{0};
};

class PixelSprite : public Sprite {
 public:
  void SetPixels(Pixels value);
  const Pixels& GetPixels() const { return pixels; }
  Vec2 Size() const override { return {pixels.width, pixels.height}; }
  void Bind(int unit = 0) override;

 protected:
  bool mipmaps = true;

 private:
  Pixels pixels;
  Gl::Image image;
};

// An SVG is only rasterised when it is first drawn. Throws DataError.
Shared<Sprite> LoadSpriteFile(const std::string& file);

// What a camera draws into; transparent until one has.
class RenderTexture : public Sprite {
 public:
  static void Describe(Type<RenderTexture>& type);
  Vec2 Size() const override { return size; }
  void Bind(int unit = 0) override;

  Vec2 size{256};
  Gl::Target target;
};

// A colour look-up table for the shader Korvan/LUTColorGrading, given by the grade that it applies.
class ColorTable : public PixelSprite {
 public:
  static void Describe(Type<ColorTable>& type);
  void AfterLoad() override;

  float saturation = 1;
  float contrast = 1;
  // What black and white become.
  Color shadows{0, 0, 0};
  Color highlights;
};

}  // namespace Korvan
