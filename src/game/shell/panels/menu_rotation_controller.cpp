/*
 * Keeps opened panels in order, the last one being the top, and switches their visibility as
 * panels come and go. With A and then B open, closing B shows A again.
 */
#include "game/shell/panels/menu_rotation_controller.h"

#include <algorithm>

#include "game/shell/extensions/objects.h"
#include "game/shell/hooks.h"

namespace Korvan {

void MenuRotationController::Describe(Type<MenuRotationController>& type) {
  type.Operation("OpenObject", &MenuRotationController::OpenObject)
      .Operation("CloseObject", &MenuRotationController::CloseObject);
}

void MenuRotationController::OpenObject(const Ref<Object>& panel) {
  // A panel already on the stack keeps its place, and the top stays visible.
  if (std::ranges::count(openObjects, panel) > 0) return;
  SetActiveIfAny(Top(), false);
  openObjects.push_back(panel);
}

void MenuRotationController::CloseObject(Ref<Object> panel) {
  panel->SetActive(false);
  std::erase(openObjects, panel);
  // Closing a panel from the middle activates the top, which was showing already.
  if (const Ref<Object> top = Top()) {
    top->SetActive(true);
  } else if (ShellHooks::IsProfileView(panel)) {
    Destroy(panel);
  }
}

Ref<Object> MenuRotationController::Top() {
  // Panels that were destroyed while on the stack.
  std::erase(openObjects, Ref<Object>());
  return openObjects.empty() ? nullptr : openObjects.back();
}

}  // namespace Korvan
