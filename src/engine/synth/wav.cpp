/*
 * Stores sounds in one fixed form, 16-bit stereo at kSampleRate behind a 44-byte header, and reads
 * back only that form. Writing and checking share the Header struct, so changing it makes existing
 * files unreadable. ReadWav loads a whole file through WavReader, which can also read from any
 * sample on.
 */
#include "engine/synth/wav.h"

#include <algorithm>
#include <cstring>

#include "engine/core/json.h"
#include "engine/synth/recipe.h"

namespace Korvan {
namespace {

// The header and samples go to disk as they lie in memory, and WAV is little-endian.
static_assert(std::endian::native == std::endian::little);

struct Header {
  // WAV counts the bytes after its first 8, so 44 - 8 = 36 are added to the data.
  explicit Header(std::size_t bytes) : fileBytes(bytes + 36), dataBytes(bytes) {}

  char riff[4] = {'R', 'I', 'F', 'F'};
  std::uint32_t fileBytes;
  char format[8] = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
  std::uint32_t formatBytes = 16;
  std::uint16_t encoding = 1, channels = 2;
  std::uint32_t rate = kSampleRate, bytesASecond = kSampleRate * 4;
  std::uint16_t bytesAFrame = 4, bits = 16;
  char data[4] = {'d', 'a', 't', 'a'};
  std::uint32_t dataBytes;
};

}  // namespace

void WriteWav(const std::string& file, std::span<const std::int16_t> samples) {
  const Header header(samples.size_bytes());
  std::ofstream stream(file, std::ios::binary);
  stream.write(reinterpret_cast<const char*>(&header), sizeof header);
  stream.write(reinterpret_cast<const char*>(samples.data()), header.dataBytes);
  if (!stream.flush()) throw DataError("cannot write " + file);
}

std::vector<std::int16_t> ReadWav(const std::string& file) {
  WavReader reader(file);
  std::vector<std::int16_t> samples(reader.SampleCount());
  if (reader.Read(0, samples) != samples.size()) throw DataError(file + " ends early");
  return samples;
}

WavReader::WavReader(const std::string& file) : stream(file, std::ios::binary) {
  Header header(0);
  stream.read(reinterpret_cast<char*>(&header), sizeof header);
  // Built from the file's own data size, so the comparison covers every other field.
  const Header expected(header.dataBytes);
  if (!stream || header.dataBytes == 0 || std::memcmp(&header, &expected, sizeof header) != 0) {
    throw DataError(file + " is not a sound that the build made");
  }
  count = header.dataBytes / 2;
}

std::size_t WavReader::Read(std::size_t first, std::span<std::int16_t> into) {
  // Positions count single samples, two to a frame; past the end nothing is wanted.
  const std::size_t wanted = first >= count ? 0 : std::min(into.size(), count - first);
  if (first != next || !stream) {
    // Reaching the end leaves flags that would make the seek fail. Reads that follow on from the
    // last one skip it.
    stream.clear();
    stream.seekg(static_cast<std::streamoff>(sizeof(Header) + first * 2));
  }
  stream.read(reinterpret_cast<char*>(into.data()), static_cast<std::streamsize>(wanted * 2));
  const auto read = static_cast<std::size_t>(std::max<std::streamsize>(stream.gcount(), 0)) / 2;
  next = first + read;
  return read;
}

}  // namespace Korvan
