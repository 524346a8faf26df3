#pragma once

namespace Korvan {

// Registers the checkout and the advert card, and flushes the preferences when the game quits.
void InstallDevice();

}  // namespace Korvan
