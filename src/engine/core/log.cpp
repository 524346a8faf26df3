#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <unistd.h>

#include <mutex>
#include <vector>

#include "engine/core/math.h"

namespace Korvan::Log {
namespace {

struct Output {
  Output() { logger.set_pattern("%H:%M:%S.%e %^%L%$ %v"); }

  spdlog::logger logger{"korvan", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
  const bool terminal = isatty(STDERR_FILENO) != 0;
  std::recursive_mutex mutex;
  std::vector<const Tap::Listener*> taps;
};

// Never destroyed: the destructors of other statics may still log.
Output& TheOutput() {
  static auto& output = *new Output;
  return output;
}

// The terminal escape for a tag, or nothing for text that merely stands in angle brackets.
std::optional<std::string> Escape(std::string_view tag) {
  if (tag == "b") return "\x1b[1m";
  if (tag == "/b") return "\x1b[22m";
  if (tag == "/color") return "\x1b[39m";
  if (!tag.starts_with("color=")) return std::nullopt;
  const auto color = Color::Parse(tag.substr(6));
  if (!color) return "";
  return fmt::format("\x1b[38;2;{};{};{}m", RoundToInt(color->r * 255), RoundToInt(color->g * 255),
                     RoundToInt(color->b * 255));
}

}  // namespace

std::string RenderMarkup(std::string_view text, bool terminal) {
  constexpr std::size_t kLongestTag = 24;
  std::string result;
  bool styled = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::size_t close = text[i] == '<' ? text.substr(i, kLongestTag).find('>') : text.npos;
    const auto escape = close == text.npos ? std::nullopt : Escape(text.substr(i + 1, close - 1));
    if (escape) {
      if (terminal) result += *escape;
      styled = terminal;
      i += close;
    } else {
      // Logged text comes from peers too, and must not steer the terminal.
      result += text[i] == '\x1b' ? '?' : text[i];
    }
  }
  return styled ? result + "\x1b[0m" : result;
}

void Write(Level level, std::string_view text) {
  static constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn,
                                                          spdlog::level::err};
  Output& output = TheOutput();
  const std::scoped_lock lock(output.mutex);
  output.logger.log(kLevels[static_cast<int>(level)], RenderMarkup(text, output.terminal));
  for (const Tap::Listener* tap : output.taps) (*tap)(level, RenderMarkup(text, false));
}

Tap::Tap(Listener listener) : listener(std::move(listener)) {
  const std::scoped_lock lock(TheOutput().mutex);
  TheOutput().taps.push_back(&this->listener);
}

Tap::~Tap() {
  const std::scoped_lock lock(TheOutput().mutex);
  std::erase(TheOutput().taps, &listener);
}

}  // namespace Korvan::Log
