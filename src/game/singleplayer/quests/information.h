#pragma once

#include "engine/core/describe.h"
#include "engine/core/ordered_map.h"

namespace Korvan {

class OnlineQuest;

enum class OnlineQuestType { ShootToObjectQuest, FindScrapQuest, RescueQuest };
KORVAN_ENUM(OnlineQuestType, ShootToObjectQuest, FindScrapQuest, RescueQuest)

// Every quest ends in Reset, whether it was claimed, failed or aborted.
enum class OnlineQuestEventType { None, Description, Accept, NotAccept, Failed, Reset, Aborted };

struct OnlineQuestReward {
  int rewardPrice = 0;
  bool isRewardGold = false;
  int rewardExp = 0;
  int scrapAmount = 0;
};

// What a game tells of a quest that was won.
struct OnlineQuestFinish {
  // Null if the table of its kind has no row for it.
  const OnlineQuestReward* Reward() const;

  OnlineQuestType questType;
  int row;

 protected:
  OnlineQuestFinish(OnlineQuestType type, int row) : questType(type), row(row) {}
};

struct OnlineQuestShootFinish : OnlineQuestFinish {
  // The index is the tier that the bottles reached.
  explicit OnlineQuestShootFinish(int rewardIndex)
      : OnlineQuestFinish(OnlineQuestType::ShootToObjectQuest, rewardIndex) {}
};

struct OnlineQuestFindScrapFinish : OnlineQuestFinish {
  explicit OnlineQuestFindScrapFinish(int onlineQuestID)
      : OnlineQuestFinish(OnlineQuestType::FindScrapQuest, onlineQuestID) {}
};

struct OnlineQuestRescueFinish : OnlineQuestFinish {
  explicit OnlineQuestRescueFinish(int onlineQuestID)
      : OnlineQuestFinish(OnlineQuestType::RescueQuest, onlineQuestID) {}
};

// The bus on which all parts of the quests talk, and what they pay. None of it leaves this client.
namespace OnlineQuestInformation {

// A Description without a quest closes the panel.
inline Event<OnlineQuestEventType, Ref<OnlineQuest>> OnlineQuestEvent;
inline Event<OnlineQuestFinish> OnlineQuestFinishEvent;
inline Event<> OnlineQuestShootBrokenBottle;

using Rewards = OrderedMap<int, OnlineQuestReward>;
// By tier, from the lowest.
extern const Rewards OnlineQuestShootRewardInfo;
// By the quest's id.
extern const Rewards OnlineQuestFindScrapRewardInfo, OnlineQuestRescueRewardInfo;

}  // namespace OnlineQuestInformation

const char* NameOf(OnlineQuestType type);

}  // namespace Korvan
