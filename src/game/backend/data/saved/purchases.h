#pragma once

#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "game/backend/data/saved_records.h"
#include "game/backend/data/stored.h"

// What the player has bought with money.
namespace Korvan::Database {

extern const Saved<bool> IsPurchasedRestored, RemoveAds;
extern const Saved<OrderedMap<std::string, InAppPurchasedProductInfo>> InAppPurchasedInfo;
extern const Saved<std::vector<InAppErrorInfo>> InAppErrorInfos;

}  // namespace Korvan::Database
