#pragma once

#include <string>

namespace Korvan {

// Uploads the player's data after a scene has loaded, once they are signed in and the start is over.
void SaveAfterSceneLoad(const std::string& scene);

}  // namespace Korvan
