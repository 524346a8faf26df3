/*
 * Fills loading screens with a picture, a tip and a progress bar, and starts the moves to the city
 * map. The picture and the tips draw on the look that zs_SceneLoader keeps for a change of scene,
 * which lets the screen before and after a load match. SceneLoading stands apart and loads its
 * scene itself.
 */
#include "game/shell/flow/loading_screen.h"

#include "engine/content/scenes.h"
#include "engine/core/random.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "game/shell/constants.h"
#include "game/shell/flow/change_scene.h"
#include "game/shell/flow/scene_loader.h"
#include "game/shell/language/translate.h"

namespace Korvan {

void LoadingScreenUIManager::Describe(Type<LoadingScreenUIManager>& type) {
  type.Field("bgSprites", &LoadingScreenUIManager::bgSprites)
      .Field("bgImages", &LoadingScreenUIManager::bgImages);
}

void LoadingScreenUIManager::Start() {
  // Empty entries go first, so that the count passed to LookPicture covers only pictures that can
  // be shown.
  std::erase(bgSprites, nullptr);
  std::erase(bgImages, Ref<Image>());
  if (bgSprites.empty()) return;
  const Shared<Sprite>& picked = bgSprites[zs_SceneLoader::LookPicture(bgSprites.size())];
  for (const Ref<Image>& image : bgImages) image->SetSprite(picked);
}

void FakeLoadingTipSystem::Describe(Type<FakeLoadingTipSystem>& type) {
  type.Field("tips", &FakeLoadingTipSystem::tips)
      .Field("tipText", &FakeLoadingTipSystem::tipText)
      .Field("titleText", &FakeLoadingTipSystem::titleText);
}

void FakeLoadingTipSystem::OnEnable() {
  // The look is used only in the scene it was made for; elsewhere, or with no look, a random tip
  // is shown.
  if (const LoadingLook* look = zs_SceneLoader::Look(); look && look->scene == Scenes::Current()) {
    tipText->SetText(Tr(look->tip));
    if (titleText) titleText->SetText(Tr(look->title));
    return;
  }
  if (!tips.empty()) tipText->SetText(Random::Pick(tips)->GetText());
}

void SceneLoading::Describe(Type<SceneLoading>& type) {
  type.Field("newScene", &SceneLoading::newScene).Field("progresbar", &SceneLoading::progresbar);
}

Routine SceneLoading::Load() {
  const auto load = Scenes::Load(newScene);
  // Without a load handle the loop is skipped and the bar keeps its size.
  while (load && !load->IsDone()) {
    // The width follows progress up to 1800 units at a fixed height of 80: half loaded gives 900.
    Rect::Of(progresbar->Self())->SetSizeDelta({load->progress * 1800, 80});
    co_await EndOfFrame();
  }
}

void SceneChanger::Describe(Type<SceneChanger>& type) {
  type.Field("Sceneloader", &SceneChanger::sceneloader)
      .Operation("ChangeSceneGamePlay", &SceneChanger::ChangeSceneGamePlay)
      .Operation("ChangeSceneToGamePLay", &SceneChanger::ChangeSceneToGamePLay);
}

// The second argument marks the change as online.
void SceneChanger::ChangeSceneToGamePLay() { ChangeScene(Constants::City_Map, true); }

}  // namespace Korvan
