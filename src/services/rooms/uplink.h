#pragma once

#include <functional>
#include <memory>

#include "services/room_protocol/link.h"

namespace Korvan::Rooms {

// Starts the client afresh, without any callbacks. From then on Connect gets its link from `dial`, or without
// one over UDP from the relay of the settings.
void Reset(std::function<std::unique_ptr<Uplink>()> dial = {});

}  // namespace Korvan::Rooms
