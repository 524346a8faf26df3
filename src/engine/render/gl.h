#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/math.h"

// Owners for OpenGL ES 3.0 objects. They can be made empty, and destroyed, without a context.
namespace Korvan::Gl {

using Size = glm::ivec2;

// Between Drawing::Start and Drawing::Stop.
bool Ready();
void SetReady(bool ready);

enum class Kind : std::uint8_t { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

// One GL name. It reads as empty once the context that made it has gone.
class Name {
 public:
  Name() = default;
  explicit Name(Kind kind);
  Name(Name&& other) noexcept : id(std::exchange(other.id, 0)), context(other.context), kind(other.kind) {}
  Name& operator=(Name other) noexcept;
  ~Name();

  unsigned Id() const { return id; }
  explicit operator bool() const;

 private:
  unsigned id = 0;
  unsigned context = 0;
  Kind kind = Kind::Buffer;
};

// content/shaders/<name>.glsl, compiled at its first use: once with VERTEX defined and once with FRAGMENT.
// `in` and `out` between the two are written VARYING.
class Program {
 public:
  explicit Program(std::string name, std::string defines = {})
      : name(std::move(name)), defines(std::move(defines)) {}

  // Throws with the compiler's message.
  void Use();
  // These need the program in use. An unknown uniform is ignored.
  void Set(const char* uniform, int value) const;
  void Set(const char* uniform, float value) const;
  void Set(const char* uniform, Vec2 value) const;
  void Set(const char* uniform, Vec3 value) const;
  void Set(const char* uniform, Vec4 value) const;
  void Set(const char* uniform, const Mat4& value) const;

 private:
  int Find(const char* uniform) const;

  std::string name;
  std::string defines;
  Name program;
};

// Bytes arrive in the shader as 0 to 1, signed ones as -1 to 1.
enum class Scalar : std::uint8_t { Float, Byte, SignedByte };
struct Attribute {
  int count;
  Scalar scalar;
  std::size_t offset;
};

// Indexed triangles.
class Geometry {
 public:
  // V::kLayout lists a vertex's attributes in the order of their locations.
  template <class V>
  void Upload(std::span<const V> vertices, std::span<const std::uint32_t> indices) {
    Upload(std::as_bytes(vertices), sizeof(V), V::kLayout, indices);
  }
  void Upload(std::span<const std::byte> vertices, std::size_t stride, std::span<const Attribute> layout,
              std::span<const std::uint32_t> indices);
  // Counted in Drawing::Stats.
  void Draw(std::size_t firstIndex, std::size_t indexCount) const;
  void Draw() const { Draw(0, size); }
  explicit operator bool() const { return static_cast<bool>(array); }

 private:
  Name array, vertexBuffer, indexBuffer;
  std::size_t size = 0;
};

enum class Format : std::uint8_t { Rgba, Red, Depth };

// A clamped, smoothly sampled picture. Rows are tightly packed and the first is at v = 0.
class Image {
 public:
  Image() = default;
  Image(Size size, Format format, const void* pixels = nullptr);

  void Update(Size corner, Size area, const void* pixels);
  void MakeMipmaps();
  void Bind(int unit = 0) const;
  Size GetSize() const { return size; }
  unsigned Id() const { return texture.Id(); }
  explicit operator bool() const { return static_cast<bool>(texture); }

 private:
  Name texture;
  Size size{0};
  Format format = Format::Rgba;
};

// Somewhere to draw: an image, with a depth and stencil buffer unless it is a depth image itself.
class Target {
 public:
  // Keeps what it has when that already fits.
  void Prepare(Size size, int samples = 0, Format format = Format::Rgba);
  // Also sets the viewport.
  void Bind() const;
  // The picture so far, with its samples resolved.
  Image& Resolve();
  void CopyDepthTo(const Target& other) const;
  Image& Picture() { return image; }
  const Image& Picture() const { return image; }
  // What was last resolved, from v = 0.
  void Read(void* rgba) const;
  unsigned Framebuffer() const { return samples > 0 ? multisampled.Id() : plain.Id(); }

 private:
  Image image;
  Name plain, multisampled, colorSamples, depthStencil;
  int samples = 0;
};

enum class Depth : std::uint8_t { Off, Test, TestAndWrite };
void SetDepth(Depth depth);
// Blending is always of premultiplied alpha; a colour with alpha 0 adds.
void SetBlending(bool on);
void SetCulling(bool on);
// Depth and stencil, and the picture too when there is a colour. Leaves depth writing on.
void Clear(std::optional<Color> color = {});

// Throws if any call since the last check was refused.
void CheckErrors();
// Waits until everything asked for has been drawn.
void Finish();

// For drawing something else in the middle of a pass, which finds its state again afterwards.
class Interruption {
 public:
  Interruption();
  Interruption(const Interruption&) = delete;
  ~Interruption();

 private:
  int framebuffer, program, array, texture, depthWrite;
  int viewport[4] = {};
  int switches = 0;
};

struct Counters {
  int drawCalls = 0;
  int triangles = 0;
};
inline Counters counters;

}  // namespace Korvan::Gl
