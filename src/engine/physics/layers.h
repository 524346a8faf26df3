#pragma once

#include <cstdint>

#include "engine/core/describe.h"

namespace Korvan {

// The layers that code knows. Content writes them as $layer.enemy; see content/themes/layers.yaml.
namespace Layers {
inline constexpr int kDefault = 0;
inline constexpr int kIgnoreRaycast = 2;
inline constexpr int kGround = 8;
inline constexpr int kBarrier = 9;
inline constexpr int kCharacter = 10;
inline constexpr int kEnemy = 11;
inline constexpr int kHitbox = 12;
inline constexpr int kCorpse = 13;
}  // namespace Layers

// A set of the 32 layers. Content writes a list of layers.
struct LayerMask {
  static constexpr LayerMask Of(std::integral auto... layers) { return {((1u << (layers & 31)) | ... | 0u)}; }

  constexpr bool Contains(int layer) const { return (bits >> (layer & 31) & 1) != 0; }
  constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
  constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
  constexpr LayerMask operator~() const { return {~bits}; }
  bool operator==(const LayerMask&) const = default;

  std::uint32_t bits = 0;
};

namespace Layers {
inline constexpr LayerMask kAll{~0u};
// What a query sees unless told otherwise.
inline constexpr LayerMask kQueried = ~LayerMask::Of(kIgnoreRaycast);
// Walls, floors and props: what blocks sight.
inline constexpr LayerMask kScenery =
    kQueried & ~LayerMask::Of(kBarrier, kCharacter, kEnemy, kHitbox, kCorpse);
// What can't be walked through.
inline constexpr LayerMask kSolid = kQueried & ~LayerMask::Of(kHitbox, kCorpse);
inline constexpr LayerMask kShootable = kQueried & ~LayerMask::Of(kBarrier, kCorpse);
}  // namespace Layers

template <>
struct Codec<LayerMask> {
  static void Read(LayerMask& mask, const Json& json, Reader& reader);
  static Json Write(LayerMask mask);
};

}  // namespace Korvan
