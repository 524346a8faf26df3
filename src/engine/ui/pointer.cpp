/*
 * Lists the pointer events that content can wire, and answers what is under a point or has the
 * keyboard by asking the layout, the dispatcher and the input field.
 */
#include "engine/ui/pointer.h"

#include "engine/render/graphics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dispatcher.h"
#include "engine/ui/input_field.h"
#include "engine/ui/tree.h"

namespace Korvan {

void PointerEvents::Describe(Type<PointerEvents>& type) {
  type.Field("onEnter", &PointerEvents::onEnter).Field("onExit", &PointerEvents::onExit);
  type.Field("onDown", &PointerEvents::onDown).Field("onUp", &PointerEvents::onUp);
  type.Field("onClick", &PointerEvents::onClick);
  type.Field("onDrag", &PointerEvents::onDrag).Field("onDragEnd", &PointerEvents::onDragEnd);
}

namespace Ui {

// In a window 1080 high, 100 becomes 980, and 980 becomes 100 again.
Vec2 FlipY(Vec2 point) { return {point.x, Screen::Size().y - point.y}; }

Ref<Object> HitTest(Vec2 screenPoint) {
  // Lays out first, so that the hit is tested against current rectangles.
  LayOut();
  const Depth depth = HitDepth(screenPoint);
  return depth ? depth.GetNode().object : nullptr;
}

bool IsPointerOverUi() { return Dispatcher::Get().IsOverUi(); }
bool IsTyping() { return static_cast<bool>(InputField::Focused()); }

}  // namespace Ui
}  // namespace Korvan
