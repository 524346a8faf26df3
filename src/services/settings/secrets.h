#pragma once

#include <string>

namespace Korvan {

// That many bytes from the system's secure source, as lower-case hexadecimal digits.
std::string RandomHex(int bytes);

// "salt:digest", with a fresh salt and PBKDF2-SHA256: what others may see of a password.
std::string SaltedDigest(const std::string& password);

}  // namespace Korvan
