#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/core/describe.h"

namespace Korvan {

namespace detail {
// Never from the game's source of chance, which a seed must replay.
std::uint64_t NextMask();
}  // namespace detail

// A number or flag that a memory scanner can't find: it lies under a mask that changes with every write.
// It reads, computes and is written to JSON like the plain value.
template <class T>
class Protected {
 public:
  Protected(T value = {})
      : mask(detail::NextMask()), hidden(std::bit_cast<std::uint64_t>(Wide(value)) ^ mask) {}

  T Get() const { return static_cast<T>(std::bit_cast<Wide>(hidden ^ mask)); }
  operator T() const { return Get(); }
  Protected& operator+=(T amount) { return *this = Get() + amount; }
  Protected& operator-=(T amount) { return *this = Get() - amount; }
  Protected& operator++() { return *this += 1; }
  Protected& operator--() { return *this -= 1; }

 private:
  using Wide = std::conditional_t<std::is_floating_point_v<T>, double, std::int64_t>;

  std::uint64_t mask;
  std::uint64_t hidden;
};

template <>
class Protected<std::string> {
 public:
  Protected(std::string value = {}) : mask(detail::NextMask()), hidden(Flipped(std::move(value))) {}

  std::string Get() const { return Flipped(hidden); }
  operator std::string() const { return Get(); }

 private:
  std::string Flipped(std::string text) const;

  std::uint64_t mask;
  std::string hidden;
};

template <class T>
struct Codec<Protected<T>> {
  static void Read(Protected<T>& value, const Json& json, Reader&) { value = FromJson<T>(json); }
  static Json Write(const Protected<T>& value) { return value.Get(); }
};

}  // namespace Korvan
