#include "services/settings/secrets.h"

#include <fmt/format.h>
#include <openssl/rand.h>

#include <stdexcept>
#include <vector>

namespace Korvan {

std::string RandomHex(int bytes) {
  std::vector<unsigned char> random(bytes);
  if (RAND_bytes(random.data(), bytes) != 1)
    throw std::runtime_error("the system has no source of randomness");
  return fmt::format("{:02x}", fmt::join(random, ""));
}

}  // namespace Korvan
