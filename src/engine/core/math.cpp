/*
 * Converts colours to and from text and does the vector, angle and rotation sums that need more
 * than one line in the header. Rotations pass through 3x3 matrices whose columns are the turned x,
 * y and z axes. Degenerate input, such as a zero direction, gets a defined result instead of NaN.
 */
#include "engine/core/math.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <glm/gtc/quaternion.hpp>

namespace Korvan {

std::optional<Color> Color::Parse(std::string_view text) {
  static constexpr std::pair<std::string_view, std::string_view> kNames[] = {
      {"aqua", "#0FF"},       {"black", "#000"},     {"blue", "#00F"},     {"brown", "#A52A2A"},
      {"cyan", "#0FF"},       {"gray", "#808080"},   {"green", "#008000"}, {"grey", "#808080"},
      {"clear", "#00000000"}, {"lime", "#0F0"},      {"magenta", "#F0F"},  {"orange", "#FFA500"},
      {"red", "#F00"},        {"purple", "#800080"}, {"white", "#FFF"},    {"yellow", "#FF0"}};
  for (const auto& [name, hex] : kNames) {
    // A name is swapped for its hex text and then read like any other.
    if (text == name) text = hex;
  }
  if (!text.starts_with('#')) return std::nullopt;

  unsigned bits = 0;
  const auto [end, error] = std::from_chars(text.begin() + 1, text.end(), bits, 16);
  if (error != std::errc() || end != text.end()) return std::nullopt;
  const auto byte = [bits](int index) { return static_cast<int>(bits >> index * 8 & 0xFF); };
  // Times 0x11 doubles a hex digit, so 8 becomes 0x88: "#F80" gives 255, 136, 0.
  const auto nibble = [bits](int index) { return static_cast<int>(bits >> index * 4 & 0xF) * 0x11; };
  switch (text.size() - 1) {
    case 3: return Bytes(nibble(2), nibble(1), nibble(0));
    case 6: return Bytes(byte(2), byte(1), byte(0));
    case 8: return Bytes(byte(3), byte(2), byte(1), byte(0));
    default: return std::nullopt;
  }
}

std::string Color::Hex() const {
  // Clamped first so that each channel fits two digits; 0.5 gives 127.5, which rounds to 128 and
  // prints as 80.
  const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
  return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

Quat Slerp(Quat a, Quat b, float t) { return glm::normalize(glm::slerp(a, b, Clamp01(t))); }

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.f, to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  return glm::distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

// From 350 to 10 the difference is -340, and the remainder is 20.
float DeltaAngle(float from, float to) { return std::remainder(to - from, 360.f); }

float Angle(Vec3 a, Vec3 b) {
  // Lengths cancel out, so the vectors needn't be normalized, and small angles stay exact where an
  // arc cosine would lose them.
  return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

Vec3 Normalized(Vec3 v) {
  const float length = glm::length(v);
  return length > 1e-6f ? v / length : Vec3(0);
}

Quat Euler(Vec3 degrees) {
  const Vec3 angles = glm::radians(degrees);
  return glm::angleAxis(angles.y, kUp) * glm::angleAxis(angles.x, kRight) *
         glm::angleAxis(angles.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  // With this order of turns m[2].y is minus the sine of the pitch: -0.5 gives 30 degrees.
  // Rounding can push it just past 1, where asin would give NaN, hence the clamp.
  const float pitch = std::asin(std::clamp(-m[2].y, -1.f, 1.f));
  // Looking straight up or down, yaw and roll are the same turn.
  if (std::abs(m[2].y) > 0.99999f) return glm::degrees(Vec3(pitch, std::atan2(-m[0].z, m[0].x), 0));
  return glm::degrees(Vec3(pitch, std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y)));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3(0)) return Quat(1, 0, 0, 0);
  Vec3 x = Normalized(glm::cross(up, z));
  // Reached when up is zero or parallel to the view. Looking straight up, z.z is 0, so forward is
  // the helper and x comes out as right; a view near forward takes right instead, to avoid a
  // second parallel pair.
  if (x == Vec3(0)) x = Normalized(glm::cross(z, std::abs(z.z) < 0.9f ? kForward : kRight));
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  // Scaling the columns applies the scale before the rotation, along the object's own axes.
  return {Vec4(m[0] * scale.x, 0), Vec4(m[1] * scale.y, 0), Vec4(m[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace Korvan
