#pragma once

#include <string>
#include <vector>

#include "engine/core/describe.h"
#include "engine/core/ordered_map.h"
#include "game/backend/data/stored.h"

// What the player has bought with money.
namespace Korvan {

// Their field names are their keys.
struct InAppPurchasedProductInfo {
  int amountPurchased = 0;
  std::string datePurchased;
  KORVAN_FIELDS(amountPurchased, datePurchased)
};

struct InAppErrorInfo {
  std::string productName, errorName, date;
  KORVAN_FIELDS(productName, errorName, date)
};

}  // namespace Korvan

namespace Korvan::Database {

extern const Saved<bool> IsPurchasedRestored, RemoveAds;
extern const Saved<OrderedMap<std::string, InAppPurchasedProductInfo>> InAppPurchasedInfo;
extern const Saved<std::vector<InAppErrorInfo>> InAppErrorInfos;

}  // namespace Korvan::Database
