#pragma once

namespace Korvan {

// Registers clips, controllers and animators, and poses every figure once a frame.
void InstallAnimation();

}  // namespace Korvan
