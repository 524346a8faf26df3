#pragma once

#include <string>
#include <string_view>

#include "engine/core/json.h"

// JSON Web Tokens signed with HS512.
namespace Korvan::Token {

std::string Sign(const Json& payload, std::string_view key);
// The payload's JSON text. Throws DataError on a malformed token, another algorithm or a wrong signature.
std::string Verify(std::string_view token, std::string_view key);

}  // namespace Korvan::Token
