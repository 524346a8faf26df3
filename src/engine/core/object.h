#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/describe.h"
#include "engine/core/math.h"

namespace Korvan {

class Component;

// How far a search goes. Each step adds to the one before.
enum class Include { Active, Inactive, Templates };

enum class Keep { Local, World };

// A node of the scene: a name, a placement, components and children.
class Object final : public Entity {
 public:
  static Ref<Object> Create(std::string name, Ref<Object> parent = {});
  static void Describe(Type<Object>& type);
  ~Object() override;

  std::string name;
  std::string tag;
  int layer = 0;

  // "/Canvas/Panel/Title".
  std::string Path() const override;

  // Wakes and enables, or disables, before it returns.
  void SetActive(bool value);
  bool ActiveSelf() const { return activeSelf; }
  // Itself and all its parents. Never true inside a template.
  bool IsActive() const { return active; }
  bool IsTemplate() const { return isTemplate; }
  // Makes this a root that scene loads leave alone.
  void KeepAcrossLoads();

  Ref<Object> Parent() const { return parent; }
  Ref<Object> Root();
  // A live view: copy it before a loop that re-parents.
  const std::vector<Ref<Object>>& Children() const { return children; }
  int ChildCount() const { return static_cast<int>(children.size()); }
  // Empty when out of range.
  Ref<Object> Child(int index) const;
  // By a path of names such as "Panel/Title"; inactive children count.
  Ref<Object> FindChild(std::string_view path) const;
  // The shallowest descendant of that name.
  Ref<Object> FindDescendant(std::string_view wanted) const;
  // A path as content writes it: ".", "./Child", "../Sibling", "/Root/Child", or "Name" and "Name/Child"
  // for the nearest object so named, looking below this one first and then below each parent.
  Ref<Object> Resolve(std::string_view path);
  // Also true for the object itself.
  bool IsInside(const Object& ancestor) const;
  void SetParent(Ref<Object> newParent, Keep keep = Keep::Local);
  int SiblingIndex() const;
  // Clamps the index.
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  Vec3 LocalPosition() const { return localPosition; }
  Quat LocalRotation() const { return localRotation; }
  Vec3 LocalScale() const { return localScale; }
  void SetLocalPosition(Vec3 value);
  void SetLocalRotation(Quat value);
  void SetLocalScale(Vec3 value);
  Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
  Quat Rotation() const;
  Vec3 WorldScale() const;
  void SetPosition(Vec3 value);
  void SetRotation(Quat value);
  void LookAt(Vec3 point, Vec3 up = kUp) { SetRotation(LookRotation(point - Position(), up)); }
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 ToWorld(Vec3 localPoint) const { return Vec3(WorldMatrix() * Vec4(localPoint, 1)); }
  // An axis of scale 0 gives 0.
  Vec3 ToLocal(Vec3 worldPoint) const;
  const Mat4& WorldMatrix() const {
    if (stale) Refresh();
    return world;
  }
  // Changes whenever the world placement may have.
  std::uint32_t PlacementVersion() const {
    if (stale) Refresh();
    return placementVersion;
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
  // Wakes and enables it at once if this object is active.
  template <class T>
  Ref<T> Add() {
    return static_cast<T*>(&Add(TypeOf<T>()));
  }
  // `setUp` fills the component's fields before it wakes.
  template <class T>
  Ref<T> Add(const auto& setUp) {
    return static_cast<T*>(&Add(TypeOf<T>(), [&](Component& added) { setUp(static_cast<T&>(added)); }));
  }
  Component& Add(const TypeInfo& type, const std::function<void(Component&)>& setUp = {});

  // T is a component, a base or an interface. Searches start with this object and go in file order.
  template <class T>
  Ref<T> Get() const {
    return Cast<T>(First(detail::IsA<T>));
  }
  template <class T>
  Ref<T> GetOrAdd() {
    const Ref<T> found = Get<T>();
    return found ? found : Add<T>();
  }
  template <class T>
  Ref<T> GetInChildren(Include include = Include::Active) const {
    return Cast<T>(FirstInChildren(detail::IsA<T>, include));
  }
  template <class T>
  Ref<T> GetInParents(Include include = Include::Active) const {
    return Cast<T>(FirstInParents(detail::IsA<T>, include));
  }
  template <class T>
  std::vector<Ref<T>> GetAll() const {
    return Cast<T>(All(detail::IsA<T>));
  }
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Include include = Include::Active) const {
    return Cast<T>(AllInChildren(detail::IsA<T>, include));
  }

