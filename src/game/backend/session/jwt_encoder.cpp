/*
 * Signs and verifies tokens with the handshake key, which is looked up at every call, so a token
 * verifies only while the key matches the one it was signed with.
 */
#include "game/backend/session/jwt_encoder.h"

#include "engine/core/log.h"
#include "services/settings/settings.h"
#include "services/socketio/token.h"

namespace Korvan::JWTEncoder {

std::string Decode(std::string_view token) {
  try {
    return Token::Verify(token, Settings::Current().handshakeKey);
  } catch (const DataError& error) {
    Log::Error("[JWT] {}", error.what());
    // Callers must test for "" before parsing, as it isn't valid JSON.
    return "";
  }
}

std::string Encode(const Json& payload) { return Token::Sign(payload, Settings::Current().handshakeKey); }

}  // namespace Korvan::JWTEncoder
