/*
 * Ties the minimap to a character and resizes a marker when the big map opens or closes.
 */
#include "game/multiplayer/session/minimap.h"

namespace Korvan {

void MiniMapCamera::Describe(Type<MiniMapCamera>& type) {
  type.Field("indicator", &MiniMapCamera::indicator);
}

void MiniMapCamera::CreateMinimapIcon(const Ref<Object>& character) {
  Log::Info("Minimap icon created");
  Instantiate(indicator, character);
  // Keep::Local carries the camera's placement over as an offset from the new holder. Keeping its
  // world position instead would make the offset depend on where the character stood.
  Self().SetParent(Object::Create("MinimapHolder", character), Keep::Local);
}

void BigNavigationMapIndicator::Describe(Type<BigNavigationMapIndicator>& type) {
  using Self = BigNavigationMapIndicator;
  KORVAN_FIELD_LIST(type, indicaotr, bigMapSize, miniMapSize)
  type.Operation("OpenBigmap", &Self::OpenBigmap).Operation("CloseBigmap", &Self::CloseBigmap);
}

}  // namespace Korvan
