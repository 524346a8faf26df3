/*
 * Derives a player's league and the one above it from the score, using thresholds fixed in the
 * code.
 */
#include "game/social/leagues.h"

#include <algorithm>

#include "engine/render/texture.h"

namespace Korvan {

void LeaugeInfo::Describe(Type<LeaugeInfo>& type) {
  using Self = LeaugeInfo;
  KORVAN_FIELD_LIST(type, minScore, maxScore, color, icon, label)
}

void RankLeaugeInfos::Describe(Type<RankLeaugeInfos>& type) {
  type.Field("leauges", &RankLeaugeInfos::leauges);
}

Leauge RankLeaugeInfos::GetLeauge(int score) {
  constexpr int kPromotions[] = {1500, 2000, 2500, 3000};
  // Counts the thresholds the score has reached, which is the league's number: 1499 gives 0,
  // Bronze, and 1500 gives 1, Silver.
  return static_cast<Leauge>(std::ranges::upper_bound(kPromotions, score) - kPromotions);
}

Leauge RankLeaugeInfos::GetNextLeauge(int score) {
  // Diamond is 4, so the step to 5 is brought back to 4.
  return std::min(static_cast<Leauge>(static_cast<int>(GetLeauge(score)) + 1), Leauge::Diamond);
}

}  // namespace Korvan
