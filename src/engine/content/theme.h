#pragma once

#include <string_view>

#include "engine/content/resources.h"

// The constants of content/themes/, which content files write as $color.action.
namespace Korvan::Theme {

// Throws DataError for an unknown name.
const Json& Value(std::string_view name);

template <class T>
T Get(std::string_view name) {
  T value{};
  Reader reader = Resources::ContentReader();
  ReadValue(value, Value(name), reader);
  return value;
}

}  // namespace Korvan::Theme
