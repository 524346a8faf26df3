#pragma once

#include <vector>

#include "game/singleplayer/quests/quest.h"

namespace Korvan {

// Deals the quests below it to random positions below it: at the start, and a while after each quest.
class OnlineQuestPositionGenerator : public Component {
 public:
  // Only in a room. A quest that the server has closed, or whose kind has no position left, is skipped.
  void SetupQuest();

  void OnCreate() override;
  void Start() override;

 private:
  void OnlineQuestEventListener(OnlineQuestEventType type, Ref<OnlineQuest> quest);
  void ResetPositionInfo();
  void CloseMissionWithoutCurrentMission(const OnlineQuest& quest);
  // An empty one at random, if there is any.
  Ref<OnlineQuestPosition> GetOnlineQuestPositionByType(OnlineQuestType type) const;

  std::vector<Ref<OnlineQuest>> onlineQuests;
  std::vector<Ref<OnlineQuestPosition>> onlineQuestPositions;
  Running nextDealing;
};

}  // namespace Korvan
