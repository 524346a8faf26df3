/*
 * Makes random hex text, SHA-256 fingerprints of text and certificates, and salted password
 * digests, all through OpenSSL. SaltedDigest and MatchesSaltedDigest share DigestWithSalt, so a
 * password is checked by computing its digest again with the stored salt. Failures of the library
 * throw, while a password that doesn't match just gives false.
 */
#include "services/settings/secrets.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>

#include <array>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Korvan {

// The text is twice as long as `bytes`, since each byte takes two digits and 10 becomes "0a".
// RandomHex(8) gives 16 digits.
std::string RandomHex(int bytes) {
  std::vector<unsigned char> random(bytes);
  if (RAND_bytes(random.data(), bytes) != 1)
    throw std::runtime_error("the system has no source of randomness");
  return fmt::format("{:02x}", fmt::join(random, ""));
}

std::string Sha256Hex(std::string_view text) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int size = 0;
  if (EVP_Digest(text.data(), text.size(), digest.data(), &size, EVP_sha256(), nullptr) != 1)
    throw std::runtime_error("SHA-256 is not available");
  // The buffer has room for the largest digest OpenSSL knows, so only the first `size` bytes, 32
  // for SHA-256, are printed.
  return fmt::format("{:02x}", fmt::join(digest.begin(), digest.begin() + size, ""));
}

std::string CertificateDigest(const x509_st* certificate) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int size = 0;
  // The hash covers the certificate's DER encoding, so line breaks or remarks in a PEM file make
  // no difference.
  if (certificate == nullptr || X509_digest(certificate, EVP_sha256(), digest.data(), &size) != 1)
    throw std::runtime_error("the certificate has no digest");
  return fmt::format("{:02x}", fmt::join(digest.begin(), digest.begin() + size, ""));
}

std::string CertificateDigest(const std::string& pemFile) {
  const std::unique_ptr<FILE, decltype(&std::fclose)> file(std::fopen(pemFile.c_str(), "r"), std::fclose);
  if (!file) throw std::runtime_error(fmt::format("can't read the certificate {}", pemFile));
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(
      PEM_read_X509(file.get(), nullptr, nullptr, nullptr), X509_free);
  if (!certificate) throw std::runtime_error(fmt::format("{} holds no PEM certificate", pemFile));
  return CertificateDigest(certificate.get());
}

namespace {

// The salt goes in as its hex text, not as the bytes it spells, and is repeated before the colon.
// With 32 digits of salt the result has 32 + 1 + 64 = 97 characters. The number of rounds isn't
// part of it, so after a change to `kRounds` digests stored earlier no longer match.
std::string DigestWithSalt(const std::string& password, const std::string& salt) {
  constexpr int kRounds = 100'000;
  std::array<unsigned char, 32> digest{};
  if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                        reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                        kRounds, EVP_sha256(), digest.size(), digest.data()) != 1) {
    throw std::runtime_error("PBKDF2 is not available");
  }
  return fmt::format("{}:{:02x}", salt, fmt::join(digest, ""));
}

}  // namespace

std::string SaltedDigest(const std::string& password) {
  constexpr int kSaltBytes = 16;
  // Each call draws a new salt, so the same password gives a different text every time. Compare
  // with MatchesSaltedDigest, not with ==.
  return DigestWithSalt(password, RandomHex(kSaltBytes));
}

bool MatchesSaltedDigest(const std::string& password, std::string_view saltedDigest) {
  // Hex digits contain no colon, so the first one ends the salt. Text without a colon is refused
  // before the costly rounds.
  const std::size_t colon = saltedDigest.find(':');
  if (colon == std::string_view::npos) return false;
  const std::string expected = DigestWithSalt(password, std::string(saltedDigest.substr(0, colon)));
  // The sizes are compared first because CRYPTO_memcmp reads the same number of bytes from both.
  // Its time doesn't depend on where they differ.
  return expected.size() == saltedDigest.size() &&
         CRYPTO_memcmp(expected.data(), saltedDigest.data(), expected.size()) == 0;
}

}  // namespace Korvan
