#pragma once

namespace Korvan {

// The developers' hidden panel, its request harness and the frame-time overlay.
void InstallDevtools();

}  // namespace Korvan
