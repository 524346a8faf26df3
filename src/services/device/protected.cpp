/*
 * Supplies the random masks and the text masking behind Protected.
 */
#include "services/device/protected.h"

#include <random>

namespace Korvan {

std::uint64_t detail::NextMask() {
  thread_local std::mt19937_64 masks(std::random_device{}());
  return masks();
}

// XOR undoes itself, so the same pass hides and reveals. Each byte meets the mask's low eight
// bits, then the mask turns by 7.
std::string Protected<std::string>::Flipped(std::string text) const {
  std::uint64_t bits = mask;
  for (char& byte : text) {
    byte = static_cast<char>(byte ^ bits);
    bits = std::rotr(bits, 7);
  }
  return text;
}

}  // namespace Korvan
