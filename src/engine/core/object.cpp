/*
 * Keeps the nodes of the scene tree: their links, placement, activation and message delivery.
 * Setters store local values and Moved marks the subtree stale; the world matrix is rebuilt,
 * parents first, when it is next read. Changes of parent or of the active flag end in
 * Life::Refresh, called once the new state is in place.
 */
#include "engine/core/object.h"

#include <algorithm>
#include <boost/container/small_vector.hpp>

#include "engine/core/fault.h"
#include "engine/core/life.h"

namespace Korvan {
namespace {

// An axis of scale 0 can't be divided out, so it gives 0, not infinity or NaN: (6, 4, 5) by (2, 0,
// 5) is (3, 0, 1).
Vec3 Divide(Vec3 value, Vec3 scale) {
  for (int axis = 0; axis < 3; ++axis) value[axis] = scale[axis] == 0 ? 0 : value[axis] / scale[axis];
  return value;
}

void Refreshed(Object& object) { Life::Refresh(std::array{Ref(object)}); }

}  // namespace

Object::Object(std::string name) : name(std::move(name)) {}
Object::~Object() = default;

Ref<Object> Object::Create(std::string name, Ref<Object> parent) {
  Object& object = Life::NewObject(std::move(name), parent, parent && parent->isTemplate);
  Refreshed(object);
  return object;
}

void Object::Describe(Type<Object>& type) {
  type.Operation("SetActive", &Object::SetActive).Operation("Destroy", &Object::DestroyLater);
}

void Object::DestroyLater() { Destroy(this); }

std::string Object::Path() const {
  return (parent && !Life::IsDraftHolder(*parent) ? parent->Path() : "") + '/' + name;
}

void Object::SetActive(bool value) {
  if (value == std::exchange(activeSelf, value)) return;
  ++Life::version;
  Refreshed(*this);
}

void Object::KeepAcrossLoads() {
  SetParent(nullptr, Keep::World);
  // SetParent rewrites this flag, so it is set last.
  kept = true;
}

Ref<Object> Object::Root() { return parent ? parent->Root() : this; }

Ref<Object> Object::Child(int index) const {
  return index >= 0 && index < ChildCount() ? children[index] : nullptr;
}

bool Object::IsInside(const Object& ancestor) const {
  return this == &ancestor || (parent && parent->IsInside(ancestor));
}

std::vector<Ref<Object>>& Object::Siblings() const {
  return parent ? parent->children : Life::TopLevel(isTemplate);
}

void Object::SetParent(Ref<Object> newParent, Keep keep) {
  if (newParent == parent || !Alive()) return;
  // A cycle would send the walks up the parents, such as Root and WorldMatrix, round without end.
  if (newParent && newParent->IsInside(*this))
    throw std::logic_error(Path() + " cannot be put inside itself");
  // Read before Relink; afterwards they would be measured from the new parent.
  const Vec3 position = Position(), scale = WorldScale();
  const Quat rotation = Rotation();
  const bool wasKept = Root()->kept;
  Life::Relink(*this, newParent);
  // Leaving a kept parent for the top level doesn't make an object a part of the scene.
  kept = wasKept && !parent;
  if (keep == Keep::World) {
    SetPosition(position);
    SetRotation(rotation);
    SetLocalScale(parent ? Divide(scale, parent->WorldScale()) : scale);
  }
  Refreshed(*this);
}

int Object::SiblingIndex() const {
  const auto& siblings = Siblings();
  return static_cast<int>(std::ranges::find(siblings, this, &Ref<Object>::Get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
  auto& siblings = Siblings();
  if (std::erase(siblings, Ref(this)) == 0) return;
  // The object is already out of the list, so the end is one lower: in A, B, C, moving A to 3
  // clamps to 2 and gives B, C, A.
  siblings.emplace(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
  ++Life::version;
}

void Object::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

void Object::SetLocalPosition(Vec3 value) {
  if (value != std::exchange(localPosition, value)) Moved();
}

void Object::SetLocalRotation(Quat value) {
  if (value != std::exchange(localRotation, value)) Moved();
}

void Object::SetLocalScale(Vec3 value) {
  if (value != std::exchange(localScale, value)) Moved();
}

Quat Object::Rotation() const { return parent ? parent->Rotation() * localRotation : localRotation; }
Vec3 Object::WorldScale() const { return parent ? parent->WorldScale() * localScale : localScale; }
void Object::SetPosition(Vec3 value) { SetLocalPosition(parent ? parent->ToLocal(value) : value); }

void Object::SetRotation(Quat value) {
  // Takes the parent's rotation off on the left, where Rotation puts it. Normalizing keeps
  // rounding errors from building up.
  SetLocalRotation(glm::normalize(parent ? glm::inverse(parent->Rotation()) * value : value));
}

// Works from the root down, undoing position, rotation and scale at each level. For an unrotated
// root at x = 10 with scale 2, world x = 14 becomes (14 - 10) / 2 = 2.
Vec3 Object::ToLocal(Vec3 worldPoint) const {
  const Vec3 inParent = parent ? parent->ToLocal(worldPoint) : worldPoint;
  return Divide(glm::inverse(localRotation) * (inParent - localPosition), localScale);
}

// Everything below a stale object is stale already.
void Object::Moved() {
  if (std::exchange(stale, true)) return;
  for (const Ref<Object>& child : children) child->Moved();
}

void Object::Refresh() const {
  const Mat4 local = Compose(localPosition, localRotation, localScale);
  // Asking the parent refreshes it first, so a fresh object has fresh parents; the early return in
  // Moved relies on this.
  world = parent ? parent->WorldMatrix() * local : local;
  // Counts rebuilds, not moves: several moves between two reads raise it once.
  ++placementVersion;
  stale = false;
}

Component& Object::Add(const TypeInfo& type, const std::function<void(Component&)>& setUp) {
  Component& component = Life::NewComponent(*this, type);
  if (setUp) setUp(component);
  // Runs after setUp, so that it sees the filled fields, and before OnCreate, which a template's
  // component doesn't get.
  component.AfterLoad();
  if (!isTemplate) Faults::Guard(component, [&] { component.OnCreate(); });
  Life::Refresh(component);
  return component;
}

bool Object::Deliver(std::string_view operation, std::span<const Argument> arguments) {
  // A snapshot, on the stack because footsteps and the like are sent in every frame.
  boost::container::small_vector<std::pair<Ref<Component>, const OperationInfo*>, 4> receivers;
  for (const auto& component : components) {
    const OperationInfo* found = component->GetType().FindOperation(operation);
    if (found) receivers.emplace_back(*component, found);
  }
  for (const auto& [component, found] : receivers) {
    // An earlier receiver may have destroyed this one, so the Ref is checked again just before the
    // call.
    if (component) Faults::Guard(component, [&] { found->Call(*component, arguments); });
  }
  return !receivers.empty();
}

}  // namespace Korvan
