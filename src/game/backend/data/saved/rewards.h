#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.h"
#include "game/backend/data/stored.h"

// What the player has been given, so that nothing is given twice: daily and social rewards, gifts, chests.
namespace Korvan::Database {

extern const Saved<std::vector<int>> DailyRewardCounter, RedeemedGifts;
extern const Saved<int> UpdateGameCount;
extern const Saved<std::vector<std::string>> SocialRewards, RedeemedUpdateRewardVersions;
extern const Saved<DateTime> LastGiveChestDatetime;
// Two, both unopened at first.
extern const Saved<std::vector<DateTime>> LastGiveADSChestDatetime;

// A key that is there already is added again.
void AddToSocialRewards(std::string_view key);

}  // namespace Korvan::Database
