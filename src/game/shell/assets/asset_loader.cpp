/*
 * Brings sprites, materials and meshes into components by way of ResourceHandler, and takes them
 * out again. AssetLoader requests one asset when it is enabled and applies it when it arrives,
 * choosing the target from the asset's kind and the component's kind. AssetLoaderAsync instead
 * loads its sprite in place, and AssetLoaderManager spreads such loaders over frames behind a
 * waiting object. The manager's list can be built from existing images: FindImageChild collects
 * them, then AddAssetLoder turns what they show into loaders.
 */
#include "game/shell/assets/asset_loader.h"

#include "engine/content/template.h"
#include "engine/core/fault.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "game/shell/extensions/objects.h"
#include "game/shell/memory.h"

namespace Korvan {
namespace {

// A plain BaseAssetInfo carries no colour. The pointer cast then gives null instead of throwing,
// and the default colour is used.
Color TintOf(const BaseAssetInfo& info) {
  const auto* tinted = dynamic_cast<const ImageAssetInfo*>(&info);
  return tinted ? tinted->imgColor : Color{};
}

void Blank(Image& image) {
  image.SetColor({0, 0, 0});
  image.SetSprite(nullptr);
}

// Clears the old vertices first because the new ones are appended. The triangles index into those
// vertices, so both must be replaced before Rebuild.
void Fill(MeshCollider& collider, const MeshData& mesh) {
  collider.vertices.clear();
  for (const MeshVertex& vertex : mesh.vertices) collider.vertices.push_back(vertex.position);
  collider.triangles.assign(mesh.indices.begin(), mesh.indices.end());
  collider.Rebuild();
}

// Takes `apply` by value so that the coroutine's frame owns it across the wait. A reference would
// outlive the lambda in the caller that it points to.
template <class T>
Routine ApplyWhenLoaded(Promise<Shared<T>> request, auto apply) {
  apply(co_await request);
}

}  // namespace

void AssetLoader::Describe(Type<AssetLoader>& type) {
  type.Field("assetType", &AssetLoader::assetType)
      .Field("AssetInfo", &AssetLoader::assetInfo)
      .Field("componentType", &AssetLoader::componentType)
      .Field("image", &AssetLoader::image)
      .Field("spriteRenderer", &AssetLoader::spriteRenderer)
      .Field("meshRenderer", &AssetLoader::meshRenderer)
      .Field("skinnedMeshRenderer", &AssetLoader::skinnedMeshRenderer)
      .Field("meshFilter", &AssetLoader::meshFilter)
      .Field("meshCollider", &AssetLoader::meshCollider)
      .Operation("Reload", &AssetLoader::Reload)
      .Operation("UnLoadAsset", &AssetLoader::UnLoadAsset)
      .Operation("GetCurrentValuesOfAllAssetLoaders", &AssetLoader::GetCurrentValuesOfAllAssetLoaders);
}

// `allFinished` turns true once the request has been started, or has thrown. The asset itself may
// still be on its way, since Request does not wait for it.
void AssetLoader::Reload() {
  allFinished = false;
  try {
    LoadAsset();
  } catch (const std::exception& error) {
    Log::Error("ASSET COULDNT LOADED{}", error.what());
  }
  allFinished = true;
}

// An inactive object requests nothing. The asset's name is read here, before the wait, so changing
// it later affects the next load and not this one.
template <class T>
void AssetLoader::Request(auto apply) {
  if (!Self().IsActive()) return;
  Run(ApplyWhenLoaded(ResourceHandler::GetAsync<T>(assetType, assetInfo->assetName), apply));
}

// Meshes and materials are told apart by `assetType`, and the rest are sprites. InAppSpr and
// CommonSpr go to `image` even if `componentType` says SpriteRenderer, while an IconSpr with that
// component type goes to `spriteRenderer`.
void AssetLoader::LoadAsset() {
  const bool alwaysImage = assetType == RT::InAppSpr || assetType == RT::CommonSpr;
  if (assetType == RT::Meshes) {
    if (!dynamic_cast<SubMeshAssetInfo*>(assetInfo.get())) return;
    Request<Template>([this](const auto& model) { ApplySubMesh(model); });
  } else if (assetType == RT::Material) {
    if (!MaterialTarget()) return;
    Request<Material>([this](const auto& material) { MaterialTarget()->material = material; });
  } else if (componentType == ComponentType::SpriteRenderer && !alwaysImage) {
    spriteRenderer->color = {};
    Request<Sprite>([this](const auto& sprite) { spriteRenderer->sprite = sprite; });
  } else {
    // With a component type other than Image, a CommonSpr is still tinted from its info, but an
    // InAppSpr gets the default colour.
    const bool tinted = componentType == ComponentType::Image || assetType == RT::CommonSpr;
    image->SetColor(tinted ? TintOf(*assetInfo) : Color{});
    Request<Sprite>([this](const auto& sprite) { image->SetSprite(sprite); });
  }
}

// Runs after the wait and reads `assetInfo` at that time. LoadAsset lets just a SubMeshAssetInfo
// through, which the reference cast here relies on. Without a mesh the filter is set to null, but
// the collider keeps its old shape.
void AssetLoader::ApplySubMesh(const Shared<Template>& model) {
  if (!model) return Log::Warning("No game object found at {}", assetInfo->assetName);
  const auto& info = dynamic_cast<const SubMeshAssetInfo&>(*assetInfo);
  const Shared<Mesh> mesh = model->Root()->FindDescendant(info.subMeshName)->Get<MeshRenderer>()->mesh;
  if (!info.isCollider) {
    meshFilter->mesh = mesh;
  } else if (mesh) {
    Fill(*meshCollider, mesh->Data());
  }
}

// Null means that this component type takes no material. LoadAsset then makes no request, and
// OnDestroy has nothing to clear.
Ref<MeshRenderer> AssetLoader::MaterialTarget() const {
  if (componentType == ComponentType::SkinnedMeshRenderer) return skinnedMeshRenderer;
  return componentType == ComponentType::MeshRenderer ? meshRenderer : nullptr;
}

void AssetLoader::UnLoadAsset() { image->SetSprite(nullptr); }

void AssetLoader::OnDisable() {
  if (componentType == ComponentType::Image && image) Blank(*image);
}

// The order matters: the renderer lets go of its material first, then unused resources are
// released, and garbage is collected after that.
void AssetLoader::OnDestroy() {
  if (assetType != RT::Material || !MaterialTarget()) return;
  MaterialTarget()->material = nullptr;
  ReleaseUnusedResources().Then(CollectGarbage);
}

void AssetLoader::GetCurrentValuesOfAllAssetLoaders() {
  Log::Error("Length is: {}", Self().Root()->GetAllInChildren<AssetLoader>(Include::Inactive).size());
}

void AssetLoaderAsync::Describe(Type<AssetLoaderAsync>& type) {
  type.Field("assetType", &AssetLoaderAsync::assetType)
      .Field("AssetInfo", &AssetLoaderAsync::assetInfo)
      .Field("image", &AssetLoaderAsync::image)
      .Operation("LoadAsset", &AssetLoaderAsync::LoadAsset)
      .Operation("UnLoadAsset", &AssetLoaderAsync::UnLoadAsset);
}

Image& AssetLoaderAsync::Target() {
  if (!image) image = Get<Image>();
  return *image;
}

// ResourceHandler::Get is the synchronous load, so the sprite is in place when this returns. The
// colour is set first and stays even if the name is unknown and the sprite becomes null.
void AssetLoaderAsync::LoadAsset() {
  Faults::Guard(this, [&] {
    Target().SetColor(TintOf(*assetInfo));
    SetToImageSprite();
  });
}

void AssetLoaderAsync::SetToImageSprite() {
  Target().SetSprite(ResourceHandler::Get<Sprite>(assetType, assetInfo->assetName));
}

void AssetLoaderAsync::UnLoadAsset() { Blank(Target()); }

void AssetLoaderManager::Describe(Type<AssetLoaderManager>& type) {
  using Self = AssetLoaderManager;
  type.Field("assetLoaders", &Self::assetLoaders)
      .Field("parent", &Self::parent)
      .Field("Waiting", &Self::waiting)
      .Operation("LoadAndOpen", &Self::LoadAndOpen)
      .Operation("UnloadAll", &Self::UnloadAll)
      .Operation("FindImageChild", &Self::FindImageChild)
      .Operation("AddAssetLoder", &Self::AddAssetLoder);
}

// This object is activated last, and just when `autoActive` is set, so its pictures are loaded
// before it shows.
Routine AssetLoaderManager::LoadBehindSpinner(bool autoActive) {
  SetActiveIfAny(waiting, true);
  co_await LoadAll();
  co_await NextFrame();
  SetActiveIfAny(waiting, false);
  if (autoActive) Self().SetActive(true);
}

Routine AssetLoaderManager::LoadAll() {
  // The copy keeps the loop valid if `assetLoaders` changes during one of the waits. Three entries
  // take three frames, and an empty entry still takes its own.
  const auto loaders = assetLoaders;
  for (const Ref<AssetLoaderAsync>& loader : loaders) {
    if (loader) loader->LoadAsset();
    co_await NextFrame();
  }
}

void AssetLoaderManager::UnloadAll() {
  for (const Ref<AssetLoaderAsync>& loader : assetLoaders) {
    if (loader) loader->UnLoadAsset();
  }
  ReleaseUnusedResources().Then(CollectGarbage);
}

// Starts a fresh list, without disabled images and without the image on `parent` itself, which
// would otherwise be blanked along with the pictures below it.
void AssetLoaderManager::FindImageChild() {
  childImages = parent->GetAllInChildren<Image>(Include::Inactive);
  std::erase_if(childImages,
                [&](const Ref<Image>& image) { return !image->Enabled() || parent == image->Self(); });
}

// Works on what FindImageChild collected, so that must run first. An image showing the sprite
// "gold" gets a loader of kind InAppSpr with the asset name "gold" and the image's present colour.
// An image that already has a loader keeps its info unchanged.
void AssetLoaderManager::AddAssetLoder() {
  for (const Ref<Image>& image : childImages) {
    Ref<AssetLoaderAsync> loader = image->Get<AssetLoaderAsync>();
    if (!loader && image->GetSprite() && !image->GetSprite()->Name().empty()) {
      auto info = std::make_unique<ImageAssetInfo>();
      info->assetName = image->GetSprite()->Name();
      info->imgColor = image->GetColor();
      loader = image->Self().Add<AssetLoaderAsync>();
      loader->assetType = RT::InAppSpr;
      loader->assetInfo = std::move(info);
    }
    if (loader) assetLoaders.push_back(loader);
    // Cleared after the name and colour have been copied into the info, from which LoadAsset
    // brings both back.
    image->SetSprite(nullptr);
    image->SetColor({});
  }
}

}  // namespace Korvan
