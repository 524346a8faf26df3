#pragma once

#include "engine/physics/physics.h"

// The flat world is the plane z = 0 of the solid one: its shapes are the colliders centred on that plane.
namespace Korvan::Physics2D {

inline std::optional<RaycastHit> Raycast(Vec2 origin, Vec2 direction, float distance = Physics::kUnlimited,
                                         const QueryFilter& filter = {}) {
  return Physics::Raycast({origin, 0}, {direction, 0}, distance, filter);
}

inline void OverlapCircle(Vec2 center, float radius, std::vector<Ref<Collider>>& found,
                          const QueryFilter& filter = {}) {
  Physics::OverlapSphere({center, 0}, radius, found, filter);
}

// `size` is the whole width and height.
inline void OverlapBox(Vec2 center, Vec2 size, std::vector<Ref<Collider>>& found,
                       const QueryFilter& filter = {}) {
  constexpr float kHalfThickness = 0.05f;
  Physics::OverlapBox({center, 0}, {size / 2.f, kHalfThickness}, found, filter);
}

}  // namespace Korvan::Physics2D
