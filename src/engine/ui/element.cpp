/*
 * Passes an element's changes on to its canvas, and registers the fields and operations of
 * graphics and groups by name.
 */
#include "engine/ui/element.h"

#include "engine/ui/canvas.h"
#include "engine/ui/tree.h"

namespace Korvan {

void Element::Changed() const {
  // Setters may run while the element has no canvas; then there is nothing to invalidate.
  if (canvas) canvas->Tree().Invalidate();
}

void Graphic::Describe(Type<Graphic>& type) {
  type.Field("color", &Graphic::color).Field("blocks", &Graphic::blocks);
  type.Operation("SetColor", &Graphic::SetColor).Operation("SetAlpha", &Graphic::SetAlpha);
}

void Group::Describe(Type<Group>& type) {
  type.Field("alpha", &Group::alpha).Operation("SetAlpha", &Group::SetAlpha);
  type.Field("interactable", &Group::interactable).Operation("SetInteractable", &Group::SetInteractable);
  type.Field("blocks", &Group::blocks).Operation("SetBlocks", &Group::SetBlocks);
}

}  // namespace Korvan
