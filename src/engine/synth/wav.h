#pragma once

#include <cstdint>
#include <fstream>
#include <span>
#include <string>
#include <vector>

// The one format that the build writes and the game reads: 16-bit stereo at kSampleRate. All throw
// DataError.
namespace Korvan {

void WriteWav(const std::string& file, std::span<const std::int16_t> samples);
std::vector<std::int16_t> ReadWav(const std::string& file);

// Reads such a file piece by piece, for sound that is not held in memory.
class WavReader {
 public:
  explicit WavReader(const std::string& file);

  std::size_t SampleCount() const { return count; }
  // Fills `into` from sample `first` on, and gives how many it read: fewer at the end.
  std::size_t Read(std::size_t first, std::span<std::int16_t> into);

 private:
  std::ifstream stream;
  std::size_t count = 0;
  // Where the stream stands, so that reading on from there needs no seek.
  std::size_t next = 0;
};

}  // namespace Korvan
