#pragma once

#include <string>
#include <string_view>

#include "engine/core/ordered_map.h"
#include "services/device/protected.h"

namespace Korvan {

struct SPRewardInfo {
  static constexpr int kEveryTime = -1;

  int Money() const { return rewardAmount.Get() + rewardBonusAmount.Get(); }

  Protected<int> rewardAmount;
  // Otherwise cash.
  Protected<bool> isRewardGold;
  Protected<int> rewardBonusAmount;
  Protected<int> rewardExpAmount;
  // How many wins are paid.
  Protected<int> maxGetRewardCount = 1;
};

namespace SinglePlayerInfo {

// By level key: "tut3", "sa4", "ca15".
const OrderedMap<std::string, SPRewardInfo>& spRewardInfo();
// The size of the series that the key belongs to, or of the whole table if it belongs to none.
int GetLevelCount(std::string_view level);

}  // namespace SinglePlayerInfo
}  // namespace Korvan
