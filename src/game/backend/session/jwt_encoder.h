#pragma once

#include <string>
#include <string_view>

#include "engine/core/json.h"

// The handshake's tokens, under the key that the settings share with the server.
namespace Korvan::JWTEncoder {

// The payload's JSON text; "", after a log line, for a token that doesn't verify.
std::string Decode(std::string_view token);
std::string Encode(const Json& payload);

}  // namespace Korvan::JWTEncoder
