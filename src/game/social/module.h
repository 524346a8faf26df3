#pragma once

namespace Korvan {

// The player's level and profile, and the reward bundle.
void InstallSocial();

}  // namespace Korvan
