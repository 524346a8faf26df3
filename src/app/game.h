#pragma once

#include <string_view>

#include "services/settings/settings.h"

namespace Korvan {

// One run of the game, with or without a window: its profile, its content and its modules.
class Game {
 public:
  static constexpr std::string_view kFirstScene = "Intro";

  // Throws when the profile is in use or can't be read.
  explicit Game(const Settings& settings);
  Game(const Game&) = delete;
  // The game's own way out: notices, destruction, sockets, preferences.
  ~Game();
};

}  // namespace Korvan
