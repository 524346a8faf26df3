/*
 * Ignores the empty marker and returns what Database::GameData() gives now.
 */
#include "game/backend/requests/user_data.h"

#include "game/backend/data/database.h"

namespace Korvan {

Json Codec<CurrentGameData>::Write(CurrentGameData) { return Database::GameData(); }

}  // namespace Korvan
