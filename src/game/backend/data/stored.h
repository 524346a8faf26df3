#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"

namespace Korvan {

enum class Shelf {
  UserData,   // disguised, and part of what the server keeps
  Disguised,  // on this device only
  Plain,
};

// What every stored property is, whatever its type.
class StoredKey {
 public:
  StoredKey(const StoredKey&) = delete;

  // In the order of their declarations.
  static const std::vector<const StoredKey*>& All();

  // The number or text in the store; null when there is none.
  Json Raw() const;
  // Past the property's rules.
  void SetRaw(const Json& scalar) const;

  virtual Json ToJson() const = 0;
  // Both throw DataError when the value doesn't fit the property.
  virtual void Check(const Json& value) const = 0;
  virtual void Assign(const Json& value) const = 0;

  const Shelf shelf;
  const char* const name;
  const char* const key;

 protected:
  StoredKey(Shelf shelf, const char* name, const char* key);
  ~StoredKey() = default;
};

template <class T>
struct StoreRules {
  // Where the key is not the property's name.
  const char* key = nullptr;
  // What a missing key reads as: a number or a text, or else what `make` gives.
  std::conditional_t<std::is_arithmetic_v<T>, T, const char*> initial{};
  T (*make)() = nullptr;
  // A flag kept as "1" or "0" instead of a number, and true only for "1".
  bool asText = false;
  // A flag kept as a number that is true for any but 0, where others are true only above 0.
  bool trueWhenNotZero = false;
  // Completes what a read found.
  void (*complete)(T& value) = nullptr;
  // Ahead of a write, which it may change or refuse.
  bool (*accept)(T& value) = nullptr;
  void (*written)() = nullptr;
};

// Stops at the ends of the range: amounts also come from saves and from the server.
constexpr int SaturatedSum(std::int64_t a, std::int64_t b) {
  return static_cast<int>(
      std::clamp<std::int64_t>(a + b, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// A view of one key of the preferences: every read and write goes to the store. It is used like a variable,
// except that a list or record is changed through Edit.
template <class T>
class Stored : public StoredKey {
 public:
  T Get() const;
  void Set(T value) const;

  operator T() const { return Get(); }
  // For a look at the value, as in Icons->size().
  std::unique_ptr<const T> operator->() const { return std::make_unique<const T>(Get()); }
  void operator=(T value) const { Set(std::move(value)); }
  void operator=(const Stored& other) const { Set(other.Get()); }
  bool operator==(std::string_view text) const
    requires std::same_as<T, std::string>
  {
    return Get() == text;
  }

  void operator+=(std::int64_t amount) const
    requires std::same_as<T, int>
  {
    Set(SaturatedSum(Get(), amount));
  }
  void operator-=(std::int64_t amount) const
    requires std::same_as<T, int>
  {
    *this += -amount;
  }

  // Stores what `change` makes of the value.
  void Edit(const auto& change) const {
    T value = Get();
    change(value);
    Set(std::move(value));
  }
  // For lists.
  bool Contains(const auto& element) const {
    const T list = Get();
    return std::find(list.begin(), list.end(), element) != list.end();
  }
  void Append(const auto& element) const {
    Edit([&](T& list) { list.emplace_back(element); });
  }

  Json ToJson() const final;
  void Check(const Json& value) const final;
  void Assign(const Json& value) const final;

 protected:
  Stored(Shelf shelf, const char* name, const StoreRules<T>& rules);
  ~Stored() = default;

 private:
  T Initial() const;

  StoreRules<T> rules;
};

// The types that can be stored are listed at the end of stored.cpp.
template <Shelf kShelf, class T>
struct StoredOn final : Stored<T> {
  explicit StoredOn(const char* name, const StoreRules<T>& rules = {}) : Stored<T>(kShelf, name, rules) {}
  using Stored<T>::operator=;
};

template <class T>
using Saved = StoredOn<Shelf::UserData, T>;
template <class T>
using Disguised = StoredOn<Shelf::Disguised, T>;
template <class T>
using Plain = StoredOn<Shelf::Plain, T>;

}  // namespace Korvan

template <Korvan::Shelf kShelf, class T>
struct fmt::formatter<Korvan::StoredOn<kShelf, T>> : fmt::formatter<T> {
  auto format(const Korvan::Stored<T>& stored, auto& context) const {
    return fmt::formatter<T>::format(stored.Get(), context);
  }
};
