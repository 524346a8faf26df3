/*
 * Registers the options shared by the programs that run the game, and checks the screen size while
 * the command line is being parsed.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>

#include "engine/core/number_format.h"
#include "engine/core/strings.h"
#include "services/device/device.h"

namespace Korvan {
namespace {

int ParseSide(const std::string& text) {
  // Text that isn't a number becomes 0 and so fails the range check below, with the same message.
  const int pixels = ParseInt(text).value_or(0);
  if (pixels < 64 || pixels > 8192) {
    throw CLI::ValidationError("--size", "write it as 1280x720, with sides from 64 to 8192");
  }
  return pixels;
}

}  // namespace

void Options::AddTo(CLI::App& commandLine) {
  const auto addSetting = [&](const std::string& name, const char* form, const char* help) {
    // Runs during parsing, after AddTo has returned, so it keeps its own copy of the name. The
    // Options object must stay where it is until then.
    const auto store = [this, name](const std::string& value) { settings[name] = value; };
    commandLine.add_option_function<std::string>("--" + name, store, help)->type_name(form);
  };
  const auto storeSize = [this](const std::string& text) {
    const auto sides = Split(text, 'x');
    // Must come before the height: for "1280" or "1x2x3" the empty text makes ParseSide throw
    // before sides[1] is read.
    width = ParseSide(sides.size() == 2 ? sides[0] : "");
    height = ParseSide(sides[1]);
  };

  commandLine.set_version_flag("--version", "Korvan " + std::string(Device::AppVersion()));
  addSetting("profile", "NAME", "Play as another player, with saves and an account of their own");
  addSetting("server", "HOST:PORT", "The game server; 127.0.0.1:1111 unless set elsewhere");
  addSetting("relay", "HOST:PORT", "The room relay; 127.0.0.1:1112 unless set elsewhere");
  commandLine.add_option_function<std::string>("--size", storeSize, "The screen's size in pixels")
      ->type_name("WxH");
}

}  // namespace Korvan
