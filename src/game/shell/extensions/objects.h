#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace Korvan {

class Text;

// For the optional parts of a screen: an empty Ref is skipped.
inline void SetActiveIfAny(const Ref<Object>& object, bool active) {
  if (object) object->SetActive(active);
}

inline void SetAllActive(std::span<const Ref<Object>> objects, bool active) {
  for (const Ref<Object>& object : objects) object->SetActive(active);
}

namespace GameObjectExt {

using Korvan::Destroy;
void CloseIfOpen(const Ref<Object>& object);
void DestroyChildren(const Ref<Object>& object);
// Switches every other child of the object's parent.
void SetActiveNeighbours(const Ref<Object>& object, bool active);

}  // namespace GameObjectExt

namespace InvokeSystem {

// Stops each routine and empties its slot.
void CheckAndStopRoutines(std::span<Running> routines);
// Does not yield for zero seconds or fewer.
Routine Delay(float seconds, bool realTime);
void colorAndString(const Ref<Text>& label, Color color, const std::string& text);

}  // namespace InvokeSystem
}  // namespace Korvan
