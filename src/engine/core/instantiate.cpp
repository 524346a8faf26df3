/*
 * Copies an object with its components and children into a draft, then launches the draft under
 * the given parent. Copier works in passes: it builds the whole tree, then copies the components'
 * fields, then calls AfterLoad. Both Instantiate overloads share it, and the second also places
 * the copy before the launch.
 */
#include "engine/core/life.h"

namespace Korvan {
namespace {

class Copier {
 public:
  Object& Copy(const Object& original) {
    Object& copy = CopyTree(original, nullptr);
    copy.name += "(Clone)";
    // Has to wait for the whole tree, since a field may refer to an object or component that comes
    // later in it, and `remap` must know its copy by then.
    for (const auto& [from, to] : components) from->GetType().Copy(AddressOf(*to), AddressOf(*from), remap);
    // A pass of its own, so that AfterLoad finds the fields of all the copied components filled.
    for (const auto& [from, to] : components) to->AfterLoad();
    return copy;
  }

  Draft draft;

 private:
  Object& CopyTree(const Object& original, Object* parent) {
    Object& copy = draft.AddObject(original.name, parent);
    remap.Add(original, copy);
    copy.tag = original.tag;
    copy.layer = original.layer;
    copy.SetActive(original.ActiveSelf());
    copy.SetLocalPosition(original.LocalPosition());
    copy.SetLocalRotation(original.LocalRotation());
    copy.SetLocalScale(original.LocalScale());
    for (const auto& component : original.Components()) {
      Component& added = draft.AddComponent(copy, component->GetType());
      added.SetEnabled(component->Enabled());
      remap.Add(*component, added);
      components.emplace_back(component.get(), &added);
    }
    for (const Ref<Object>& child : original.Children()) CopyTree(*child, &copy);
    return copy;
  }

  Remap remap;
  std::vector<std::pair<const Component*, Component*>> components;
};

}  // namespace

Ref<Object> Instantiate(const Ref<Object>& original, Ref<Object> parent) {
  Copier copier;
  copier.Copy(*original);
  return copier.draft.Launch(parent);
}

Ref<Object> Instantiate(const Ref<Object>& original, Vec3 position, Quat rotation, Ref<Object> parent) {
  Copier copier;
  Object& copy = copier.Copy(*original);
  // Position and rotation are given in world space, but stored relative to the parent.
  copy.SetLocalPosition(parent ? parent->ToLocal(position) : position);
  copy.SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
  return copier.draft.Launch(parent);
}

}  // namespace Korvan
