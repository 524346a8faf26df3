#pragma once

#include "services/settings/settings.h"

namespace CLI {
class App;
}

namespace Korvan {

// What every program that runs the game takes on its command line.
struct Options {
  // Also adds --version. The values arrive when the command line is parsed.
  void AddTo(CLI::App& commandLine);

  Settings::Options settings;
  int width = 1280;
  int height = 720;
};

}  // namespace Korvan
