#pragma once

#include <optional>

#include "game/singleplayer/levels/level.h"

namespace Korvan {

class Area;
class Canvas;
class Slider;
class Text;

// The HUD's account of the level above it: the kills, and the health of the area if there is one.
class GoalDisplay : public Component {
 public:
  static void Describe(Type<GoalDisplay>& type);

  // Shows the alarm for a moment.
  void Warn();

  void Start() override;
  void Update() override;

 private:
  Ref<Text> killsText;
  Ref<Slider> killsBar, areaBar;
  // What is hidden behind an end screen.
  Ref<Object> panel;
  Ref<Object> briefing, alarm;

  Ref<Level> level;
  Ref<Area> area;
  Ref<Canvas> areaSign;
  std::optional<Level::Kills> shown;
};

}  // namespace Korvan
