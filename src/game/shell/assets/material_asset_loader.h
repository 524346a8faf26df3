#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/shell/assets/asset_info.h"

namespace Korvan {

class Material;
class MeshRenderer;

// Gives a car its materials from "Cars/" when it is first shown. A renderer has one material, so slot 0 is
// `rend` and the further slots are the renderers below it, in file order.
class MaterialAssetLoader : public Component {
 public:
  static void Describe(Type<MaterialAssetLoader>& type);
  static bool AllFinished() { return allFinished; }

  void LoadAsset();
  // Paints the body's slot, which LoadAsset leaves empty.
  void Color();
  // Applies the slots, with the renderer's present material in the first.
  void CheckSetMaterials();

  void Start() override;

  std::vector<std::unique_ptr<MaterialAssetInfo>> materialInfos;
  Ref<MeshRenderer> rend;

 private:
  const std::string& CarName() const { return racingCar ? racingCarCarName : carName; }
  Shared<Material> Load(const MaterialAssetInfo& info) const;
  void Apply() const;

  static inline bool allFinished = false;
  std::vector<Shared<Material>> materials;
  std::string carName, racingCarCarName;
  bool racingCar = false;
  bool carBody = false;
  int normalColorIndex = -1;
};

// Turns a model whose renderers name their materials into one that loads them when shown.
class MaterialAssetLoaderEditor : public Component {
 public:
  static void Describe(Type<MaterialAssetLoaderEditor>& type);
  // Shared for a name that is no kind's folder.
  static CarMatAssetType GetCarMatAssetType(std::string_view folder);
  // Empty when either marker is absent.
  static std::string GetBetween(std::string_view source, std::string_view start, std::string_view end);

  std::vector<Ref<MeshRenderer>> FindMeshRenderers() const;
  void GetAllMaterials() const;
  void CreateMaterialAssetLoaders() const;
};

}  // namespace Korvan
