#pragma once

namespace Korvan {

// Registers the UI's components, and hooks it into the frame and the renderer.
void InstallUi();

}  // namespace Korvan
