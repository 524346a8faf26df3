#pragma once

#include <string>

namespace Korvan {

// That many bytes from the system's secure source, as lower-case hexadecimal digits.
std::string RandomHex(int bytes);

}  // namespace Korvan
