#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Korvan::Base64 {

std::string Encode(std::string_view bytes);
// Empty for a text that Encode could not have written.
std::optional<std::string> Decode(std::string_view text);

}  // namespace Korvan::Base64
