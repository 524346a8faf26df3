/*
 * Puts objects and components through their whole life, from being made and woken to being
 * switched, told goodbye and freed. A Draft builds its tree under an inactive template object;
 * Launch moves the roots out and, for a scene, sends OnCreate and lets Refresh wake them. Refresh
 * throws the switches through UpdateActive, which stacks the affected components, and then calls
 * each of them. Destroying marks the roots as dying and goes the same way to OnDisable, then
 * OnDestroy, then the graveyard, which DestroyDue empties. The lists sit in one shared State that
 * callbacks may change, hence the copies and repeated checks.
 */
#include "engine/core/life.h"

#include <algorithm>

#include "engine/core/fault.h"
#include "engine/core/schedule.h"

namespace Korvan {
namespace {

struct State {
  std::vector<Ref<Object>> sceneRoots, templateRoots;
  std::vector<std::pair<Owner, double>> doomed;
  // The dead keep their memory to the end of the frame, since their own code may still be running.
  std::vector<std::unique_ptr<Entity>> graveyard;
  // The components whose objects have just been switched. Nested switches stack their own on top.
  std::vector<Ref<Component>> switched;
};
// Never destroyed: a static template may be released after every other static is gone.
State& state = *new State;

// The result is a snapshot of Refs, so callers can walk it while callbacks change the tree. A
// component destroyed on the way reads as null, which is why they test each one before using it.
std::vector<Ref<Component>> ComponentsIn(std::span<const Ref<Object>> roots, Include include) {
  std::vector<Ref<Component>> components;
  for (const Ref<Object>& root : roots) {
    if (!root) continue;
    for (Entity* entity : root->AllInChildren([](const Entity&) { return true; }, include)) {
      components.emplace_back(static_cast<Component*>(entity));
    }
  }
  return components;
}

void Call(Component& component, void (Component::*notice)()) {
  Faults::Guard(component, [&] { (component.*notice)(); });
}

}  // namespace

// The holder is itself a template, so UpdateActive can't make it active, and whatever hangs below
// it stays inactive too.
Draft::Draft(Kind kind) : kind(kind), holder(Life::NewObject("", nullptr, true)) {}
Draft::~Draft() { DestroyNow(holder); }

Object& Draft::AddObject(std::string name, Object* parent) {
  return Life::NewObject(std::move(name), parent ? parent : holder, kind == Kind::Template);
}

Component& Draft::AddComponent(Object& object, const TypeInfo& type) {
  return Life::NewComponent(object, type);
}

Ref<Object> Draft::Launch(const Ref<Object>& parent) {
  // A copy, because Relink takes the roots out of the holder's list while the loop runs.
  const std::vector<Ref<Object>> roots = holder->Children();
  for (const Ref<Object>& root : roots) Life::Relink(*root, parent);
  if (kind == Kind::Scene) {
    Life::Create(roots);
    Life::Refresh(roots);
  }
  return roots.empty() ? nullptr : roots.front();
}

std::vector<Ref<Object>>& Life::TopLevel(bool templates) {
  return templates ? state.templateRoots : state.sceneRoots;
}

Object& Life::NewObject(std::string name, const Ref<Object>& parent, bool isTemplate) {
  Object& object = *new Object(std::move(name));
  object.isTemplate = isTemplate;
  object.parent = parent;
  object.Siblings().emplace_back(object);
  ++objectCount;
  ++version;
  return object;
}

Component& Life::NewComponent(Object& object, const TypeInfo& type) {
  // The pointer owns the new instance until its type is proven, so the throw frees it. A type
  // without a create function ends in the same DataError.
  std::unique_ptr<Reflected> made(type.create ? type.create() : nullptr);
  if (!dynamic_cast<Component*>(made.get())) throw DataError(type.name + " is no component");
  Component& component = *object.components.emplace_back(static_cast<Component*>(made.release()));
  component.self = &object;
  component.type = &type;
  ++version;
  return component;
}

void Life::Relink(Object& object, const Ref<Object>& parent) {
  // Siblings() follows the parent, so the old list is left before the parent changes and the new
  // one is joined after it.
  std::erase(object.Siblings(), Ref(object));
  object.parent = parent;
  object.Siblings().emplace_back(object);
  // DestroyScene looks for the mark on roots alone, so it is dropped once an object gets a parent.
  if (parent) object.kept = false;
  object.Moved();
  ++version;
}

void Life::Create(std::span<const Ref<Object>> roots) {
  for (const Ref<Component>& component : ComponentsIn(roots, Include::Inactive)) {
    if (component) Call(*component, &Component::OnCreate);
  }
}

// The walk ends at an object whose state doesn't change, so Refresh must be given the very object
// whose switch was thrown, not one above it. A child with activeSelf false stays as it was when
// its parent comes on, and its subtree isn't visited. An object's components are stacked before
// those of its children.
void Life::UpdateActive(Object& object) {
  const bool active =
      object.activeSelf && !object.dying && !object.isTemplate && (!object.parent || object.parent->active);
  if (active == std::exchange(object.active, active)) return;
  ++version;
  for (const auto& component : object.components) state.switched.emplace_back(component.get());
  for (const Ref<Object>& child : object.children) UpdateActive(*child);
}

void Life::Refresh(std::span<const Ref<Object>> roots) {
  // Every switch is thrown before the first call, so a Wake finds the rest of its tree active.
  const std::size_t first = state.switched.size();
  for (const Ref<Object>& root : roots) {
    if (root) UpdateActive(*root);
  }
  // Indexed, because a callback may stack more and move the vector's storage. With three entries
  // from 0, a nested Refresh starts at first = 3 and cuts the list back to 3, so this loop still
  // ends where it should.
  for (std::size_t i = first; i < state.switched.size(); ++i) {
    if (Component* component = state.switched[i].Get()) Refresh(*component);
  }
  state.switched.resize(first);
}

// Can be repeated without harm: awake and live record what the component has been told, and both
// are set before the call, so a callback that leads back here doesn't bring the same notice twice.
void Life::Refresh(Component& component) {
  const Object& object = component.Self();
  if (!object.active) {
    component.StopWork([](const Component::Work& work) { return work.kind == Component::WorkKind::Routine; });
  } else if (!std::exchange(component.awake, true)) {
    Call(component, &Component::Wake);
  }

  // Worked out after Wake, which may itself have disabled or destroyed the component or switched
  // its object.
  const bool live = object.active && component.enabled && !component.dying;
  if (live == std::exchange(component.live, live)) return;
  ++version;
  live ? Schedule::Add(component) : Schedule::Remove(component);
  Call(component, live ? &Component::OnEnable : &Component::OnDisable);
}

// Setting dying first makes Refresh work out live as false, so OnDisable comes before OnDestroy. A
// component that never woke hears neither.
void Life::SayGoodbye(Component& component) {
  if (std::exchange(component.dying, true)) return;
  if (component.live) Refresh(component);
  if (component.awake) Call(component, &Component::OnDestroy);
}

void Life::Bury(Component& component) {
  component.dying = true;
  component.live = false;
  Schedule::Remove(component);
  component.Expire();
  component.StopWork([](const Component::Work&) { return true; });
}

// Sends no notices. Components stay in their object's list and so go to the graveyard inside it,
// while each child object gets an entry of its own.
void Life::Bury(Object& object) {
  for (const Ref<Object>& child : std::exchange(object.children, {})) Bury(*child);
  for (const auto& component : object.components) Bury(*component);
  object.dying = true;
  object.active = false;
  object.Expire();
  state.graveyard.emplace_back(&object);
  --objectCount;
  ++version;
}

void Life::DestroyNow(std::vector<Ref<Object>> roots) {
  // Marking while filtering also drops duplicates: the second entry for a root finds dying already
  // true.
  std::erase_if(roots, [](const Ref<Object>& root) { return !root || std::exchange(root->dying, true); });
  // In three rounds, so that whatever is destroyed together can still be reached from OnDestroy.
  Refresh(roots);
  for (const Ref<Component>& component : ComponentsIn(roots, Include::Inactive)) {
    if (component && !component->Self().active) SayGoodbye(*component);
  }
  for (const Ref<Object>& root : roots) {
    // A root that lies inside another may already have been buried with it, or a callback may have
    // destroyed it.
    if (!root) continue;
    std::erase(root->Siblings(), root);
    Bury(*root);
  }
}

void Life::DestroyNow(Component& component) {
  if (component.dying) return;
  SayGoodbye(component);
  // OnDisable or OnDestroy may have destroyed the whole object, and this component was then buried
  // with it.
  if (!component.Alive()) return;
  Bury(component);
  auto& components = component.Self().components;
  const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
  state.graveyard.push_back(std::move(*place));
  components.erase(place);
  ++version;
}

void Life::DestroyAt(Owner target, double time) {
  if (target.Alive()) state.doomed.emplace_back(target, time);
}

void Life::DestroyDue() {
  // By index and with a copied entry, since an OnDestroy may call Destroy and grow the list.
  // Entries added meanwhile are looked at in the same pass.
  for (std::size_t i = 0; i < state.doomed.size(); ++i) {
    if (const auto [target, time] = state.doomed[i]; time <= Time::Now()) Korvan::DestroyNow(target);
  }
  // Tested by life and not by time, which also drops targets that something else destroyed early.
  std::erase_if(state.doomed, [](const auto& entry) { return !entry.first.Alive(); });
  // One at a time: a destructor may release a template, whose objects then join the graveyard.
  while (!state.graveyard.empty()) {
    const std::unique_ptr<Entity> dead = std::move(state.graveyard.back());
    state.graveyard.pop_back();
  }
}

void Life::DestroyScene() {
  // Twice, for what the first round's OnDestroy calls left behind.
  for (int round = 0; round < 2; ++round) {
    std::vector<Ref<Object>> roots = state.sceneRoots;
    std::erase_if(roots, [](const Ref<Object>& root) { return root->kept; });
    DestroyNow(std::move(roots));
  }
}

void Life::DestroyEverything() {
  for (const Ref<Object>& root : state.sceneRoots) root->kept = false;
  DestroyScene();
  DestroyNow(state.templateRoots);
  // Comes last because it frees the graveyard that the steps above have filled.
  DestroyDue();
}

void Life::Notify(const std::function<void(Component&)>& notice) {
  for (const Ref<Component>& component : ComponentsIn(state.sceneRoots, Include::Active)) {
    if (component && component->Self().active) Faults::Guard(component, [&] { notice(*component); });
  }
}

void Destroy(Owner target, float delay) { Life::DestroyAt(target, Time::Now() + delay); }

void DestroyNow(Owner target) {
  if (auto* object = dynamic_cast<Object*>(target.Get())) {
    Life::DestroyNow({object});
  } else if (auto* component = dynamic_cast<Component*>(target.Get())) {
    Life::DestroyNow(*component);
  }
}

}  // namespace Korvan
