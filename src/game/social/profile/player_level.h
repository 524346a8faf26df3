#pragma once

#include <vector>

#include "engine/core/asset.h"
#include "game/shell/singleton.h"

namespace Korvan {

class Image;
class Rect;
class Text;

// The asset Profile/Levels. Entry k is the experience at which level k + 2 begins.
class LevelTable : public Asset {
 public:
  static void Describe(Type<LevelTable>& type);
  void AfterLoad() override;

  std::vector<int> expList;
};

// The level, the experience and the league in the menu's top bar.
class PlayerLevel : public SingletonBehaviour<PlayerLevel> {
 public:
  static constexpr int kMaxLevel = 50;

  static void Describe(Type<PlayerLevel>& type);

  // For anybody's experience, in any scene.
  static int CalculateLevel(int exp);

  // Reads the player's experience, and redraws.
  void DoStuff();
  void ReflectUI();
  void RankScoreSet();
  // For developers. The level stays as it is until the next DoStuff.
  void GiveXP(int count = 500);

  void Wake() override;

 private:
  float Progress() const;

  Ref<Rect> progressbar;
  Ref<Text> playerLevelText, playerNextLevel;
  Ref<Object> rankedPanel, unrankedPanel;
  Ref<Text> rankScore, rankLabel, matchCount;
  Ref<Image> leaugeIcon;

  int level = 1;
  int playerExp = 0;
};

}  // namespace Korvan
