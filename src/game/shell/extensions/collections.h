#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/core/random.h"

namespace Korvan {
namespace Dictionaries {

// True if the key is new.
template <class Key, class Value>
bool AddOrChange(OrderedMap<Key, Value>& map, const auto& key, auto&& value) {
  const bool added = !map.Contains(key);
  map[key] = std::forward<decltype(value)>(value);
  return added;
}

template <class Key, class Value>
void AddRange(OrderedMap<Key, Value>& map, const OrderedMap<Key, Value>& more) {
  for (const auto& [key, value] : more) map[key] = value;
}

template <class Key, class Value>
Value GetValueOrDefault(const OrderedMap<Key, Value>& map, const auto& key,
                        std::type_identity_t<Value> fallback = {}) {
  const Value* value = map.Find(key);
  return value ? *value : fallback;
}

}  // namespace Dictionaries

namespace Enumerables {

template <class T>
std::vector<T> Add(std::vector<T> list, const std::vector<T>& values) {
  list.insert(list.end(), values.begin(), values.end());
  return list;
}

// Without the first occurrence of each value.
template <class T>
std::vector<T> Remove(std::vector<T> list, const std::vector<T>& values) {
  for (const T& value : values) {
    if (const auto found = std::ranges::find(list, value); found != list.end()) list.erase(found);
  }
  return list;
}

// The type's default if nothing matches.
template <class T>
T Find(const std::vector<T>& list, auto matches) {
  const auto found = std::ranges::find_if(list, matches);
  return found == list.end() ? T{} : *found;
}

template <class T>
std::vector<T> FindAll(std::vector<T> list, auto matches) {
  std::erase_if(list, [&](const T& element) { return !matches(element); });
  return list;
}

template <class T>
auto ConvertAll(const std::vector<T>& list, auto convert) {
  std::vector<decltype(convert(list.front()))> converted;
  for (const T& element : list) converted.push_back(convert(element));
  return converted;
}

// The type's default for an empty list. A single element costs no random number.
template <class T>
T GetRadom(const std::vector<T>& list) {
  if (list.empty()) return T{};
  return list.size() == 1 ? list.front() : Random::Pick(list);
}

// With the game's source of chance.
template <class T>
void Shuffle(std::vector<T>& list) {
  const int count = static_cast<int>(list.size());
  for (int i = 0; i < count - 1; ++i) std::swap(list[i], list[Random::Range(i, count)]);
}

}  // namespace Enumerables

namespace RandomExtensions {

// The same generator gives the same order on every machine, which std::shuffle does not promise.
template <class T>
void Shuffle(auto& generator, std::vector<T>& list) {
  for (std::size_t n = list.size(); n > 1; --n) std::swap(list[n - 1], list[generator() % n]);
}

}  // namespace RandomExtensions
}  // namespace Korvan
