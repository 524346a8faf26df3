#pragma once

#include <string_view>

#include "services/settings/settings.h"

namespace Korvan {

enum class AtServerAddress { Nothing, GameServer, AnotherProgram };

// Knocks once at the game server's address, so that a launcher starts a server only where it can listen, and
// names another program that holds the port. Waits a few seconds at most.
AtServerAddress ProbeServer(const Address& address);
std::string_view ToText(AtServerAddress found);

}  // namespace Korvan
