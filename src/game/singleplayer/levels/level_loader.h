#pragma once

#include <string>

#include "game/shell/first_instance.h"

namespace Korvan {

class CameraController;
class Level;
class Text;
struct SPRewardInfo;

// Sets a career level going, pays for every level won, and sells the end screens' extras.
class LevelLoader : public FirstInstance<LevelLoader> {
 public:
  static constexpr int kSkipGold = 15;

  static void Describe(Type<LevelLoader>& type);

  // Makes the level that `targetLevel` names.
  void LoadLevel();
  // For a level that is part of its scene.
  void PreloadedLevelSetup(Level& level);

  // Fills the win screen and pays. A tutorial gives its key, such as "tut3".
  void GiveRewardControl(const std::string& tutID = {});

  // The win screen's advert pays the money once more.
  void WatchVideoReward();
  void GiveVideoReward();
  // The lose screen's advert lets the level go on.
  void WatchAd();
  void ResumeGameWatchAd();
  void SkipLevel();
  // As the lose screen opens.
  void RefreshSkipOffer();

  // Its row of the reward table.
  std::string targetLevel;

 private:
  const SPRewardInfo& Reward() const;
  void NextLevelText();
  bool IsReward(bool isWatchAds) const;
  void LoadWinScreenUI(bool isReward, bool isAds);
  void GiveReward(bool isReward, bool isAds);
  void SaveLevelCount();

  Ref<CameraController> camController;
  Ref<Object> canvasObject, winObj, loseObj;
  Ref<Level> levelScript;
  // A screen may lack any of these.
  Ref<Text> rewardExpText, rewardAmountText, rewardTotalText, adsRewardText, adsBonusRewardText,
      nextLevelText;
  Ref<Object> adsPanel, skipOffer;
  bool isAlreadyGiveVideoReward = false;
};

}  // namespace Korvan
