/*
 * Holds key and value pairs in one vector and routes look-ups through the const Find. At throws
 * for a missing key, while operator[] adds it with a default value. Keys stay unique as long as
 * new ones come in through operator[].
 */
#pragma once

#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Korvan {

// A small map that keeps insertion order, for whatever is saved, sent or authored. Look-ups are linear,
// and an insertion moves the entries.
template <class Key, class Value>
class OrderedMap {
 public:
  using Entry = std::pair<Key, Value>;

  OrderedMap() = default;
  // A repeated key keeps its first place and takes the last value: {a, 1}, {b, 2}, {a, 3} gives a
  // = 3, b = 2.
  OrderedMap(std::initializer_list<Entry> list) {
    for (const Entry& entry : list) (*this)[entry.first] = entry.second;
  }

  const Value* Find(const auto& key) const {
    for (const Entry& entry : entries) {
      if (entry.first == key) return &entry.second;
    }
    return nullptr;
  }
  Value* Find(const auto& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
  bool Contains(const auto& key) const { return Find(key) != nullptr; }

  const Value& At(const auto& key) const {
    if (const Value* value = Find(key)) return *value;
    throw std::out_of_range("the key is not in the map");
  }
  Value& At(const auto& key) { return const_cast<Value&>(std::as_const(*this).At(key)); }

  Value& operator[](const Key& key) {
    if (Value* value = Find(key)) return *value;
    return Append(key, Value{});
  }
  // For a key that is known to be new.
  Value& Append(Key key, Value value) {
    // Nothing checks for a duplicate here: Find would see only the first of two equal keys, while
    // size counts both.
    return entries.emplace_back(std::move(key), std::move(value)).second;
  }

  bool Erase(const auto& key) {
    return std::erase_if(entries, [&](const Entry& entry) { return entry.first == key; }) > 0;
  }
  void clear() { entries.clear(); }

  std::size_t size() const { return entries.size(); }
  bool empty() const { return entries.empty(); }
  auto begin() { return entries.begin(); }
  auto end() { return entries.end(); }
  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }
  // Order counts: the same entries inserted in another order compare unequal.
  bool operator==(const OrderedMap& other) const { return entries == other.entries; }

 private:
  std::vector<Entry> entries;
};

}  // namespace Korvan
