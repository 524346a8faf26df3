#pragma once

namespace Korvan {

class Window;

// Runs frames into the window until the game is asked to quit.
void RunMainLoop(Window& window);

}  // namespace Korvan
