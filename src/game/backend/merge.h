#pragma once

#include "game/backend/requests/user_data.h"

// What a load does with the server's reply.
namespace Korvan::Merge {

// The permit to upload: a load has been answered, and none has failed since.
inline bool savedInThisSession = false;

void HandleReply(const GetDataResponse& reply);

}  // namespace Korvan::Merge
