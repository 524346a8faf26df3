#pragma once

#include "server/request.h"

// An account belongs to a platform id, which only its owner knows: the server keeps its digest.
namespace Korvan::Server {

inline constexpr int kMaxNameCharacters = 15;

// Empty if the request has none, as after a wipe of the device.
std::string PlatformId(const Request& request);
// Binds the session to the account of the request's platform id, or to none if there is no such account.
// A request without a platform id leaves the binding as it is.
void BindByPlatformId(Request& request);
// The row of `players` that the session is bound to, or null.
Json BoundPlayer(const Request& request);
// Creates the account of the request's platform id and binds the session to it.
void CreateAccount(Request& request);

// -1 for none, also once it has run out; 1 for a timed ban, 2 for a chat ban.
int BanType(const Json& player, DateTime now);
Json BannedReply();

}  // namespace Korvan::Server
