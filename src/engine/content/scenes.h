#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/promise.h"

namespace Korvan {

// A pending change of scene. Its progress grows as its files are read and its objects built, a slice of each
// frame, and rests at 0.9 for as long as activation is not allowed.
struct SceneLoad {
  std::string name;
  float progress = 0;
  bool allowActivation = true;
  // Resolves after the scene-loaded notice; a routine can await it. Rejected when the file is broken, in
  // which case the current scene stays.
  Promise<> completed;

  bool IsDone() const { return completed.IsSettled(); }
};

// One scene at a time, from content/scenes/. A load replaces every object that is not kept.
namespace Scenes {

// Takes a few frames. Asking again for a pending scene gives the same load. An unknown name logs an error
// and gives null.
std::shared_ptr<SceneLoad> Load(std::string_view name);
// Before it returns. Throws DataError for an unknown or broken scene.
void LoadNow(std::string_view name);

bool Exists(std::string_view name);
const std::string& Current();
// Game seconds since the current scene was loaded.
double TimeSinceLoad();

// With the scene's name, after its wakes and before its starts.
inline Event<std::string> loaded;
// How much of a frame a load may spend on building its objects; it fills one component a frame at least.
inline std::chrono::microseconds buildSlice{8000};

}  // namespace Scenes
}  // namespace Korvan
