#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "game/shell/singleton.h"

namespace Korvan {

class CameraColorGrading;

// A filter by the name of its look-up table, and how strongly it is blended in, from 0 to 1.
struct FilterInfo {
  std::string filterName;
  float intensity = 0;
};

inline constexpr char kNoFilter[] = "No Filter";

// Lays one colour look-up table over the pictures of the scene's filtered cameras. The choice lasts as long
// as the scene, and a new scene starts without a filter.
class CameraFilterSystem : public SingletonBehaviour<CameraFilterSystem> {
 public:
  // "No Filter" at 0 while nothing is chosen.
  FilterInfo FilterInfoForThisMap() const;
  void SetFilterInfoForThisMap(FilterInfo info);

  // Each camera once. Gives it a CameraColorGrading if it has none.
  void AddToCameras(const Ref<Object>& cameraObject);
  // Switches every filtered camera on or off together, after the current filter.
  void UpdateMaterial();
  // Switches off a blend whose table has gone.
  void CheckMaterial();
  // Nothing is stored: a filter is meant to last only while its scene does.
  void SaveTheseSettings() {}

  const Shared<Material>& ColorGradingMaterial() const { return colorGradingMaterial; }

  void OnCreate() override;

  // The scene it was made in, which decides the filters offered.
  std::string currMap;

 private:
  void EnableGradings(bool enabled);

  Shared<Material> colorGradingMaterial;
  std::vector<Ref<Object>> cameraObjects;
  std::optional<FilterInfo> filterInfoForThisMap;
  std::vector<Ref<CameraColorGrading>> cameraColorGradings;
};

// While enabled, its camera's picture is drawn through the scene's filter.
class CameraColorGrading : public Component {
 public:
  static void Describe(Type<CameraColorGrading>& type);

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  // Marks the camera that follows a character; nothing reads it yet.
  bool isCharacterCamera = false;
};

}  // namespace Korvan
