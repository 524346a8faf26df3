#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

// Lines go to standard error, from any thread, until a program gives them a file. <color=...> and <b> show as
// such on a terminal and are stripped elsewhere.
namespace Korvan::Log {

enum class Level { Info, Warning, Error };

// An alert is a failure that the player can mend, such as a port that another program holds: it reaches the
// terminal even when the other lines go only to the file.
enum class Reach { Log, Alert };

void Write(Level level, std::string_view text, Reach reach = Reach::Log);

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

template <class... Args>
void Alert(Level level, fmt::format_string<Args...> format, Args&&... args) {
  Write(level, fmt::vformat(format, fmt::make_format_args(args...)), Reach::Alert);
}

// From now on lines are held for the file that OpenFile names, and standard error gets only the alerts, each
// after the program's name, unless `verbose` keeps every line there as before.
void HoldForFile(std::string_view program, bool verbose);
// Writes every line to `path`, those that were held first. The files of the last `keptRuns` - 1 runs are kept
// beside it, numbered from the latest; so is the start of a run that grows past some megabytes. Throws if the
// file can't be made.
void OpenFile(const std::string& path, int keptRuns);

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
