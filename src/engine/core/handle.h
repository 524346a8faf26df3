#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <typeinfo>

namespace Korvan {

// The root of everything that content can make by its type's name.
class Reflected {
 public:
  virtual ~Reflected() = default;
  // Runs once the fields have been filled, from a file or from the original of a copy.
  virtual void AfterLoad() {}
};

class Entity;

namespace detail {
extern std::uint32_t generations[];
[[noreturn]] void ThrowEmptyRef();
}  // namespace detail

// Tells whether an entity still lives. Listeners, continuations and timed work end with their owner.
class Owner {
 public:
  Owner(const Entity* entity);
  Owner(const Entity& entity) : Owner(&entity) {}
  static constexpr Owner Forever() { return {0, 0}; }
  static constexpr Owner Nobody() { return {0, 1}; }

  bool Alive() const { return detail::generations[slot] == generation; }
  Entity* Get() const;
  // Never the same for two entities of one run.
  std::uint64_t Id() const { return std::uint64_t{generation} << 32 | slot; }
  bool operator==(const Owner&) const = default;

 private:
  friend class Entity;
  constexpr Owner(std::uint32_t slot, std::uint32_t generation) : slot(slot), generation(generation) {}

  std::uint32_t slot;
  std::uint32_t generation;
};

// Something that a Ref can point to and that can own listeners and tasks. Main thread only.
class Entity : public Reflected {
 public:
  Entity();
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;
  ~Entity() override;

  bool Alive() const { return life.Alive(); }
  std::uint64_t Id() const { return life.Id(); }
  // Names this entity in the log.
  virtual std::string Path() const;

 protected:
  // Empties every Ref to this entity, ahead of the destructor.
  void Expire();

 private:
  friend class Owner;
  Owner life;
};

inline Owner::Owner(const Entity* entity) : Owner(entity ? entity->life : Nobody()) {}

// A handle that reads as empty once its target is destroyed. Using an empty one throws, which is a fault.
// T may be incomplete wherever the Ref is only stored.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target(target), life(target) {}
  Ref(T& target) : Ref(&target) {}
  // For an interface that an entity implements.
  Ref(T* target, Owner life) : target(target), life(target ? life : Owner::Nobody()) {}
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : Ref(other.Get(), other) {}

  // Null when empty. Don't keep the pointer beyond the call.
  T* Get() const { return life.Alive() ? target : nullptr; }
  T* operator->() const {
    if (!life.Alive()) detail::ThrowEmptyRef();
    return target;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return life.Alive(); }
  operator Owner() const { return life; }
  std::uint64_t Id() const { return life.Id(); }

  // Empty unless the target is a U.
  template <class U>
  Ref<U> As() const {
    return {dynamic_cast<U*>(Get()), life};
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  T* target = nullptr;
  Owner life = Owner::Nobody();
};

// The name of a type without its namespaces.
std::string ShortName(const std::type_info& type);

}  // namespace Korvan

template <class T>
struct std::hash<Korvan::Ref<T>> {
  std::size_t operator()(const Korvan::Ref<T>& ref) const { return ref.Id(); }
};
