/*
 * Gives components their Start and their per-frame calls. Add puts an unstarted component in a
 * waiting list; Start marks it as started and calls Add again, which now files it under each call
 * its type has. A component remembers its index in each list, so Remove needs no search, and
 * Compact renumbers those indices.
 */
#include "engine/core/schedule.h"

#include "engine/core/fault.h"

namespace Korvan {
namespace {

std::vector<Ref<Component>> unstarted;

// A removed component leaves a hole until its list next runs, so a list can change while it is running.
struct {
  std::vector<Component*> components;
  bool hasHoles = false;
} lists[3];

}  // namespace

void Schedule::Add(Component& component) {
  if (!component.started) return unstarted.push_back(component);

  const TypeInfo& type = component.GetType();
  const bool wanted[kLists] = {type.hasFixedStep, type.hasUpdate, type.hasLateUpdate};
  for (int list = 0; list < kLists; ++list) {
    if (!wanted[list]) continue;
    component.places[list] = static_cast<int>(lists[list].components.size());
    lists[list].components.push_back(&component);
  }
}

void Schedule::Remove(Component& component) {
  for (int list = 0; list < kLists; ++list) {
    if (component.places[list] < 0) continue;
    // The place becomes -1, so a second Remove does nothing.
    lists[list].components[std::exchange(component.places[list], -1)] = nullptr;
    lists[list].hasHoles = true;
  }
}

void Schedule::Start() {
  // By index: a Start may enable more components, which start in the same pass.
  for (std::size_t i = 0; i < unstarted.size(); ++i) {
    Component* component = unstarted[i].Get();
    // A component queued twice is started once, because the first entry has set started.
    if (!component || !component->live || component->started) continue;
    component->started = true;
    // Filed before its own Start runs, so a Remove made during that Start finds the places to
    // clear.
    Add(*component);
    Faults::Guard(component, [component] { component->Start(); });
  }
  unstarted.clear();
}

void Schedule::Compact(List list) {
  std::erase(lists[list].components, nullptr);
  // With the middle one of three removed, the last moves from place 2 to place 1 and must be told
  // so.
  for (int place = 0; Component * component : lists[list].components) component->places[list] = place++;
  lists[list].hasHoles = false;
}

template <void (Component::*Call)()>
void Schedule::Run(List list) {
  Start();
  if (lists[list].hasHoles) Compact(list);
  const std::vector<Component*>& components = lists[list].components;
  // What is added during the pass lies beyond count and gets its first call in the next pass.
  for (std::size_t i = 0, count = components.size(); i < count; ++i) {
    Component* component = components[i];
    try {
      if (component) (component->*Call)();
    } catch (...) {
      Faults::Report(component->Path(), std::current_exception());
    }
  }
}

void Schedule::FixedStep() { Run<&Component::FixedStep>(kFixedStep); }
void Schedule::Update() { Run<&Component::Update>(kUpdate); }
void Schedule::LateUpdate() { Run<&Component::LateUpdate>(kLateUpdate); }

}  // namespace Korvan
