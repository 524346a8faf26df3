#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>

// The game's one source of chance. Not for secrets.
namespace Korvan::Random {

void Seed(std::uint64_t seed);
// From `min` up to but not including `max`; `min` when there is nothing between.
int Range(int min, int max);
float Range(float min, float max);
inline float Value() { return Range(0.f, 1.f); }

// Throws on an empty list.
template <class List>
decltype(auto) Pick(List& list) {
  if (std::empty(list)) throw std::out_of_range("nothing to pick from");
  return *std::next(std::begin(list), Range(0, static_cast<int>(std::size(list))));
}

}  // namespace Korvan::Random
