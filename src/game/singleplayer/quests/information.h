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
  virtual ~OnlineQuestFinish() = default;
  // Null if the table of its kind has no row for it.
  virtual const OnlineQuestReward* Reward() const = 0;

  OnlineQuestType questType;

 protected:
  explicit OnlineQuestFinish(OnlineQuestType type) : questType(type) {}
};

struct OnlineQuestShootFinish : OnlineQuestFinish {
  OnlineQuestShootFinish(int bottles, int tier)
      : OnlineQuestFinish(OnlineQuestType::ShootToObjectQuest),
        brokenBottleCount(bottles),
        rewardIndex(tier) {}
  const OnlineQuestReward* Reward() const override;

  int brokenBottleCount, rewardIndex;
};

struct OnlineQuestFindScrapFinish : OnlineQuestFinish {
  explicit OnlineQuestFindScrapFinish(int id)
      : OnlineQuestFinish(OnlineQuestType::FindScrapQuest), onlineQuestID(id) {}
  const OnlineQuestReward* Reward() const override;

  int onlineQuestID;
};

struct OnlineQuestRescueFinish : OnlineQuestFinish {
  explicit OnlineQuestRescueFinish(int id)
      : OnlineQuestFinish(OnlineQuestType::RescueQuest), onlineQuestID(id) {}
  const OnlineQuestReward* Reward() const override;

  int onlineQuestID;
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
