/*
 * Converts a layer mask to and from a JSON list of layer numbers.
 */
#include "engine/physics/layers.h"

namespace Korvan {

void Codec<LayerMask>::Read(LayerMask& mask, const Json& json, Reader&) {
  mask = {};
  for (const Json& layer : json.AsList()) {
    // Of keeps only the low five bits, so 32 would otherwise pass as layer 0.
    if (layer.AsInt() < 0 || layer.AsInt() > 31) layer.Fail("a layer is a number from 0 to 31");
    mask = mask | LayerMask::Of(layer.AsInt());
  }
}

Json Codec<LayerMask>::Write(LayerMask mask) {
  Json list = Json::List();
  for (int layer = 0; layer < 32; ++layer) {
    if (mask.Contains(layer)) list.AsList().emplace_back(layer);
  }
  return list;
}

}  // namespace Korvan
