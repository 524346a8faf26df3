#pragma once

#include <string>

#include "engine/core/component.h"

// The short way to the menu's panel cache, also from inside a panel, whose template cannot refer to the
// scene.
namespace Korvan {

// Opens "Prefabs/<name>" over the other panels. Empty, with an error in the log, if there is no such
// template.
Ref<Object> OpenPanel(const std::string& name);
// Opens "Prefabs/Popups/<name>" over the other popups.
Ref<Object> OpenPopup(const std::string& name);

// Makes the button on its object open a panel or a popup.
class PanelButton : public Component {
 public:
  static void Describe(Type<PanelButton>& type);

  void Open() const;

  void Wake() override;

  std::string panel, popup;
};

}  // namespace Korvan
