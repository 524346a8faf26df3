/*
 * Makes and checks tokens of three base64url parts joined by dots: a header, a payload and an HMAC
 * over the first two as encoded. Sign and Verify share Signature, so both throw if the key is
 * empty. Verify gives out the payload's text only after the length, the signature and the header
 * have passed, in that order.
 */
#include "services/socketio/token.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <algorithm>

#include "engine/core/strings.h"

namespace Korvan::Token {
namespace {

constexpr std::size_t kMaxTokenBytes = 8192;

unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

std::string ToBase64Url(std::string bytes) {
  // Four characters for each three bytes begun: a 64-byte digest gives 88, of which two are
  // padding and get erased.
  std::string text((bytes.size() + 2) / 3 * 4, '\0');
  EVP_EncodeBlock(Bytes(text), Bytes(bytes), static_cast<int>(bytes.size()));
  std::ranges::replace(text, '+', '-');
  std::ranges::replace(text, '/', '_');
  std::erase(text, '=');
  return text;
}

std::string FromBase64Url(std::string text) {
  // Taken before the padding is added, as EVP_DecodeBlock counts padding as zero bytes: 86
  // characters hold 64 bytes, while the decoder reports 66.
  const std::size_t size = text.size() * 3 / 4;
  std::ranges::replace(text, '-', '+');
  std::ranges::replace(text, '_', '/');
  text.resize((text.size() + 3) / 4 * 4, '=');
  std::string bytes(text.size(), '\0');
  if (EVP_DecodeBlock(Bytes(bytes), Bytes(text), static_cast<int>(text.size())) < 0) {
    throw DataError("the token is not in base64url");
  }
  bytes.resize(size);
  return bytes;
}

std::string Signature(std::string signedText, std::string_view key) {
  if (key.empty()) throw DataError("the handshake key is empty");
  std::string digest(64, '\0');
  if (!HMAC(EVP_sha512(), key.data(), static_cast<int>(key.size()), Bytes(signedText), signedText.size(),
            Bytes(digest), nullptr)) {
    throw std::runtime_error("HMAC SHA-512 is not available");
  }
  return ToBase64Url(std::move(digest));
}

bool EqualInConstantTime(std::string_view a, std::string_view b) {
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

std::string Sign(const Json& payload, std::string_view key) {
  const std::string signedText =
      ToBase64Url(R"({"alg":"HS512","typ":"JWT"})") + '.' + ToBase64Url(payload.Dump());
  return signedText + '.' + Signature(signedText, key);
}

std::string Verify(std::string_view token, std::string_view key) {
  if (token.size() > kMaxTokenBytes) throw DataError("the token is too long");
  const std::vector<std::string> parts = Split(token, '.');
  if (parts.size() != 3) throw DataError("the token doesn't have three parts");
  // Computed over the parts as received, so nothing of the token is decoded or parsed until its
  // signature matches.
  if (!EqualInConstantTime(parts[2], Signature(parts[0] + '.' + parts[1], key))) {
    throw DataError("the token's signature is wrong");
  }
  if (Json::Parse(FromBase64Url(parts[0]))["alg"] != Json("HS512")) throw DataError("the token is not HS512");
  return FromBase64Url(parts[1]);
}

}  // namespace Korvan::Token
