#pragma once

namespace Korvan {

// Applies injected input in each frame's input phase.
void InstallInput();

}  // namespace Korvan
