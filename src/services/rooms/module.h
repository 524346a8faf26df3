#pragma once

namespace Korvan {

// Registers the views, and polls the relay in the network phase.
void InstallRooms();

}  // namespace Korvan
