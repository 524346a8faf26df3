/*
 * Translates between keys and their names through one table, in which a key's value is its index.
 * The names must stay in the enum's order, because the assertion checks only how many there are.
 */
#include "engine/input/keys.h"

#include <iterator>

#include "engine/core/strings.h"

namespace Korvan {
namespace {

// clang-format off
constexpr std::string_view kNames[] = {
  "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
  "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
  "1", "2", "3", "4", "5", "6", "7", "8", "9", "0",
  "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
  "Space", "Escape", "Shift", "Control", "Alt",
  "Enter", "Tab", "Backspace", "Delete", "Left", "Right", "Up", "Down", "Home", "End",
  "MouseLeft", "MouseMiddle", "MouseRight",
};
// clang-format on
static_assert(std::size(kNames) == kKeyCount);

}  // namespace

std::string_view KeyName(Key key) { return kNames[static_cast<int>(key)]; }

std::optional<Key> KeyFromName(std::string_view name) {
  const std::string wanted = ToLower(name);
  // A linear scan with both sides in lower case: "f11" stops at index 46, which is Key::F11. An
  // unknown or empty name runs through to nullopt.
  for (int i = 0; i < kKeyCount; ++i) {
    if (ToLower(kNames[i]) == wanted) return static_cast<Key>(i);
  }
  return std::nullopt;
}

}  // namespace Korvan
