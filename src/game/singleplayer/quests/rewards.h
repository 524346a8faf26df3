#pragma once

#include "engine/core/component.h"
#include "game/singleplayer/quests/information.h"

namespace Korvan {

// Books a quest's reward the moment it is won; claiming only closes the panel.
class OnlineQuestRewardManager : public Component {
 public:
  // The money and the metal parts of the last quest again, once.
  void RewardWithAds();

  void OnCreate() override;

 private:
  void FinishQuest(const OnlineQuestFinish& finish);

  // What the last one paid, until an advert has doubled it.
  const OnlineQuestReward* finishQuest = nullptr;
};

}  // namespace Korvan
