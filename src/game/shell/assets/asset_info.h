#pragma once

#include <string>

#include "engine/core/describe.h"

// What a loader is to load. Content picks the kind: {type: ImageAssetInfo, assetName: gold, imgColor: ...}.
namespace Korvan {

struct BaseAssetInfo : Reflected {
  std::string assetName;
  KORVAN_FIELDS(assetName)
};

struct AssetInfo : BaseAssetInfo {};

struct ImageAssetInfo : BaseAssetInfo {
  Color imgColor;
  KORVAN_FIELDS_AFTER(BaseAssetInfo, imgColor)
};

// The mesh of the object named `subMeshName` in a template.
struct SubMeshAssetInfo : BaseAssetInfo {
  std::string subMeshName;
  bool isCollider = false;
  KORVAN_FIELDS_AFTER(BaseAssetInfo, subMeshName, isCollider)
};

// clang-format off
enum class CarMatAssetType {
  Shared, Interiors, Exteriors, Wheels, Army, Candy, Crome, Mat, Normal, Vinlys, TrafficCarsMat,
};
// clang-format on
KORVAN_ENUM(CarMatAssetType, Shared, Interiors, Exteriors, Wheels, Army, Candy, Crome, Mat, Normal, Vinlys,
            TrafficCarsMat)

struct MaterialAssetInfo : BaseAssetInfo {
  CarMatAssetType matType = CarMatAssetType::Shared;
  KORVAN_FIELDS_AFTER(BaseAssetInfo, matType)
};

struct SharedMaterialAssetInfo : MaterialAssetInfo {
  CarMatAssetType sharedMatType = CarMatAssetType::Shared;
  KORVAN_FIELDS_AFTER(MaterialAssetInfo, sharedMatType)
};

}  // namespace Korvan
