#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ordered_map.h"
#include "support/line_reader.h"

namespace Korvan {

// A program that a test runs. It is killed with this object, and with the test if that crashes.
class Process {
 public:
  // Only a program that hangs takes this long, however busy the machine.
  static constexpr double kPatienceSeconds = 240;

  struct Setup {
    // The first is the program: a path, or a name in PATH.
    std::vector<std::string> arguments;
    // On top of the test's own, of which KORVAN_* is left out. An empty value removes a variable.
    OrderedMap<std::string, std::string> environment;
    // Standard error is appended to this file; without one it is read with standard output.
    std::string logFile;
  };

  explicit Process(const Setup& setup);
  Process(const Process&) = delete;
  ~Process();

  // False when it no longer reads.
  bool WriteLine(std::string_view line);
  // Empty at the end of its output. Throws when the patience runs out.
  std::optional<std::string> ReadLine();
  std::string ReadAll();

  bool Running();
  int Id() const { return id; }
  void Signal(int signal);
  // Its exit code, or 128 plus the signal that ended it. Throws when the patience runs out.
  int Wait();
  void Kill();

 private:
  int id = -1;
  int input = -1;
  int output = -1;
  std::optional<LineReader> reader;
  std::optional<int> exitCode;
};

// The path of one of this build's programs, such as "korvan-server".
std::string ProgramPath(std::string_view name);

}  // namespace Korvan
