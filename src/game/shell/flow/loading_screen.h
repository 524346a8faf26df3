#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace Korvan {

class Image;
class Sprite;
class Text;

// Shows one of its pictures on all of its images: the one of the change of scene under way, or one at random.
class LoadingScreenUIManager : public Component {
 public:
  static void Describe(Type<LoadingScreenUIManager>& type);

  void Start() override;

 private:
  std::vector<Shared<Sprite>> bgSprites;
  std::vector<Ref<Image>> bgImages;
};

// Shows one of its hidden texts, picked at random, each time it is enabled; or, after a change of scene, the
// tip and the title that its loading screen showed.
class FakeLoadingTipSystem : public Component {
 public:
  static void Describe(Type<FakeLoadingTipSystem>& type);

  void OnEnable() override;

 private:
  std::vector<Ref<Text>> tips;
  Ref<Text> tipText, titleText;
};

// Loads a scene directly, without the second step, behind a bar that grows.
class SceneLoading : public Component {
 public:
  static void Describe(Type<SceneLoading>& type);

  void Start() override { Run(Load()); }

 private:
  Routine Load();

  std::string newScene = "City Map";
  Ref<Image> progresbar;
};

// Button actions that lead to the city map.
class SceneChanger : public Component {
 public:
  static void Describe(Type<SceneChanger>& type);

  // By way of the SceneLoading on `Sceneloader`.
  void ChangeSceneGamePlay() { sceneloader->SetActive(true); }
  // By way of the loading screen.
  void ChangeSceneToGamePLay();

 private:
  Ref<Object> sceneloader;
};

}  // namespace Korvan
