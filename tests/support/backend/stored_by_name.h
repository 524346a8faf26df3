#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "game/backend/data/stored.h"

namespace Korvan {

// A saved field by its name. A test that only reads or sets a balance need not include the header of its
// topic, which would rebuild it each time a field of that topic is added.
inline const StoredKey& StoredByName(std::string_view name) {
  for (const StoredKey* field : StoredKey::All()) {
    if (name == field->name) return *field;
  }
  throw std::invalid_argument("no saved field is named " + std::string(name));
}

inline int StoredInt(std::string_view name) { return FromJson<int>(StoredByName(name).ToJson()); }
inline void SetStoredInt(std::string_view name, int value) { StoredByName(name).Assign(value); }

}  // namespace Korvan
