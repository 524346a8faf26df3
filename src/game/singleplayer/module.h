#pragma once

namespace Korvan {

void InstallSingleplayer();

}  // namespace Korvan
