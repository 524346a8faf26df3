#pragma once

#include "engine/core/hook.h"

namespace Korvan::DevtoolsHooks {

// Asks the window for a full-screen size in pixels. Unconnected where there is no window.
inline Hook<void(int width, int height)> ResizeWindow;

}  // namespace Korvan::DevtoolsHooks
