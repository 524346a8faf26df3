#pragma once

#include <string>

#include "game/backend/data/stored.h"

// Who the player is: the accounts and the name.
namespace Korvan::Database {

extern const Saved<std::string> UserId, IdNumber, GameCenterId, GooglePlayId, HuaweiID, Username;

}  // namespace Korvan::Database
