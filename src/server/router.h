#pragma once

#include "server/request.h"

namespace Korvan::Server {

// Checks the sender's rights, runs the event's handler and commits. Returns what is to be sent back, in
// order. A request that fails, for whatever reason, changes nothing in the store and gets a failure reply.
std::vector<SocketIo::Packet> Serve(Realm& realm, Session& session, const SocketIo::Packet& event);

}  // namespace Korvan::Server
