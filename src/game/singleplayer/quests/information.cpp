/*
 * Holds the fixed rewards for each kind of quest and looks up the one that a finished quest has
 * earned. Shooting results search by tier, the other two by quest ID.
 */
#include "game/singleplayer/quests/information.h"

#include <array>

namespace Korvan {
namespace {

constexpr OnlineQuestReward InCash(int cash, int experience) {
  // isRewardGold is left out and so keeps its default, false.
  return {.rewardPrice = cash, .rewardExp = experience, .scrapAmount = 3};
}

constexpr OnlineQuestReward kRescue = InCash(70, 1150);

}  // namespace

namespace OnlineQuestInformation {

// Tier 20, for example, pays 50 cash, 680 experience and 3 scrap.
const Rewards OnlineQuestShootRewardInfo{
    {15, InCash(45, 620)}, {20, InCash(50, 680)}, {25, InCash(55, 730)}, {30, InCash(60, 780)}};
const Rewards OnlineQuestFindScrapRewardInfo{{1, InCash(70, 1000)}};
// Each rescue has a row of its own, though all pay the same.
const Rewards OnlineQuestRescueRewardInfo{{2, kRescue}, {3, kRescue}, {4, kRescue}, {5, kRescue}};

}  // namespace OnlineQuestInformation

const OnlineQuestReward* OnlineQuestShootFinish::Reward() const {
  return OnlineQuestInformation::OnlineQuestShootRewardInfo.Find(rewardIndex);
}

const OnlineQuestReward* OnlineQuestFindScrapFinish::Reward() const {
  return OnlineQuestInformation::OnlineQuestFindScrapRewardInfo.Find(onlineQuestID);
}

const OnlineQuestReward* OnlineQuestRescueFinish::Reward() const {
  return OnlineQuestInformation::OnlineQuestRescueRewardInfo.Find(onlineQuestID);
}

const char* NameOf(OnlineQuestType type) {
  // The names must stay in the enum's order, because its value is the index. A value beyond the
  // last name throws.
  return std::array{"ShootToObjectQuest", "FindScrapQuest", "RescueQuest"}.at(static_cast<std::size_t>(type));
}

}  // namespace Korvan
