#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The one format that the build writes and the game reads: 16-bit stereo at kSampleRate. Both throw
// DataError.
namespace Korvan {

void WriteWav(const std::string& file, std::span<const std::int16_t> samples);
std::vector<std::int16_t> ReadWav(const std::string& file);

}  // namespace Korvan
