#pragma once

#include "engine/content/template.h"
#include "game/shell/first_instance.h"

namespace Korvan {

// On the camera that looks down for the minimap. Where the scene places it is its offset from the character.
class MiniMapCamera : public FirstInstance<MiniMapCamera> {
 public:
  static void Describe(Type<MiniMapCamera>& type);

  // Marks the character, and rides along with it from now on.
  void CreateMinimapIcon(const Ref<Object>& character);

 private:
  Shared<Template> indicator;
};

// Keeps a marker readable on the big map, which shows more ground.
class BigNavigationMapIndicator : public Component {
 public:
  static void Describe(Type<BigNavigationMapIndicator>& type);

  void OpenBigmap() { indicaotr->SetLocalScale(bigMapSize); }
  void CloseBigmap() { indicaotr->SetLocalScale(miniMapSize); }

 private:
  Ref<Object> indicaotr;
  Vec3 bigMapSize{1}, miniMapSize{1};
};

}  // namespace Korvan
