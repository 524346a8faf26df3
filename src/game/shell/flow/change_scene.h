#pragma once

#include <string>

namespace Korvan {

// Leaves for a scene by way of the loading screen. This is how every scene change starts; it is
// zs_SceneLoader::LoadLevel on the current scene's loader. False, with a warning, if there is none.
bool ChangeScene(const std::string& scene, bool online = false);

}  // namespace Korvan
