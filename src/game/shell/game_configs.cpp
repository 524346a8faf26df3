/*
 * Searches the icon tables from the front; while the club list is empty, every club check gives
 * false.
 */
#include "game/shell/game_configs.h"

#include <algorithm>

namespace Korvan::GameConfigs {

int GetIconID(std::string_view icon) {
  const auto found = std::ranges::find(Profile, icon);
  return found == Profile.end() ? -1 : static_cast<int>(found - Profile.begin());
}

bool CheckDVClubIcon(std::string_view icon) { return std::ranges::count(DVClubIcon, icon) > 0; }

}  // namespace Korvan::GameConfigs
