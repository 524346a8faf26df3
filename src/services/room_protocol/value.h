#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/describe.h"

namespace Korvan::Rooms {

// What a property, an event's payload or a remote call's argument holds. It keeps its type on the way, so 1,
// 1.f and true are three values. An enumeration travels as its number.
class Value {
 public:
  using List = std::vector<Value>;
  using Variant = std::variant<std::monostate, bool, int, float, std::string, List, Vec3, Quat>;

  Value() = default;
  template <std::same_as<bool> Bool>
  Value(Bool value) : held(value) {}
  Value(int value) : held(value) {}
  Value(float value) : held(value) {}
  Value(std::string value) : held(std::move(value)) {}
  Value(std::string_view value) : held(std::string(value)) {}
  Value(const char* value) : held(std::string(value)) {}
  Value(List value) : held(std::move(value)) {}
  Value(Vec3 value) : held(value) {}
  Value(Quat value) : held(value) {}
  template <class E>
    requires std::is_enum_v<E>
  Value(E value) : held(static_cast<int>(value)) {}

  template <class... Elements>
  static Value Array(const Elements&... elements) {
    List list;
    (list.emplace_back(elements), ...);
    return list;
  }

  bool IsNull() const { return held.index() == 0; }
  // Null when it holds another type.
  template <class T>
  const T* If() const {
    return std::get_if<T>(&held);
  }
  // These throw DataError for another type or a missing element.
  template <class T>
  const T& As() const {
    if (!If<T>()) FailType();
    return *If<T>();
  }
  const Value& operator[](std::size_t index) const;

  const Variant& Held() const { return held; }
  bool operator==(const Value& other) const;

 private:
  [[noreturn]] void FailType() const;

  Variant held;
};

// The table of a player or a room. In a set of changes, a null value removes its key.
class Properties : public OrderedMap<std::string, Value> {
 public:
  using OrderedMap::OrderedMap;

  // The fallback stands for a missing key and for a value of another type.
  template <class T>
  T Get(std::string_view key, T fallback = {}) const {
    using Stored = std::conditional_t<std::is_enum_v<T>, int, T>;
    const Stored* stored = Find(key) ? Find(key)->If<Stored>() : nullptr;
    return stored ? static_cast<T>(*stored) : fallback;
  }

  void Merge(const Properties& changes);
  // Whether each expected key has exactly that value. Null expects the key to be missing.
  bool Matches(const Properties& expected) const;
  // For the log.
  std::string Dump() const;
};

}  // namespace Korvan::Rooms

template <>
struct Korvan::Codec<Korvan::Rooms::Value> {
  static void Read(Rooms::Value& value, const Json& json, Reader& reader);
  static Json Write(const Rooms::Value& value);
};
