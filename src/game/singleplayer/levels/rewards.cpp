/*
 * Builds the table of what a level pays and answers how long a level's series is. Both rest on the
 * key's form, a series prefix followed by a number from 1. The table is the one source of the
 * counts, so adding a row to the pay list lengthens both career series.
 */
#include "game/singleplayer/levels/rewards.h"

#include <algorithm>

namespace Korvan::SinglePlayerInfo {
namespace {

constexpr int kTutorials = 8, kTutorialCash = 40, kTutorialExperience = 120;

struct Pay {
  int cash, experience;
};
// Both series pay alike.
constexpr Pay kCareer[] = {{35, 618},  {38, 676},  {41, 783},  {44, 878},  {47, 983},
                           {50, 990},  {54, 1016}, {58, 1027}, {62, 1085}, {66, 1102},
                           {70, 1113}, {78, 1119}, {86, 1128}, {95, 1244}, {100, 1353}};

// This gives 38 rows: 8 tutorials, paid for one win each, and 15 levels in each of the two career
// series, paid every time. "sa4" and "ca4" both get the fourth entry, 44 cash and 878 experience.
OrderedMap<std::string, SPRewardInfo> BuildTable() {
  OrderedMap<std::string, SPRewardInfo> table;
  for (int number = 1; number <= kTutorials; ++number)
    table.Append("tut" + std::to_string(number), {kTutorialCash, false, 0, kTutorialExperience, 1});
  for (const char* series : {"sa", "ca"}) {
    for (int number = 1; const auto [cash, experience] : kCareer)
      table.Append(series + std::to_string(number++), {cash, false, 0, experience, SPRewardInfo::kEveryTime});
  }
  return table;
}

std::string_view SeriesOf(std::string_view level) {
  for (const std::string_view prefix : {"tut", "sa", "ca"}) {
    if (level.starts_with(prefix)) return prefix;
  }
  return {};
}

}  // namespace

const OrderedMap<std::string, SPRewardInfo>& spRewardInfo() {
  // Built on the first call and kept, so references into it stay good while the program runs.
  static const auto table = BuildTable();
  return table;
}

// "tut3" gives 8 and "ca15" gives 15. A key of no series yields an empty prefix, which every row
// starts with, so the result is 38.
int GetLevelCount(std::string_view level) {
  const auto inSeries = [series = SeriesOf(level)](const auto& row) { return row.first.starts_with(series); };
  return static_cast<int>(std::ranges::count_if(spRewardInfo(), inSeries));
}

}  // namespace Korvan::SinglePlayerInfo
