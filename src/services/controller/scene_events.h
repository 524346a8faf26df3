#pragma once

#include "engine/core/object.h"

namespace Korvan {

// The controller's events for the whole scene. Both are synchronous.
namespace Events {

// Actor number and character.
inline Event<int, Ref<Object>> OnPlayerEnteredRoom;
inline Event<Ref<Object>> OnCameraAttachCharacter;

}  // namespace Events
}  // namespace Korvan
