#pragma once

namespace Korvan {

class Window;

// Turns what happened to the window into input and notices, and gives the cursor and the keyboard the modes
// that the game wants.
void PumpEvents(Window& window);

}  // namespace Korvan
