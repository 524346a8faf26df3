/*
 * Names the fields of the sprite and line renderers to their type descriptions; neither method
 * touches an object or draws anything.
 */
#include "engine/render/sprite_renderer.h"

namespace Korvan {

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
  using Self = SpriteRenderer;
  KORVAN_FIELD_LIST(type, sprite, color, size, billboard, additive, throughWalls, lamp);
}

void LineRenderer::Describe(Type<LineRenderer>& type) {
  using Self = LineRenderer;
  KORVAN_FIELD_LIST(type, points, worldSpace, width, startColor, endColor, sprite, additive);
}

}  // namespace Korvan
