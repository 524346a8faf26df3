#pragma once

#include <vector>

#include "game/shell/singleton.h"

namespace Korvan {

// A stack of panels of which only the top one shows.
class MenuRotationController : public SingletonBehaviour<MenuRotationController> {
 public:
  static void Describe(Type<MenuRotationController>& type);

  // Hides the top and pushes the panel, which the caller shows.
  void OpenObject(const Ref<Object>& panel);
  // Hides the panel and shows the new top. A profile view that was the last is destroyed.
  void CloseObject(Ref<Object> panel);

 private:
  Ref<Object> Top();

  std::vector<Ref<Object>> openObjects;
};

}  // namespace Korvan
