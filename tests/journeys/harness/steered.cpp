/*
 * Sends a child process one command per line and turns its JSON answers into values or exceptions.
 * Ask builds on Try: a refusal comes back from Try as an answer and leaves Ask as an exception.
 * `process` is filled by Launch and emptied on every way out, which is what allows another launch.
 */
#include "journeys/harness/steered.h"

#include <fmt/core.h>
#include <unistd.h>

#include "services/settings/files.h"

namespace Korvan {

Json Steered::Ask(std::string_view command) {
  Answer answer = Try(command);
  if (!answer.ok) Fail(fmt::format("`{}` failed: {}", command, answer.error));
  return std::move(answer.value);
}

Steered::Answer Steered::Try(std::string_view command) {
  if (!process) Fail(fmt::format("is not running, and can't `{}`", command));
  process->WriteLine(command);
  while (const auto line = process->ReadLine()) {
    // Other output on the same stream is passed over and not taken for the answer.
    if (!line->starts_with('{')) continue;
    const Json answer = Json::Parse(*line);
    const bool ok = answer["ok"].AsBool();
    return {ok, answer["value"], ok ? "" : answer["error"].AsString()};
  }
  // The output ended without an answer, so the program is on its way out. The process is dropped
  // before Fail throws, so that a later Quit or Stop finds nothing to wait for and doesn't report
  // the same end twice.
  const int code = process->Wait();
  process.reset();
  Fail(fmt::format("ended with code {} at `{}`", code, command));
}

void Steered::Kill() {
  // A program that has already ended by itself goes through AwaitExit, so a crash before the kill
  // is still reported by its exit code.
  if (process && !process->Running()) AwaitExit();
  process.reset();
}

void Steered::KillAmid(std::string_view command, double seconds) {
  if (process) process->WriteLine(command);
  usleep(static_cast<useconds_t>(seconds * 1e6));
  Kill();
}

std::string Steered::Log() const { return Files::Read(logFile).value_or(""); }

void Steered::Launch(std::vector<std::string> arguments, OrderedMap<std::string, std::string> environment) {
  if (process) Fail("is running already");
  process.emplace(Process::Setup{std::move(arguments), std::move(environment), logFile});
}

void Steered::AwaitExit() {
  if (!process) return;
  const int code = process->Wait();
  process.reset();
  if (code != 0) Fail(fmt::format("ended with code {}", code));
}

void Steered::Fail(std::string_view what) const {
  throw std::runtime_error(fmt::format("{}: {}", name, what));
}

}  // namespace Korvan
