#pragma once

#include <cmath>

namespace Korvan {

// Closes a gap by a factor of e in every 1 / rate seconds, however those are cut into frames.
template <class T>
T Approach(T from, T to, float rate, float seconds) {
  return to + (from - to) * std::exp(-rate * seconds);
}

}  // namespace Korvan
