#pragma once

#include <string>
#include <vector>

#include "engine/core/describe.h"
#include "engine/core/ordered_map.h"
#include "game/backend/data/stored.h"

// The player's own settings that travel with the save, unlike this device's (local_database.h).
namespace Korvan {

// Its field names are its keys.
// Where the player put one element of the HUD.
struct UIPropertyDB {
  struct Vector {
    float x = 0, y = 0, z = 0;
    KORVAN_FIELDS(x, y, z)
  };

  Vector uiAnchoredPosition, uiScale;
  float uiTransparentValue = 0;
  KORVAN_FIELDS(uiAnchoredPosition, uiScale, uiTransparentValue)
};

}  // namespace Korvan

namespace Korvan::Database {

extern const Saved<int> Lang;
extern const Saved<bool> IsPrivacyPolicyAccepted;
extern const Saved<bool> OpenCh;
extern const Saved<std::vector<std::string>> MutedPlayers;
// The markers of the shell's triggers that have fired.
extern const Saved<std::vector<std::string>> StoredCustomParams;
// Where the player put each element of the HUD.
extern const Saved<OrderedMap<std::string, UIPropertyDB>> GamePlayUIProperty;

}  // namespace Korvan::Database
