#pragma once

#include <string>
#include <string_view>

#include "engine/core/object.h"

namespace Korvan {

class Slider;
class Text;

// A bar and its number, which may lie beyond the bar's end. A bar that the screen lacks is skipped.
struct Bar {
  Ref<Slider> slider;
  Ref<Text> text;

  void Show(int value, int max) const;
  void Show(float value, int max, const std::string& label) const;
};

// A character's progress within its level.
struct ExperienceBar {
  Ref<Slider> slider;
  Ref<Text> earned, needed;

  void Show(std::string_view character, float experience) const;
};

// What a weapon can do.
struct WeaponBars {
  enum class Range { InMetres, Scaled };
  static constexpr int WeaponSliderMaxMagazineCapacity = 400, WeaponSliderMaxMagazineCount = 20,
                       WeaponSliderMaxRange = 200;

  Bar damage, rateOfFire, magazineCapacity, magazineCount, range;
  // Only a gun shows these.
  Ref<Object> magazineCapacityPanel, magazineCountPanel, rangePanel;

  void Show(std::string_view weapon, Range unit) const;
};

}  // namespace Korvan
