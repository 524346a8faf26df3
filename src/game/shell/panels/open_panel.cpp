/*
 * Opens panels and popups by name through the scene's PrefabEvents and returns the instance
 * directly.
 */
#include "game/shell/panels/open_panel.h"

#include "engine/ui/button.h"
#include "game/shell/panels/prefab_events.h"

namespace Korvan {

Ref<Object> OpenPanel(const std::string& name) {
  const Ref<PrefabEvents> events = Find<PrefabEvents>();
  // A placeholder is reused by name, so repeated openings do not pile up empty objects.
  Ref<Object> placeholder = events->Self().FindChild(name);
  if (!placeholder) placeholder = Object::Create(name, events->Self());
  placeholder->SetAsLastSibling();

  Ref<Object> opened;
  // The callback writes to a local variable, so it has to run before CreateObject returns. It
  // does, because the handler has settled the promise by then. On a failed load it does not run,
  // and the result stays empty.
  events->CreateObject(placeholder, [&](const Ref<Object>& panel) { opened = panel; });
  return opened;
}

Ref<Object> OpenPopup(const std::string& name) {
  const Ref<PrefabEvents> events = Find<PrefabEvents>();
  Ref<Object> opened;
  events->CreatePopup(name, 0, events->Self().Resolve("../Popups"), [&](const Ref<Object>& popup) {
    // A popup has no placeholder, so the instance itself is moved to the front.
    popup->SetAsLastSibling();
    opened = popup;
  });
  return opened;
}

void PanelButton::Describe(Type<PanelButton>& type) {
  type.Field("panel", &PanelButton::panel)
      .Field("popup", &PanelButton::popup)
      .Operation("Open", &PanelButton::Open);
}

void PanelButton::Wake() {
  if (const auto button = Get<Button>()) button->onClick.Add(this, [this] { Open(); });
}

void PanelButton::Open() const {
  // With both names set, both open.
  if (!panel.empty()) OpenPanel(panel);
  if (!popup.empty()) OpenPopup(popup);
}

}  // namespace Korvan