  // Calls the named operation on every component that has it, and tells whether any did.
  template <class... Args>
  bool Send(std::string_view operation, const Args&... args) {
    return Deliver(operation, std::array<Argument, sizeof...(Args)>{ArgumentOf(args)...});
  }
  bool Deliver(std::string_view operation, std::span<const Argument> arguments);

  Entity* First(EntityFilter accepts) const;
  Entity* FirstInChildren(EntityFilter accepts, Include include) const;
  Entity* FirstInParents(EntityFilter accepts, Include include) const;
  std::vector<Entity*> All(EntityFilter accepts) const;
  std::vector<Entity*> AllInChildren(EntityFilter accepts, Include include) const;

  template <class T>
  static Ref<T> Cast(Entity* entity) {
    return {dynamic_cast<T*>(entity), entity};
  }
  template <class T>
  static std::vector<Ref<T>> Cast(const std::vector<Entity*>& entities) {
    std::vector<Ref<T>> refs;
    for (Entity* entity : entities) refs.push_back(Cast<T>(entity));
    return refs;
  }

 private:
  friend class Life;
  explicit Object(std::string name);
  std::vector<Ref<Object>>& Siblings() const;
  void DestroyLater();
  void Moved();
  void Refresh() const;

  Ref<Object> parent;
  std::vector<Ref<Object>> children;
  std::vector<std::unique_ptr<Component>> components;
  Vec3 localPosition{0};
  Quat localRotation{1, 0, 0, 0};
  Vec3 localScale{1};
  mutable Mat4 world{1};
  mutable std::uint32_t placementVersion = 0;
  mutable bool stale = true;
  bool activeSelf = true;
  bool active = false;
  bool isTemplate = false;
  bool kept = false;
  bool dying = false;
};

// Copies a tree as "Name(Clone)", with the references inside it remapped. The copy keeps the original's
// local placement, or takes the given world placement. It wakes before the call returns.
Ref<Object> Instantiate(const Ref<Object>& original, Ref<Object> parent = {});
Ref<Object> Instantiate(const Ref<Object>& original, Vec3 position, Quat rotation, Ref<Object> parent = {});

// These take an object or a component. Destroying twice, or an empty Ref, is harmless.
// At the end of this frame, or of the one in which `delay` game seconds have passed.
void Destroy(Owner target, float delay = 0);
void DestroyNow(Owner target);

// The roots of the scene and the kept objects, in sibling order.
const std::vector<Ref<Object>>& SceneRoots();
// An active object by its name, or by a path of names that ends in it.
Ref<Object> FindObject(std::string_view path);
Ref<Object> FindWithTag(std::string_view tag);
std::vector<Ref<Object>> FindAllWithTag(std::string_view tag);

namespace detail {
Entity* FindFirst(EntityFilter accepts, Include include);
std::vector<Entity*> FindEvery(EntityFilter accepts, Include include);
}  // namespace detail

template <class T>
Ref<T> Find(Include include = Include::Active) {
  return Object::Cast<T>(detail::FindFirst(detail::IsA<T>, include));
}
template <class T>
std::vector<Ref<T>> FindAll(Include include = Include::Active) {
  return Object::Cast<T>(detail::FindEvery(detail::IsA<T>, include));
}

}  // namespace Korvan
