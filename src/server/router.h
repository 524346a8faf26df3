#pragma once

#include "server/request.h"

namespace Korvan::Server {

struct Served {
  std::vector<SocketIo::Packet> answers;  // to the sender, in order
  std::vector<Delivery> deliveries;       // to other players
};

// Checks the sender's rights, runs the event's handler and commits. A request that fails, for whatever
// reason, changes nothing in the store, gets a failure reply and tells nobody else anything.
Served Serve(Realm& realm, Session& session, const SocketIo::Packet& event);

}  // namespace Korvan::Server
