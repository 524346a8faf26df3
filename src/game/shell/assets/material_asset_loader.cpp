/*
 * Loads materials from a car's own folders or from the shared ones and sets them on the renderers
 * at and below `rend`, matched by position. MaterialAssetLoader resolves each info to a path,
 * collects the results in `materials` and applies them together. MaterialAssetLoaderEditor does
 * the reverse step beforehand: it reads the material on each renderer, records its kind and name
 * in a new loader, and empties the renderer. The order of kFolders ties the two halves together,
 * as it turns a kind into a folder and a folder into a kind.
 */
#include "game/shell/assets/material_asset_loader.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/render/mesh_renderer.h"
#include "game/shell/assets/resource_handler.h"

namespace Korvan {
namespace {

// A car's own folders, in the order of CarMatAssetType. The shared ones go by the enumeration's names.
constexpr std::string_view kFolders[] = {"Shared", "Interiors", "Exteriors", "Wheels",         "army",
                                         "candy",  "crome",     "mat",       "Normal renkler", "vinlys"};

Shared<Material> CarMaterial(std::string_view folder, std::string_view name) {
  return ResourceHandler::Get<Material>(RT::CarMaterial, fmt::format("{}/{}", folder, name));
}

// The kind comes from the second segment of the resource name: "a/Wheels/b" gives Wheels. A name
// without a slash falls back to Shared.
std::unique_ptr<MaterialAssetInfo> InfoOf(const Material& material) {
  const std::vector<std::string> segments = Split(material.ResourceName(), '/');
  const std::string folder = segments.size() > 1 ? segments[1] : "";
  const CarMatAssetType kind = MaterialAssetLoaderEditor::GetCarMatAssetType(folder);
  const bool shared = kind == CarMatAssetType::Shared;
  std::unique_ptr<MaterialAssetInfo> info(shared ? new SharedMaterialAssetInfo : new MaterialAssetInfo);
  info->assetName = material.Name();
  info->matType = kind;
  // Logs the case where Shared is just the fallback for an unknown folder, and not the folder's
  // real name.
  if (shared && folder != kFolders[0]) Log::Info("{}", ToJson(*info).Dump());
  return info;
}

}  // namespace

void MaterialAssetLoader::Describe(Type<MaterialAssetLoader>& type) {
  using Self = MaterialAssetLoader;
  type.Field("materialInfos", &Self::materialInfos)
      .Field("carName", &Self::carName)
      .Field("rend", &Self::rend)
      .Field("carBody", &Self::carBody)
      .Field("normalColorIndex", &Self::normalColorIndex)
      .Field("racingCar", &Self::racingCar)
      .Field("racingCarCarName", &Self::racingCarCarName)
      .Operation("LoadAsset", &Self::LoadAsset)
      .Operation("Color", &Self::Color)
      .Operation("CheckSetMaterials", &Self::CheckSetMaterials);
}

// The flag belongs to the class, so each loader that starts resets it for the others too. The
// loads are synchronous and are done when it turns true again.
void MaterialAssetLoader::Start() {
  allFinished = false;
  LoadAsset();
  allFinished = true;
}

void MaterialAssetLoader::LoadAsset() {
  // Starts each slot at null, so the body's slot and a slot without an info stay empty.
  materials.assign(materialInfos.size(), nullptr);
  for (int slot = 0; slot < std::ssize(materials); ++slot) {
    if (carBody && slot == normalColorIndex) {
      Log::Info("Continue {}", Self().name);
    } else if (materialInfos[slot]) {
      materials[slot] = Load(*materialInfos[slot]);
    }
  }
  // A material already on the renderer wins over the one loaded for slot 0.
  rend->material ? CheckSetMaterials() : Apply();
}

// For a car "x" and a material "m", kind Army gives "Cars/x/army/m". Kind Shared gives
// "Cars/Shared/m", or "Cars/Shared/Army/m" when `sharedMatType` is Army.
Shared<Material> MaterialAssetLoader::Load(const MaterialAssetInfo& info) const {
  using enum CarMatAssetType;
  // This kind has the value 10, but kFolders ends at index 9, so it must leave before the lookup
  // below.
  if (info.matType == TrafficCarsMat) return nullptr;
  if (info.matType != Shared) {
    return CarMaterial(fmt::format("{}/{}", CarName(), kFolders[static_cast<int>(info.matType)]),
                       info.assetName);
  }
  const auto* shared = dynamic_cast<const SharedMaterialAssetInfo*>(&info);
  if (!shared) return nullptr;
  if (shared->sharedMatType == Shared) return CarMaterial("Shared", info.assetName);
  return CarMaterial(fmt::format("Shared/{}", EnumName(shared->sharedMatType)), info.assetName);
}

// LoadAsset must run first, because it gives `materials` its size and at() throws for a slot
// beyond it. An index of -1 means that there is no body slot.
void MaterialAssetLoader::Color() {
  if (!carBody || normalColorIndex == -1) return;
  materials.at(normalColorIndex) = CarMaterial(CarName(), "Normal renkler/0");
  Apply();
}

void MaterialAssetLoader::CheckSetMaterials() {
  if (!materials.empty()) materials.front() = rend->material;
  Apply();
}

void MaterialAssetLoader::Apply() const {
  const auto slots = rend->Self().GetAllInChildren<MeshRenderer>(Include::Inactive);
  // The shorter list ends the loop: with two materials and three renderers, the third keeps its
  // own. A null slot clears its renderer.
  for (std::size_t i = 0; i < std::min(slots.size(), materials.size()); ++i)
    slots[i]->material = materials[i];
}

void MaterialAssetLoaderEditor::Describe(Type<MaterialAssetLoaderEditor>& type) {
  type.Operation("GetAllMaterials", &MaterialAssetLoaderEditor::GetAllMaterials)
      .Operation("CreateMaterialAssetLoaders", &MaterialAssetLoaderEditor::CreateMaterialAssetLoaders);
}

// The position found is the kind's value, so "Wheels" at 3 gives Wheels. Case counts: "Army" is
// not "army" and gives Shared.
CarMatAssetType MaterialAssetLoaderEditor::GetCarMatAssetType(std::string_view folder) {
  const auto found = std::ranges::find(kFolders, folder);
  return found == std::end(kFolders) ? CarMatAssetType::Shared
                                     : static_cast<CarMatAssetType>(found - kFolders);
}

// Looks for `end` just behind `start`. From "Cars/Wheels/rim", with "Cars/" and "/", it returns
// "Wheels".
std::string MaterialAssetLoaderEditor::GetBetween(std::string_view source, std::string_view start,
                                                  std::string_view end) {
  const std::size_t from = source.find(start);
  if (from == std::string_view::npos) return {};
  source.remove_prefix(from + start.size());
  const std::size_t to = source.find(end);
  return std::string(to == std::string_view::npos ? "" : source.substr(0, to));
}

std::vector<Ref<MeshRenderer>> MaterialAssetLoaderEditor::FindMeshRenderers() const {
  return Self().GetAllInChildren<MeshRenderer>(Include::Inactive);
}

void MaterialAssetLoaderEditor::GetAllMaterials() const {
  for (const auto& loader : Self().GetAllInChildren<MaterialAssetLoader>(Include::Inactive))
    loader->LoadAsset();
}

void MaterialAssetLoaderEditor::CreateMaterialAssetLoaders() const {
  for (const Ref<MeshRenderer>& renderer : FindMeshRenderers()) {
    DestroyNow(renderer->Get<MaterialAssetLoader>());
    if (!renderer->material) continue;
    renderer->Self().Add<MaterialAssetLoader>([&](MaterialAssetLoader& loader) {
      loader.rend = renderer;
      loader.materialInfos.push_back(InfoOf(*renderer->material));
    });
    // Must follow InfoOf, which reads this material. Were it left in place, LoadAsset would put it
    // over the loaded one.
    renderer->material = nullptr;
  }
}

}  // namespace Korvan
