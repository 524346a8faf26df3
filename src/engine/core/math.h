#pragma once

#include <cmath>
#include <glm/common.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_trigonometric.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <string_view>

// Space is left-handed: x right, y up, z forward. Angles are degrees.
namespace Korvan {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

// sRGB with straight alpha. Content writes "#RRGGBB", "#RRGGBBAA" or [r, g, b, a].
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Bytes(int r, int g, int b, int a = 255) {
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
  }
  // "#RGB", "#RRGGBB", "#RRGGBBAA" or a plain name such as "cyan".
  static std::optional<Color> Parse(std::string_view text);
  std::string Hex() const;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  bool operator==(const Color&) const = default;
};

constexpr float Clamp01(float value) { return value < 0 ? 0 : value > 1 ? 1 : value; }

// Ties go to even.
inline int RoundToInt(double value) { return static_cast<int>(std::nearbyint(value)); }

// All of these clamp t to [0, 1].
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * Clamp01(t); }
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * Clamp01(t); }
constexpr Color Lerp(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}
Quat Slerp(Quat a, Quat b, float t);
constexpr float InverseLerp(float a, float b, float value) {
  return a == b ? 0 : Clamp01((value - a) / (b - a));
}

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
// The shortest turn between two angles, in [-180, 180].
float DeltaAngle(float from, float to);
float Angle(Vec3 a, Vec3 b);
// Zero stays zero.
Vec3 Normalized(Vec3 v);

// Roll about z, then pitch about x, then yaw about y.
Quat Euler(Vec3 degrees);
Vec3 EulerAngles(Quat rotation);
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace Korvan
