/*
 * Turns the command line into settings and then does one of three things: prints the settings,
 * reports what answers at the server's address, or plays. Only playing opens a window and
 * constructs a Game, which is what takes hold of the profile, so the other two also work while
 * that profile is in use.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "app/game.h"
#include "app/main_loop.h"
#include "app/options.h"
#include "app/server_probe.h"
#include "app/signals.h"
#include "app/window.h"
#include "engine/audio/audio.h"
#include "engine/content/scenes.h"
#include "engine/core/log.h"

namespace Korvan {
namespace {

// Leaves out the secrets.
void Show(const Settings& settings) {
  fmt::print("profile {}\nserver {}\nrelay {}\nntp {}\nconfig {}\ndata {}\nlog {}\n", settings.profile,
             settings.server.Text(), settings.relay.Text(), settings.ntp.Text(), settings.configFolder,
             settings.dataFolder, settings.GameLog());
}

void Play(const Settings& settings, const Options& options, Window::Mode mode) {
  CatchQuitSignals();
  // Declared before the game so that it is destroyed after it: the game's shutdown still has a
  // window.
  Window window(mode, options.width, options.height);
  window.ReportSize();
  Audio::OpenDevice();
  const Game game(settings);
  // Only now is the profile this game's own, and its earlier logs may move.
  Log::OpenFile(settings.GameLog(), Settings::kLogsKept);
  Scenes::LoadNow(Game::kFirstScene);
  RunMainLoop(window);
}

}  // namespace
}  // namespace Korvan

// The handler belongs to the whole function, so when it runs the locals of the body, and with them
// any window and game, are already gone.
int main(int argc, char** argv) try {
  using namespace Korvan;
  CLI::App commandLine("Korvan: a third-person shooter, alone against zombies or online.", "korvan");
  Options options;
  bool fullScreen = false;
  bool showSettings = false;
  bool probeServer = false;
  bool verbose = false;
  options.AddTo(commandLine);
  commandLine.add_flag("--full-screen", fullScreen, "Start in full screen; F11 switches");
  commandLine.add_flag("--show-settings", showSettings, "Print the settings in force and exit");
  commandLine.add_flag(
      "--probe-server", probeServer,
      "Print what answers at the server's address: korvan-server, nothing or another program");
  commandLine.add_flag("--verbose", verbose, "Show the whole log here too, not only in its file");
  // Returns from main by itself on a bad argument, and also after --help or --version, so nothing
  // below runs then.
  CLI11_PARSE(commandLine, argc, argv);

  Log::HoldForFile("korvan", verbose);
  const Settings settings = Settings::Load(options.settings);
  if (showSettings) {
    Show(settings);
  } else if (probeServer) {
    fmt::print("{}\n", ToText(ProbeServer(settings.server)));
  } else {
    Play(settings, options, fullScreen ? Window::Mode::FullScreen : Window::Mode::Windowed);
  }
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "korvan: {}\n", error.what());
  return 1;
}
