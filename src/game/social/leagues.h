#pragma once

#include "engine/core/asset.h"
#include "game/shell/serialized_dictionary.h"
#include "game/shell/singleton.h"

namespace Korvan {

class Sprite;

enum class Leauge { Bronze, Silver, Gold, Platinium, Diamond };
KORVAN_ENUM(Leauge, Bronze, Silver, Gold, Platinium, Diamond)

// How a league is shown.
struct LeaugeInfo {
  static void Describe(Type<LeaugeInfo>& type);

  Color color;
  Shared<Sprite> icon;
  std::string label;
};

using LeaugeTypeData = SerializedDictionary<Leauge, LeaugeInfo>;

class RankLeaugeInfos : public SingletonBehaviour<RankLeaugeInfos> {
 public:
  static void Describe(Type<RankLeaugeInfos>& type);

  static Leauge GetLeauge(int score);
  const LeaugeInfo& GetLeaugeInfo(int score) const { return leauges.At(GetLeauge(score)); }

 private:
  LeaugeTypeData leauges;
};

}  // namespace Korvan
