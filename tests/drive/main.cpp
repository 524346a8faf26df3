/*
 * Runs a game session as a command-line tool that reads a command a line from standard input and
 * answers each with JSON. The options are parsed first, the session is built from them, and the
 * loop then alternates between waiting for input and stepping frames that are due. A failed
 * command becomes an answer and the loop goes on.
 */
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>

#include "app/signals.h"
#include "drive/session.h"
#include "engine/core/strings.h"
#include "support/line_reader.h"

namespace Korvan::Drive {
namespace {

Json Answer(Session& game, const std::string& line) try {
  return Json::Map{{"ok", true}, {"value", game.Run(line)}};
} catch (const std::exception& error) {
  return Json::Map{{"ok", false}, {"error", error.what()}};
}

void Serve(Session& game) {
  // How long a signal may go unnoticed while no frames run.
  constexpr double kIdleSeconds = 0.2;
  LineReader input(STDIN_FILENO);
  while (!ShouldQuit() && !input.Ended()) {
    // The wait ends when the next frame is due, so silence on the input doesn't hold up the game.
    if (const auto line = input.Next(game.NextFrameIn().value_or(kIdleSeconds)); line && !IsBlank(*line)) {
      std::puts(Answer(game, *line).Dump().c_str());
      // Into a pipe, stdout is fully buffered, and the reader would wait for an answer still in
      // the buffer.
      std::fflush(stdout);
    }
    // An empty optional is not equal to 0, so at speed 0 only commands run frames.
    if (game.NextFrameIn() == 0) game.Step();
  }
}

}  // namespace
}  // namespace Korvan::Drive

int main(int argc, char** argv) try {
  using namespace Korvan;
  CLI::App commandLine("The game without a window, steered by one command a line; \"help\" lists them.",
                       "korvan-drive");
  Drive::SessionOptions options;
  const auto storeClock = [&](const std::string& text) {
    options.clock = DateTime::Parse(text);
    if (!options.clock) throw CLI::ValidationError("--clock", "write it as 2030-05-17T09:30:00Z");
  };
  options.AddTo(commandLine);
  commandLine.add_option("--scene", options.scene, "Start in this scene, which may be one of tests/content/");
  commandLine.add_option("--seed", options.seed, "Seed of the game's source of chance");
  commandLine.add_option("--speed", options.speed, "Run frames all the time, at this many times real time")
      ->check(CLI::Range(0.01, 1000.0));
  commandLine.add_option_function<std::string>("--clock", storeClock, "The UTC date and time to start at");
  CLI11_PARSE(commandLine, argc, argv);

  CatchQuitSignals();
  Drive::Session game(options);
  Drive::Serve(game);
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "korvan-drive: {}\n", error.what());
  return 1;
}
