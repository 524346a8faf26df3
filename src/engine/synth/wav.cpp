#include "engine/synth/wav.h"

#include <cstring>
#include <fstream>

#include "engine/core/json.h"
#include "engine/synth/recipe.h"

namespace Korvan {
namespace {

static_assert(std::endian::native == std::endian::little);

struct Header {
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
  std::ifstream stream(file, std::ios::binary);
  Header header(0);
  stream.read(reinterpret_cast<char*>(&header), sizeof header);
  const Header expected(header.dataBytes);
  const bool ours = stream && header.dataBytes > 0 && std::memcmp(&header, &expected, sizeof header) == 0;
  std::vector<std::int16_t> samples(ours ? header.dataBytes / 2 : 0);
  if (!ours || !stream.read(reinterpret_cast<char*>(samples.data()), std::ssize(samples) * 2)) {
    throw DataError(file + " is not a sound that the build made");
  }
  return samples;
}

}  // namespace Korvan
