/*
 * Sends log lines to the terminal, a file and the living taps, under one lock so that all see them
 * in the same order. Write renders the mark-up once for the terminal and once as plain text for
 * the rest. A program that wants a file calls HoldForFile, which makes Write collect lines in
 * held, and then OpenFile, which writes those out and ends the holding.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <unistd.h>

#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/math.h"

namespace Korvan::Log {
namespace {

constexpr char kPattern[] = "%H:%M:%S.%e %^%L%$ %v";
constexpr std::size_t kFileBytes = 16 << 20;

spdlog::level::level_enum LevelOf(Level level) {
  // Indexed by Level, so the order must stay that of Info, Warning, Error.
  static constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn,
                                                          spdlog::level::err};
  return kLevels[static_cast<int>(level)];
}

// A line that waits for the file, with the time at which it was written.
struct Held {
  spdlog::log_clock::time_point time;
  Level level;
  std::string text;
};

struct Output {
  Output() { terminal.set_pattern(kPattern); }

  // Everything goes to the terminal while there is no file and none is awaited.
  bool TerminalTakes(Reach reach) const { return reach == Reach::Alert || !quiet; }

  spdlog::logger terminal{"korvan", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
  std::unique_ptr<spdlog::logger> file;
  const bool onTerminal = isatty(STDERR_FILENO) != 0;
  bool quiet = false;
  bool holding = false;
  std::vector<Held> held;
  // Recursive, since Write calls the taps while holding it, and a tap that logs comes back in on
  // the same thread.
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
  // A colour that can't be read still counts as a tag: it vanishes from the text and changes
  // nothing.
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
    // The closing bracket must lie within 24 characters, counted from the opening one. For <b>
    // close is 2, the tag is the one character between, and i += close leaves the loop's own step
    // to pass the bracket.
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
  // The reset keeps a tag that was never closed from styling the lines that follow.
  return styled ? result + "\x1b[0m" : result;
}

void Write(Level level, std::string_view text, Reach reach) {
  Output& output = TheOutput();
  const std::scoped_lock lock(output.mutex);
  if (output.TerminalTakes(reach)) output.terminal.log(LevelOf(level), RenderMarkup(text, output.onTerminal));
  const std::string plain = RenderMarkup(text, false);
  if (output.file) {
    output.file->log(LevelOf(level), plain);
  } else if (output.holding) {
    output.held.push_back({spdlog::log_clock::now(), level, plain});
  }
  for (const Tap::Listener* tap : output.taps) (*tap)(level, plain);
}

void HoldForFile(std::string_view program, bool verbose) {
  Output& output = TheOutput();
  const std::scoped_lock lock(output.mutex);
  output.holding = true;
  output.quiet = !verbose;
  if (output.quiet) output.terminal.set_pattern(fmt::format("{}: %v", program));
}

void OpenFile(const std::string& path, int keptRuns) {
  Output& output = TheOutput();
  const std::scoped_lock lock(output.mutex);
  try {
    // The last argument rotates on opening, so each run starts a fresh file. With keptRuns at 5,
    // four older files stay; 1 or less keeps none. If this throws, holding and held are untouched
    // and lines go on being collected.
    auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(
        path, kFileBytes, static_cast<std::size_t>(std::max(keptRuns - 1, 0)), true);
    output.file = std::make_unique<spdlog::logger>("korvan", std::move(sink));
  } catch (const spdlog::spdlog_ex& error) {
    throw std::runtime_error(fmt::format("the log can't be written to {}: {}", path, error.what()));
  }
  output.file->set_pattern(kPattern);
  // It is read while the program runs, and after a crash.
  output.file->flush_on(spdlog::level::info);
  // Each line goes out with the time at which it was written, not the time of opening.
  for (const Held& line : std::exchange(output.held, {}))
    output.file->log(line.time, {}, LevelOf(line.level), line.text);
  output.holding = false;
}

Tap::Tap(Listener listener) : listener(std::move(listener)) {
  const std::scoped_lock lock(TheOutput().mutex);
  // The list keeps the member's address, so a Tap has to stay where it was made; having no copy or
  // move ensures that.
  TheOutput().taps.push_back(&this->listener);
}

Tap::~Tap() {
  // Taking the lock waits out a Write on another thread that may be calling this listener.
  const std::scoped_lock lock(TheOutput().mutex);
  std::erase(TheOutput().taps, &listener);
}

}  // namespace Korvan::Log
