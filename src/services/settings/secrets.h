#pragma once

#include <string>
#include <string_view>

namespace Korvan {

// That many bytes from the system's secure source, as lower-case hexadecimal digits.
std::string RandomHex(int bytes);

// SHA-256 as lower-case hexadecimal digits.
std::string Sha256Hex(std::string_view text);

// "salt:digest", with a fresh salt and PBKDF2-SHA256: what others may see of a password.
std::string SaltedDigest(const std::string& password);

}  // namespace Korvan
