/*
 * Blends one colour look-up table into the registered cameras through a single shared material. A
 * CameraColorGrading puts that material on its camera when enabled, registers with the system in
 * Start and takes the material off when disabled. The system switches the gradings on or off
 * together whenever a filter is set or a camera is added.
 */
#include "game/menus/filters/camera_filters.h"

#include <algorithm>

#include "engine/content/scenes.h"
#include "engine/render/camera.h"
#include "game/shell/assets/resource_handler.h"

namespace Korvan {
namespace {

constexpr char kShader[] = "Korvan/LUTColorGrading";
constexpr char kContribution[] = "_Contribution";
constexpr char kLut[] = "_LUT";

// A table that is missing or fails to load is no table.
Shared<Texture> LoadTable(const std::string& name) {
  // Only a DataError becomes null; another kind of exception passes on to the caller.
  try {
    return ResourceHandler::Get<Texture>(RT::FilterTexture, name);
  } catch (const DataError& error) {
    Log::Warning("The filter \"{}\" did not load: {}", name, error.what());
    return nullptr;
  }
}

bool Contains(const auto& list, const auto& item) { return std::ranges::find(list, item) != list.end(); }

}  // namespace

void CameraFilterSystem::OnCreate() {
  SingletonBehaviour::OnCreate();
  currMap = Scenes::Current();
  colorGradingMaterial = Material::FromShader(kShader);
}

FilterInfo CameraFilterSystem::FilterInfoForThisMap() const {
  return filterInfoForThisMap.value_or(FilterInfo{kNoFilter, 0});
}

void CameraFilterSystem::SetFilterInfoForThisMap(FilterInfo info) {
  filterInfoForThisMap = std::move(info);
  UpdateMaterial();
}

void CameraFilterSystem::AddToCameras(const Ref<Object>& cameraObject) {
  if (!cameraObject || Contains(cameraObjects, cameraObject)) return;
  // Listed before the component is added: a new CameraColorGrading calls AddToCameras from its own
  // Start, and that call has to end at the check above.
  cameraObjects.push_back(cameraObject);
  const Ref<CameraColorGrading> grading = cameraObject->GetOrAdd<CameraColorGrading>();
  if (!Contains(cameraColorGradings, grading)) cameraColorGradings.push_back(grading);
  UpdateMaterial();
}

void CameraFilterSystem::UpdateMaterial() {
  const FilterInfo info = FilterInfoForThisMap();
  // "No Filter" is not the name of a table, so it never reaches the loader and logs no warning.
  const Shared<Texture> table =
      info.filterName.empty() || info.filterName == kNoFilter ? nullptr : LoadTable(info.filterName);
  // This leaves before the material is touched, so it keeps its previous table and contribution
  // while the gradings are off.
  if (info.intensity == 0 || !table) {
    EnableGradings(false);
    return;
  }
  EnableGradings(true);
  colorGradingMaterial->floats[kContribution] = info.intensity;
  colorGradingMaterial->textures[kLut] = table;
  After(1, [this] { CheckMaterial(); });
}

void CameraFilterSystem::CheckMaterial() {
  const float* contribution = colorGradingMaterial->floats.Find(kContribution);
  const Shared<Texture>* table = colorGradingMaterial->textures.Find(kLut);
  // A contribution of 0.8 with a null or absent table switches the gradings off; a contribution of
  // 0 leaves them as they are.
  if (contribution && *contribution != 0 && !(table && *table)) EnableGradings(false);
}

void CameraFilterSystem::EnableGradings(bool enabled) {
  for (const Ref<CameraColorGrading>& grading : cameraColorGradings) {
    // Gradings are not taken out of the list, so references that have become null are skipped.
    if (grading) grading->SetEnabled(enabled);
  }
}

void CameraColorGrading::Describe(Type<CameraColorGrading>& type) {
  type.Field("isCharacterCamera", &CameraColorGrading::isCharacterCamera);
}

void CameraColorGrading::OnEnable() {
  const Ref<CameraFilterSystem> system = CameraFilterSystem::Instance();
  const Ref<Camera> camera = Get<Camera>();
  if (system && camera) camera->filter = system->ColorGradingMaterial();
}

void CameraColorGrading::Start() {
  // With no filter chosen, the first registration ends in disabling this very component, and
  // OnDisable then takes the material off the camera again.
  if (const Ref<CameraFilterSystem> system = CameraFilterSystem::Instance()) system->AddToCameras(Self());
}

// Leaves alone a filter that someone else has given the camera since.
void CameraColorGrading::OnDisable() {
  const Ref<CameraFilterSystem> system = CameraFilterSystem::Instance();
  const Ref<Camera> camera = Get<Camera>();
  if (system && camera && camera->filter == system->ColorGradingMaterial()) camera->filter = nullptr;
}

}  // namespace Korvan
