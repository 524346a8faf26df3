#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "game/shell/assets/asset_info.h"
#include "game/shell/assets/resource_handler.h"

// Components that keep a picture out of memory until it shows.
namespace Korvan {

class Image;
class MeshCollider;
class MeshRenderer;
class SpriteRenderer;
class Template;

enum class ComponentType {
  Image,
  SpriteRenderer,
  MeshCollider,
  MeshRenderer,
  SkinnedMeshRenderer,
  MeshFilter
};
KORVAN_ENUM(ComponentType, Image, SpriteRenderer, MeshCollider, MeshRenderer, SkinnedMeshRenderer, MeshFilter)

// Loads one asset into one component each time it is enabled, a frame later, and blanks an image when it is
// disabled. To show another asset, change `assetInfo->assetName` and enable it or call Reload.
class AssetLoader : public Component {
 public:
  static void Describe(Type<AssetLoader>& type);

  void Reload();
  void UnLoadAsset();
  void GetCurrentValuesOfAllAssetLoaders();

  void OnEnable() override { Reload(); }
  void OnDisable() override;
  void OnDestroy() override;

  RT assetType = RT::IconSpr;
  std::unique_ptr<BaseAssetInfo> assetInfo = std::make_unique<BaseAssetInfo>();
  bool allFinished = false;

 private:
  void LoadAsset();
  template <class T>
  void Request(auto apply);
  void ApplySubMesh(const Shared<Template>& model);
  Ref<MeshRenderer> MaterialTarget() const;

  ComponentType componentType = ComponentType::Image;
  Ref<Image> image;
  Ref<SpriteRenderer> spriteRenderer;
  Ref<MeshRenderer> meshRenderer, skinnedMeshRenderer, meshFilter;
  Ref<MeshCollider> meshCollider;
};

// Loads one sprite when its manager says so.
class AssetLoaderAsync : public Component {
 public:
  static void Describe(Type<AssetLoaderAsync>& type);

  void LoadAsset();
  void UnLoadAsset();

  RT assetType = RT::IconSpr;
  std::unique_ptr<BaseAssetInfo> assetInfo = std::make_unique<BaseAssetInfo>();

 private:
  // The one on its own object, unless given.
  Image& Target();
  void SetToImageSprite();

  Ref<Image> image;
};

// Loads a panel's pictures one a frame before the panel opens, and drops them when it closes.
class AssetLoaderManager : public Component {
 public:
  static void Describe(Type<AssetLoaderManager>& type);

  // A routine can await the result.
  Running LoadAndOpen(bool autoActive) { return RunTask(LoadBehindSpinner(autoActive)); }
  Routine LoadAll();
  void UnloadAll();

  // Together these fill `assetLoaders` from the pictures below `parent`, which must be in "Sprites/InApp/".
  void FindImageChild();
  void AddAssetLoder();

  void OnDisable() override { UnloadAll(); }

 private:
  Routine LoadBehindSpinner(bool autoActive);

  std::vector<Ref<AssetLoaderAsync>> assetLoaders;
  std::vector<Ref<Image>> childImages;
  Ref<Object> parent, waiting;
};

}  // namespace Korvan
