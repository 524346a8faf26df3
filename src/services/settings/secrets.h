#pragma once

#include <string>
#include <string_view>

struct x509_st;

namespace Korvan {

// That many bytes from the system's secure source, as lower-case hexadecimal digits.
std::string RandomHex(int bytes);

// SHA-256 as lower-case hexadecimal digits.
std::string Sha256Hex(std::string_view text);

// The SHA-256 of a certificate's DER form, which is what a TLS client pins. The second form reads a PEM file
// and throws if it can't.
std::string CertificateDigest(const x509_st* certificate);
std::string CertificateDigest(const std::string& pemFile);

// "salt:digest", with a fresh salt and PBKDF2-SHA256: what others may see of a password.
std::string SaltedDigest(const std::string& password);
// Whether the password is the one that SaltedDigest turned into that text.
bool MatchesSaltedDigest(const std::string& password, std::string_view saltedDigest);

}  // namespace Korvan
