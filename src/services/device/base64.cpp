/*
 * Converts between bytes and Base64 with OpenSSL's block functions, and checks each decoded text
 * by encoding it again.
 */
#include "services/device/base64.h"

#include <openssl/evp.h>

namespace Korvan::Base64 {
namespace {

// Gives the length that `convert` reports.
int Convert(int (*convert)(unsigned char*, const unsigned char*, int), std::string& to,
            std::string_view from) {
  return convert(reinterpret_cast<unsigned char*>(to.data()),
                 reinterpret_cast<const unsigned char*>(from.data()), static_cast<int>(from.size()));
}

}  // namespace

std::string Encode(std::string_view bytes) {
  // Every three bytes, or the rest of them, make four characters: 4 bytes give (4 + 2) / 3 * 4 =
  // 8. The NUL that OpenSSL adds falls on the string's own terminator.
  std::string text((bytes.size() + 2) / 3 * 4, '\0');
  Convert(EVP_EncodeBlock, text, bytes);
  return text;
}

std::optional<std::string> Decode(std::string_view text) {
  std::string bytes(text.size(), '\0');
  const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
  // OpenSSL counts padding as bytes: "TQ==" gives 3, less 2 leaves 1. A failure is -1 and stays
  // negative.
  const int size = Convert(EVP_DecodeBlock, bytes, text) - padding;
  if (size < 0) return std::nullopt;
  bytes.resize(size);
  // Refuses other spellings of the same bytes: "TR==" also decodes to "M", which Encode writes as
  // "TQ==".
  if (Encode(bytes) != text) return std::nullopt;
  return bytes;
}

}  // namespace Korvan::Base64
