#pragma once

#include <vector>

#include "engine/core/describe.h"

namespace Korvan {

// A look-up table that content can fill, in the order in which its keys were first set. It is written as a
// map, and read from a map or from the two parallel lists {keyData: [...], valueData: [...]}.
//
//   using WeatherPictures = SerializedDictionary<Weather, Shared<Sprite>>;
template <class Key, class Value>
class SerializedDictionary : public OrderedMap<Key, Value> {
 public:
  struct Lists {
    std::vector<Key> keyData;
    std::vector<Value> valueData;
  };

  using OrderedMap<Key, Value>::OrderedMap;

  // Pairs up to the shorter list. A repeated key keeps its first place and its last value.
  void RebuildFromLists(Lists lists) {
    this->clear();
    for (std::size_t i = 0; i < lists.keyData.size() && i < lists.valueData.size(); ++i) {
      (*this)[lists.keyData[i]] = std::move(lists.valueData[i]);
    }
  }

  Lists WriteLists() const {
    Lists lists;
    for (const auto& [key, value] : *this) {
      lists.keyData.push_back(key);
      lists.valueData.push_back(value);
    }
    return lists;
  }
};

template <class Key, class Value>
struct Codec<SerializedDictionary<Key, Value>> : Codec<OrderedMap<Key, Value>> {
  using Dictionary = SerializedDictionary<Key, Value>;

  static void Read(Dictionary& dictionary, const Json& json, Reader& reader) {
    if (!json["keyData"].IsList() || !json["valueData"].IsList()) {
      return Codec<OrderedMap<Key, Value>>::Read(dictionary, json, reader);
    }
    typename Dictionary::Lists lists;
    ReadValue(lists.keyData, json["keyData"], reader);
    ReadValue(lists.valueData, json["valueData"], reader);
    dictionary.RebuildFromLists(std::move(lists));
  }
};

}  // namespace Korvan
