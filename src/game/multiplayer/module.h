#pragma once

namespace Korvan {

void InstallMultiplayer();

}  // namespace Korvan
