#pragma once

#include <vector>

#include "engine/core/component.h"

namespace Korvan {

// A place where trees are put together out of the scene's sight: nothing in it wakes. What has not been
// taken out is destroyed with it.
class Draft {
 public:
  enum class Kind { Scene, Template };

  explicit Draft(Kind kind = Kind::Scene);
  Draft(const Draft&) = delete;
  ~Draft();

  // With no parent, the object is a root of the draft.
  Object& AddObject(std::string name, Object* parent = nullptr);
  Component& AddComponent(Object& object, const TypeInfo& type);

  // Moves the roots under `parent`, or to the top level, and gives the first. Then everything in them that
  // is active wakes, in order; a template's objects never do.
  Ref<Object> Launch(const Ref<Object>& parent = {});
  // False once everything has been destroyed, as at the end of the run.
  bool Intact() const { return static_cast<bool>(holder); }

 private:
  Kind kind;
  Ref<Object> holder;
};

// The rules by which objects and components are made, woken, enabled, disabled and destroyed.
class Life {
 public:
  static Object& NewObject(std::string name, const Ref<Object>& parent, bool isTemplate);
  static Component& NewComponent(Object& object, const TypeInfo& type);
  static void Relink(Object& object, const Ref<Object>& parent);
  static std::vector<Ref<Object>>& TopLevel(bool templates);
  static bool IsDraftHolder(const Object& object) { return object.isTemplate && object.name.empty(); }

  static void Create(std::span<const Ref<Object>> roots);
  // Brings trees in line with their own and their parents' switches.
  static void Refresh(std::span<const Ref<Object>> roots);
  static void Refresh(Component& component);

  static void DestroyAt(Owner target, double time);
  static void DestroyNow(std::vector<Ref<Object>> roots);
  static void DestroyNow(Component& component);
  static void DestroyDue();
  // Everything but the kept objects.
  static void DestroyScene();
  static void DestroyEverything();

  // Calls every awake component of an active object.
  static void Notify(const std::function<void(Component&)>& notice);

  static inline std::uint64_t version = 0;
  static inline int objectCount = 0;

 private:
  static void UpdateActive(Object& object);
  static void SayGoodbye(Component& component);
  static void Bury(Object& object);
  static void Bury(Component& component);
};

}  // namespace Korvan
