#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

// Lines go to standard error, from any thread. <color=...> and <b> show as such on a terminal and are
// stripped elsewhere.
namespace Korvan::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

// Turns the mark-up into terminal escapes, or drops it.
std::string RenderMarkup(std::string_view text, bool terminal);

// Hears every line, without its mark-up, for as long as it lives.
class Tap {
 public:
  using Listener = std::function<void(Level, std::string_view)>;
  explicit Tap(Listener listener);
  Tap(const Tap&) = delete;
  ~Tap();

 private:
  Listener listener;
};

}  // namespace Korvan::Log
