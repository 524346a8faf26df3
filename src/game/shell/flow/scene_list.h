#pragma once

#include <string>
#include <vector>

#include "engine/core/describe.h"

namespace Korvan {
class Sprite;
}

namespace Korvan::Quillon::SceneLoader {

// What the loading screen offers once its bar is full. None leaves the choice to the loader.
enum class SceneSkipType { None, Button, Instant, InstantComplete, AnyKey };
KORVAN_ENUM(SceneSkipType, None, Button, Instant, InstantComplete, AnyKey)

// Whether the bar follows the real load or a timer.
enum class LoadingType { Async, Fake };
KORVAN_ENUM(LoadingType, Async, Fake)

struct zs_SceneLoaderInfo {
  static void Describe(Type<zs_SceneLoaderInfo>& type);

  std::string sceneName = "Scene Name";
  std::string displayName = "Display Name";
  std::string description;
  SceneSkipType skipType = SceneSkipType::InstantComplete;
  LoadingType loadingType = LoadingType::Async;
  float fakeLoadingTime = 2;
  std::vector<Shared<Sprite>> backgrounds;
};

// The data asset "SceneLoaderManager". A scene without an entry here cannot be reached.
class zs_SceneLoaderManager : public Asset {
 public:
  static void Describe(Type<zs_SceneLoaderManager>& type);

  // Null, with a log line, for a scene that is not listed.
  const zs_SceneLoaderInfo* GetSceneInfo(std::string_view scene) const;

  std::vector<zs_SceneLoaderInfo> sceneList;
  std::vector<std::string> tipsList;
};

}  // namespace Korvan::Quillon::SceneLoader
