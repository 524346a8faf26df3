/*
 * Describes the scenes that can be loaded, with their texts, loading options and backgrounds, and
 * finds one by name. The manager owns the entries and the tips; lookups hand out pointers into its
 * list.
 */
#include "game/shell/flow/scene_list.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/texture.h"

namespace Korvan::Quillon::SceneLoader {

void zs_SceneLoaderInfo::Describe(Type<zs_SceneLoaderInfo>& type) {
  using Self = zs_SceneLoaderInfo;
  type.Field("SceneName", &Self::sceneName)
      .Field("DisplayName", &Self::displayName)
      .Field("Description", &Self::description)
      .Field("SkipType", &Self::skipType)
      .Field("LoadingType", &Self::loadingType)
      .Field("FakeLoadingTime", &Self::fakeLoadingTime)
      .Field("Backgrounds", &Self::backgrounds);
}

void zs_SceneLoaderManager::Describe(Type<zs_SceneLoaderManager>& type) {
  type.Field("SceneList", &zs_SceneLoaderManager::sceneList)
      .Field("TipsList", &zs_SceneLoaderManager::tipsList);
}

const zs_SceneLoaderInfo* zs_SceneLoaderManager::GetSceneInfo(std::string_view scene) const {
  // The name must match exactly, case included, and the first of any duplicates wins.
  const auto found = std::ranges::find(sceneList, scene, &zs_SceneLoaderInfo::sceneName);
  // The pointer refers to the entry inside sceneList, so it holds only while that list is
  // unchanged. Callers must check for null, which means an unknown name.
  if (found != sceneList.end()) return &*found;
  Log::Info("Not found any scene with this name: {}", scene);
  return nullptr;
}

}  // namespace Korvan::Quillon::SceneLoader
