#pragma once

#include <optional>

#include "engine/core/json.h"
#include "support/process.h"

namespace Korvan {

// A program that answers each line with one line of JSON, as korvan-drive and the server's console do.
// Whatever goes wrong throws, which ends the test.
class Steered {
 public:
  struct Answer {
    bool ok = false;
    Json value;
    std::string error;
  };

  // Its value.
  Json Ask(std::string_view command);
  // For a command that may be refused.
  Answer Try(std::string_view command);

  bool Running() { return process && process->Running(); }
  // Without any warning, as a crash or a flat battery would.
  void Kill();
  // The same, that long after it was given a command.
  void KillAmid(std::string_view command, double seconds);
  // Of all its runs so far.
  std::string Log() const;
  const std::string& Name() const { return name; }

 protected:
  Steered(std::string name, std::string logFile) : name(std::move(name)), logFile(std::move(logFile)) {}
  void Launch(std::vector<std::string> arguments, OrderedMap<std::string, std::string> environment);
  // Waits for its end, which must be a clean one.
  void AwaitExit();
  [[noreturn]] void Fail(std::string_view what) const;

  std::optional<Process> process;

 private:
  std::string name;
  std::string logFile;
};

}  // namespace Korvan
