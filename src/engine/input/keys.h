#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Korvan {

// Keys go by their place on a US keyboard, so W, A, S and D lie together in every layout.
// clang-format off
enum class Key : std::uint8_t {
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Space, Escape, Shift, Control, Alt,
  Enter, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End,
  MouseLeft, MouseMiddle, MouseRight,
};
// clang-format on
inline constexpr int kKeyCount = static_cast<int>(Key::MouseRight) + 1;

// "W", "1", "F11", "Space", "MouseLeft".
std::string_view KeyName(Key key);
// Ignores case.
std::optional<Key> KeyFromName(std::string_view name);

}  // namespace Korvan
