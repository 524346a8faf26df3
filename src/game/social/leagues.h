/*
 * Defines the leagues and holds how each is shown, looking the entry up by the league that a score
 * falls into.
 */
#pragma once

#include "engine/core/asset.h"
#include "game/shell/serialized_dictionary.h"
#include "game/shell/singleton.h"

namespace Korvan {

class Sprite;

// The order carries meaning: GetLeauge casts a count from 0 to 4 to this type and GetNextLeauge
// adds 1, so the leagues must stay in rising order.
enum class Leauge { Bronze, Silver, Gold, Platinium, Diamond };
KORVAN_ENUM(Leauge, Bronze, Silver, Gold, Platinium, Diamond)

// How a league is shown.
struct LeaugeInfo {
  static void Describe(Type<LeaugeInfo>& type);

  // Only shown.
  int minScore = 0, maxScore = 0;
  Color color;
  Shared<Sprite> icon;
  std::string label;
};

using LeaugeTypeData = SerializedDictionary<Leauge, LeaugeInfo>;

class RankLeaugeInfos : public SingletonBehaviour<RankLeaugeInfos> {
 public:
  static void Describe(Type<RankLeaugeInfos>& type);

  static Leauge GetLeauge(int score);
  // The league above, or Diamond for Diamond.
  static Leauge GetNextLeauge(int score);
  const LeaugeInfo& GetLeaugeInfo(int score) const { return leauges.At(GetLeauge(score)); }
  const LeaugeInfo& GetNextLeaugeInfo(int score) const { return leauges.At(GetNextLeauge(score)); }

 private:
  // Needs an entry for each league from Bronze to Diamond, since a score can lead to any of them.
  LeaugeTypeData leauges;
};

}  // namespace Korvan
