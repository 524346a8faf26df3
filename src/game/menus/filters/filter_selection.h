#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ordered_map.h"

namespace Korvan {

class Dropdown;
class Slider;

// The filter and its strength, chosen with a dropdown and a slider, for the scene's CameraFilterSystem.
class FilterSelectionSystem : public Component {
 public:
  static void Describe(Type<FilterSelectionSystem>& type);

  // The filters offered in a scene, by its name; "No Filter" comes first.
  static const OrderedMap<std::string, std::vector<std::string>> weatherFilterNamePair;

  float CurrIntensity() const { return currIntensity; }
  void SetCurrIntensity(float value);
  // Empty until the player has chosen.
  const std::string& CurrTextureName() const { return currTextureName; }
  void SetCurrTextureName(std::string value);
  // The filter system's scene; empty without one.
  std::string CurrMap() const;

  void OnFilterDropdownChanged();
  void OnIntensitySliderChanged();

  void Start() override;
  void OnDisable() override;

 private:
  // Null in a scene that offers none.
  const std::vector<std::string>* Offered() const;
  void UpdateMaterialAndTex();

  float currIntensity = 0;
  Ref<Dropdown> filterDropdown;
  Ref<Slider> intensitySlider;
  std::string currTextureName;
};

}  // namespace Korvan
