/*
 * Draws numbers from one shared generator, seeded by the system until Seed is called.
 */
#include "engine/core/random.h"

#include <random>

namespace Korvan::Random {
namespace {
std::mt19937_64 generator{std::random_device()()};
}

void Seed(std::uint64_t seed) { generator.seed(seed); }

int Range(int min, int max) {
  // The distribution includes its upper bound: Range(0, 3) gives 0, 1 or 2.
  return min < max ? std::uniform_int_distribution(min, max - 1)(generator) : min;
}

float Range(float min, float max) {
  return min + (max - min) * std::uniform_real_distribution<float>()(generator);
}

}  // namespace Korvan::Random
