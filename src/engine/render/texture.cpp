/*
 * Turns picture files and computed pixels into GPU images, mostly no sooner than the first Bind.
 * LoadSpriteFile picks the way by the file's ending: an .svg keeps its source text and is
 * rasterised when bound, while anything else is decoded at once into a PixelSprite. Upload
 * multiplies the alpha in on its own copy, so the Pixels that a sprite keeps stay straight.
 * Replacing the pixels drops the image, and the next Bind makes a new one; ColorTable feeds its
 * computed table through the same path.
 */
#include "engine/render/texture.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>

namespace Korvan {
namespace {

// Pixels to a unit of an SVG, for screens of twice the layout's size; and the limits on its longer side.
constexpr float kSvgDensity = 2;
constexpr float kSvgLeast = 128;
constexpr float kSvgMost = 2048;

// Steps along each edge of a colour table's cube.
constexpr int kTableSteps = 16;

struct FreeSurface {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

struct CloseStream {
  void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
};
using Stream = std::unique_ptr<SDL_RWops, CloseStream>;

// The stream reads the caller's bytes in place, so they must outlive it.
Stream Open(std::string_view bytes) {
  return Stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
}

Pixels ToPixels(const Surface& decoded) {
  // A null from a failed load is passed on as null, so failed loads and failed conversions both
  // end in the throw below.
  const Surface rgba(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
  if (!rgba) throw DataError(std::string("unreadable picture: ") + SDL_GetError());
  Pixels pixels{rgba->w, rgba->h};
  for (std::ptrdiff_t y = 0; y < rgba->h; ++y) {
    // SDL may pad its rows, so pitch leads to the next one while only the 4 * w bytes of real
    // pixels are copied.
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
    pixels.bytes.insert(pixels.bytes.end(), row, row + 4 * static_cast<std::ptrdiff_t>(rgba->w));
  }
  return pixels;
}

Gl::Image Upload(Pixels pixels, bool mipmaps) {
  std::vector<std::uint8_t>& bytes = pixels.bytes;
  for (std::size_t i = 0; i + 3 < bytes.size(); i += 4) {
    // Adding 127 rounds to the nearest: 3 at alpha 128 becomes 511 / 255 = 2, not 1. This comes
    // before the mipmaps, so that the colour of transparent pixels doesn't bleed into the smaller
    // levels.
    for (std::size_t channel = i; channel < i + 3; ++channel)
      bytes[channel] = (bytes[channel] * bytes[i + 3] + 127) / 255;
  }
  Gl::Image image({pixels.width, pixels.height}, Gl::Format::Rgba, bytes.data());
  if (mipmaps) image.MakeMipmaps();
  return image;
}

// The numbers in an attribute of a tag; none when it is missing.
std::vector<float> Numbers(std::string_view tag, std::string name) {
  name += '=';
  std::size_t at = tag.find(name);
  // Only a name after white space counts, so "width" is not found inside "stroke-width". The tag
  // starts with "<svg", so a match is never at 0 and tag[at - 1] exists.
  while (at != std::string_view::npos && !std::isspace(static_cast<unsigned char>(tag[at - 1])))
    at = tag.find(name, at + 1);
  if (at == std::string_view::npos) return {};
  // The extra 1 skips the opening quote; min keeps substr from throwing when the tag ends there.
  std::istringstream text(std::string(tag.substr(std::min(at + name.size() + 1, tag.size()))));
  std::vector<float> numbers;
  for (float number = 0; text >> number;) numbers.push_back(number);
  return numbers;
}

class SvgSprite : public Sprite {
 public:
  SvgSprite(std::string source, const std::string& file) : text(std::move(source)) {
    // Without an "<svg" the root is empty, no numbers are found, and size stays 0 and throws
    // below.
    const std::size_t start = std::min(text.find("<svg"), text.size());
    const std::string_view root = std::string_view(text).substr(start, text.find('>', start) - start);
    const auto width = Numbers(root, "width"), height = Numbers(root, "height"),
               box = Numbers(root, "viewBox");
    if (!width.empty() && !height.empty()) {
      size = {width[0], height[0]};
    } else if (box.size() == 4) {
      size = {box[2], box[3]};
    }
    if (size.x <= 0 || size.y <= 0) throw DataError(file + ": an <svg> needs a width and a height");
    const auto margins = Numbers(root, "data-border");
    // The margins repeat in turn: "12 8" gives 12, 8, 12, 8, and a single number goes to all four
    // sides.
    for (int side = 0; side < 4 && !margins.empty(); ++side) border[side] = margins[side % margins.size()];
  }

  Vec2 Size() const override { return size; }

  void Bind(int unit) override {
    if (!image) {
      const float longer = std::max(size.x, size.y);
      // A 24 by 12 picture would be 48 wide, is raised to 128 and comes out as 128 by 64; a 2000
      // by 500 one is held to 2048 by 512.
      const Gl::Size wanted(glm::ceil(size * std::clamp(longer * kSvgDensity, kSvgLeast, kSvgMost) / longer));
      const Gl::Interruption interruption;
      image = Upload(ToPixels(Surface(IMG_LoadSizedSVG_RW(Open(text).get(), wanted.x, wanted.y))), true);
    }
    image.Bind(unit);
  }

 private:
  std::string text;
  Vec2 size{0};
  Gl::Image image;
};

}  // namespace

// The 0 tells SDL_image not to close the stream, since its owner does.
Pixels Pixels::Decode(std::string_view file) { return ToPixels(Surface(IMG_Load_RW(Open(file).get(), 0))); }

Pixels Pixels::Read(const Gl::Target& target) {
  const Gl::Size size = target.Picture().GetSize();
  Pixels pixels{size.x, size.y, std::vector<std::uint8_t>(std::size_t{4} * size.x * size.y)};
  target.Read(pixels.bytes.data());
  return pixels;
}

Color Pixels::At(int x, int y) const {
  // Needs x below width, as an x equal to it is the first pixel of the next row.
  const std::uint8_t* pixel = &bytes.at(4 * (static_cast<std::size_t>(y) * width + x));
  return Color::Bytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

void Pixels::SavePng(const std::string& path) const {
  // The surface borrows the bytes without copying them; the const_cast holds because saving only
  // reads them.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bytes.data()), width,
                                                           height, 32, 4 * width, SDL_PIXELFORMAT_RGBA32));
  if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    throw std::runtime_error("cannot write " + path + ": " + SDL_GetError());
  }
}

Shared<PixelSprite> Sprite::FromPixels(Pixels pixels) {
  auto sprite = std::make_shared<PixelSprite>();
  sprite->SetPixels(std::move(pixels));
  return sprite;
}

void PixelSprite::SetPixels(Pixels value) {
  // Checked before anything changes, so a throw leaves the old picture in place.
  if (std::ssize(value.bytes) != std::ptrdiff_t{4} * value.width * value.height) {
    throw std::invalid_argument("a picture needs four bytes a pixel");
  }
  pixels = std::move(value);
  image = {};
}

void PixelSprite::Bind(int unit) {
  if (!image) {
    const Gl::Interruption interruption;
    // No pixels at all pass the check in SetPixels, and are uploaded as one transparent pixel.
    image = Upload(pixels.bytes.empty() ? Pixels{1, 1, {0, 0, 0, 0}} : pixels, mipmaps);
  }
  image.Bind(unit);
}

Shared<Sprite> LoadSpriteFile(const std::string& file) {
  std::ostringstream bytes;
  // Inserting nothing also sets the fail bit, so an empty file is refused like a missing one.
  if (!(bytes << std::ifstream(file, std::ios::binary).rdbuf())) throw DataError(file + ": cannot be read");
  if (file.ends_with(".svg")) return std::make_shared<SvgSprite>(bytes.str(), file);
  return Sprite::FromPixels(Pixels::Decode(bytes.str()));
}

void RenderTexture::Describe(Type<RenderTexture>& type) { type.Field("size", &RenderTexture::size); }

void RenderTexture::Bind(int unit) {
  // Until a camera has drawn, the target has no picture; it is made and cleared here, as its
  // contents would otherwise be undefined.
  if (!target.Picture()) {
    const Gl::Interruption interruption;
    target.Prepare(size);
    target.Bind();
    Gl::Clear(Color{0, 0, 0, 0});
  }
  target.Picture().Bind(unit);
}

void ColorTable::Describe(Type<ColorTable>& type) {
  using Self = ColorTable;
  KORVAN_FIELD_LIST(type, saturation, contrast, shadows, highlights);
}

// A row of squares, one for each step of blue, with red across and green down.
void ColorTable::AfterLoad() {
  Pixels table{kTableSteps * kTableSteps, kTableSteps};
  for (int y = 0; y < table.height; ++y) {
    for (int x = 0; x < table.width; ++x) {
      // At x = 37, y = 3 the steps are red 5, green 3 and blue 2, each divided by 15.
      Vec3 color = Vec3(glm::ivec3(x % kTableSteps, y, x / kTableSteps)) / (kTableSteps - 1.f);
      color = glm::mix(Vec3(glm::dot(color, Vec3(0.3f, 0.59f, 0.11f))), color, saturation);
      color = glm::clamp((color - 0.5f) * contrast + 0.5f, 0.f, 1.f);
      color = glm::mix(Rgb(shadows), Rgb(highlights), color);
      for (const float channel : {color.r, color.g, color.b, 1.f})
        table.bytes.push_back(RoundToInt(Clamp01(channel) * 255));
    }
  }
  // Set before any upload, since smaller levels would mix neighbouring squares, which differ in
  // blue.
  mipmaps = false;
  SetPixels(std::move(table));
}

}  // namespace Korvan
