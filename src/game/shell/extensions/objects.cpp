/*
 * Carries out small jobs on scene objects, their children and neighbours, on running routines and
 * on labels. The object functions dereference what they are given, so callers pass objects that
 * exist.
 */
#include "game/shell/extensions/objects.h"

#include "engine/ui/text.h"

namespace Korvan {

void GameObjectExt::CloseIfOpen(const Ref<Object>& object) {
  if (object->ActiveSelf()) object->SetActive(false);
}

void GameObjectExt::DestroyChildren(const Ref<Object>& object) {
  for (const Ref<Object>& child : object->Children()) Destroy(child);
}

void GameObjectExt::SetActiveNeighbours(const Ref<Object>& object, bool active) {
  // Needs an object with a parent. The siblings are held in a local list while switching them may
  // run other components' code.
  const std::vector<Ref<Object>> siblings = object->Parent()->Children();
  for (const Ref<Object>& sibling : siblings) {
    if (sibling && sibling != object) sibling->SetActive(active);
  }
}

void InvokeSystem::CheckAndStopRoutines(std::span<Running> routines) {
  // The slot is emptied before Stop runs, so it no longer holds the routine while that is being
  // stopped.
  for (Running& routine : routines) std::exchange(routine, {}).Stop();
}

Routine InvokeSystem::Delay(float seconds, bool realTime) {
  if (seconds <= 0) co_return;
  if (realTime) {
    co_await RealSeconds(seconds);
  } else {
    co_await Seconds(seconds);
  }
}

void InvokeSystem::colorAndString(const Ref<Text>& label, Color color, const std::string& text) {
  label->SetColor(color);
  label->SetText(text);
}

}  // namespace Korvan
